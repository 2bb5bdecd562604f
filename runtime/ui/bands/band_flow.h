#pragma once

#include "runtime/data/data_store.h"

#include <vector>

/// Which bands a store's rows give, and how they fall onto pages. Heights are in its own units.
namespace velquist {

/// One occurrence of a band.
struct PlacedBand {
    BandId id;
    int row = 0; ///< whose values it shows; 0 if there are no rows
    int top = 0;
    int height = 0;
};

/// From top to bottom.
using Page = std::vector<PlacedBand>;

/// All bands on one page of whatever height they need.
Page single_page(const DataStore& store);

/// At least one page, each with the header at its top and the footer at its foot. No band is split,
/// and a group's header stays with its first row.
std::vector<Page> paginate(const DataStore& store, int page_height);

/// The lowest page on which `paginate` can keep those promises.
int least_page_height(const Definition& definition);

/// The right edge of the visible objects.
int content_width(const Definition& definition);

/// One unit in pixels, at 96 to the inch. Layout units are not square.
struct UnitSize {
    double width = 1;
    double height = 1;
};
UnitSize unit_size(Units units);

} // namespace velquist
