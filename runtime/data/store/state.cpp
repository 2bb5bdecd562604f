/*
 * Sets up what a store holds for one definition and keeps it consistent. The definition is first
 * completed with its missing bands and fitted initial values, then kept twice: `original` stays as
 * it was, `definition` may be changed. Column references are turned into slots through `scope`,
 * and a change of rows or layout drops what the view remembers.
 */
#include "runtime/data/store/state.h"

#include "runtime/data/table.h"

namespace velquist {
namespace {

/// Every band that a definition has, whether it lists it or not, from top to bottom.
std::vector<BandId> band_order(const Definition& definition) {
    std::vector<BandId> order;
    for (int level = 1; definition.find_band(crosstab_header_band(level)); ++level)
        order.push_back(crosstab_header_band(level));
    // The plain header is left out only if there are crosstab headers and the definition does not
    // list it.
    if (order.empty() || definition.find_band(header_band))
        order.insert(order.begin(), header_band);

    const int levels = static_cast<int>(definition.groups.size());
    for (int level = 1; level <= levels; ++level)
        order.push_back(group_header_band(level));
    order.push_back(detail_band);
    // Trailers run from the innermost level outwards: two groups give header 1, header 2, detail,
    // trailer 2, trailer 1.
    for (int level = levels; level >= 1; --level)
        order.push_back(group_trailer_band(level));
    order.insert(order.end(), {summary_band, footer_band});
    return order;
}

Definition completed(Definition definition) {
    std::vector<Band> bands;
    for (const BandId id : band_order(definition)) {
        const Band* listed = definition.find_band(id);
        bands.push_back(listed ? *listed : Band{id});
    }
    // Only now, since `listed` points into the old bands. Listed bands that `band_order` does not
    // name are dropped here.
    definition.bands = std::move(bands);
    for (Column& column : definition.columns)
        column.initial = fit_to_column(column.type, std::move(column.initial));
    return definition;
}

[[noreturn]] void refuse_column(const Definition& definition, ColumnRef column) {
    throw RuntimeError(
        "数据窗口 " + definition.name + " 没有列: " +
        (column.name.empty() ? std::to_string(column.number) : std::string(column.name)));
}

} // namespace

DataStore::State::State(Definition assigned)
    : original(completed(std::move(assigned))), definition(original) {
    // The order must be that of the definition, because `Scope::argument_in` answers places in
    // this list.
    for (const Argument& argument : definition.arguments)
        surroundings.arguments.push_back(argument.bound);
}

int DataStore::State::slot_of(ColumnRef column) const {
    // A name takes precedence over a number. The check below is needed for names as well, as
    // `find_name` also finds retrieval arguments, which are neither columns nor computed fields.
    const int slot = column.name.empty() ? column.number
                                         : scope.find_name(column.name).value_or(NamedSlot{}).slot;
    if (!scope.column_in(slot) && !scope.computed_field_in(slot))
        refuse_column(definition, column);
    return slot;
}

int DataStore::State::data_slot_of(ColumnRef column) const {
    const int slot = slot_of(column);
    // A computed field has a slot but no cell in a row.
    if (!scope.column_in(slot))
        refuse_column(definition, column);
    return slot;
}

LayoutObject& DataStore::State::object_named(std::string_view name) {
    LayoutObject* object = definition.find_object(name);
    if (!object)
        throw RuntimeError("数据窗口 " + definition.name + " 没有对象: " + std::string(name));
    return *object;
}

void DataStore::State::replace_rows(data::RowSet replacement) {
    // Assigning into the same `rows` keeps the view's reference to its shown list valid, but not
    // what the view has remembered about it.
    rows = std::move(replacement);
    nested_reports.clear();
    view.invalidate();
}

// The parsed expressions need no clearing: they are kept by their text, so a changed formula is
// simply parsed as a new one.
void DataStore::State::layout_changed() {
    if (definition.packed)
        pack_table(definition);
    // A computed field may have a new expression.
    view.invalidate();
}

} // namespace velquist
