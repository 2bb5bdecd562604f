#pragma once

#include "database/catalogues.h"

#include <string>

namespace velquist::system {

/// The editors of product classes and process categories, `w_spfl_modify` and `w_gxlb_modify`, and
/// their definitions. Names are added and deleted in the grid, and renamed in a field of their own.
void register_catalogue_editors();

/// Of the definition that lists the catalogue's names, in pinyin order.
std::string definition_name(const Catalogue& catalogue);

} // namespace velquist::system
