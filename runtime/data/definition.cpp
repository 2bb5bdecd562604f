/*
 * Finds a definition's columns, objects and bands by linear search, so that callers can go from a
 * name or band to its entry, and from a column object to the column it shows.
 */
#include "runtime/data/definition.h"

#include "runtime/core/text.h"

#include <algorithm>

namespace velquist {
namespace {

// The first match wins if names repeat. `Items` may be const, which makes the result a pointer to
// const; it points into the vector, so adding or removing entries can invalidate it.
template <class Items>
auto* find_named(Items& items, std::string_view name) {
    const auto found = std::ranges::find_if(
        items, [name](const auto& item) { return equal_ignoring_case(item.name, name); });
    return found == items.end() ? nullptr : &*found;
}

} // namespace

int Definition::column_number(std::string_view column_name) const {
    const Column* column = find_column(column_name);
    // The offset within the vector plus one: the third column lies at offset 2 and gets number 3.
    return column ? static_cast<int>(column - columns.data()) + 1 : 0;
}

const Column* Definition::find_column(std::string_view column_name) const {
    return find_named(columns, column_name);
}

const Column* Definition::column_of(const LayoutObject& object) const {
    if (object.kind != ObjectKind::Column)
        return nullptr;
    return find_column(object.column.empty() ? object.name : object.column);
}

const LayoutObject* Definition::find_object(std::string_view object_name) const {
    return find_named(objects, object_name);
}

LayoutObject* Definition::find_object(std::string_view object_name) {
    return find_named(objects, object_name);
}

const Band* Definition::find_band(BandId band) const {
    const auto found = std::ranges::find(bands, band, &Band::id);
    return found == bands.end() ? nullptr : &*found;
}

int Definition::band_height(BandId band) const {
    const Band* found = find_band(band);
    return found ? found->height : 0;
}

} // namespace velquist
