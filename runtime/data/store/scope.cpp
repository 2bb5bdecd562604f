/*
 * Gives the names of a definition their slots and keeps parsed expressions and formats by their
 * text. The constructor hands out the slots by kind; `column_in`, `computed_field_in` and
 * `argument_in` undo that numbering by subtracting the sizes of the kinds before. The definition
 * is held by reference, and its columns and objects must keep their places for the slots to stay
 * right.
 */
#include "runtime/data/store/scope.h"

#include "runtime/core/text.h"

namespace velquist::data {
namespace {

/// Far more than a definition and its formulas have; only texts made up row by row reach it.
constexpr std::size_t most_remembered = 4096;

template <class Parsed, class... Context>
const Parsed& remembered(TextMap<Parsed>& cache, std::string_view text, const Context&... context) {
    if (const auto found = cache.find(text); found != cache.end())
        return found->second;
    // The whole cache goes at once, so a reference answered earlier lasts only until a later text
    // finds the cache full.
    if (cache.size() >= most_remembered)
        cache.clear();
    return cache.emplace(text, Parsed(text, context...)).first->second;
}

} // namespace

Scope::Scope(const Definition& definition) : definition_(definition) {
    int slot = 0;
    // The first of two equal names wins, but the second still uses up a slot, so that slots keep
    // matching places in the column list.
    for (const Column& column : definition.columns)
        slots_.try_emplace(lower(column.name), NamedSlot{++slot});

    for (std::size_t place = 0; place < definition.objects.size(); ++place) {
        const LayoutObject& object = definition.objects[place];
        if (object.kind == ObjectKind::Compute) {
            computed_fields_.push_back(place);
            slots_.try_emplace(lower(object.name), NamedSlot{.slot = ++slot, .computed = true});
        } else if (object.kind == ObjectKind::Column) {
            const Column* column = definition.column_of(object);
            if (!column)
                throw RuntimeError("数据窗口 " + definition.name + " 缺少列: " + object.name);
            // The object gets its column's slot and none of its own.
            slots_.try_emplace(lower(object.name), slots_.at(lower(column->name)));
        }
    }

    for (const Argument& argument : definition.arguments)
        slots_.try_emplace(lower(argument.name), NamedSlot{++slot});
}

std::optional<NamedSlot> Scope::find_name(std::string_view name) const {
    // The keys are in lower case, so a name already in that form is found without making a copy.
    auto found = slots_.find(name);
    if (found == slots_.end())
        found = slots_.find(lower(name));
    return found == slots_.end() ? std::nullopt : std::optional(found->second);
}

const Column* Scope::column_in(int slot) const {
    const auto place = static_cast<std::size_t>(slot - 1);
    return place < definition_.columns.size() ? &definition_.columns[place] : nullptr;
}

const LayoutObject* Scope::computed_field_in(int slot) const {
    // A column's slot wraps round to a huge place and fails the check. With three columns, slot 2
    // gives 1 - 3, while slot 5 gives 1, the second computed field.
    const std::size_t place = static_cast<std::size_t>(slot - 1) - definition_.columns.size();
    return place < computed_fields_.size() ? &definition_.objects[computed_fields_[place]]
                                           : nullptr;
}

std::size_t Scope::argument_in(int slot) const {
    // With three columns and two computed fields, slot 6 gives 5 - 3 - 2 = 0, the first argument.
    return static_cast<std::size_t>(slot - 1) - definition_.columns.size() -
           computed_fields_.size();
}

// Answers a copy, which outlasts a clearing of the cache while it is being evaluated.
Expression Scope::parsed(std::string_view expression) const {
    return remembered(expressions_, expression, *this);
}

const DisplayFormat& Scope::parsed_format(std::string_view format) const {
    return remembered(formats_, format);
}

} // namespace velquist::data
