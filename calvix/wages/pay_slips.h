#pragma once

#include "contracts/wage_items.h"
#include "runtime/data/data_store.h"

namespace velquist::calvix {

/// The pay slips of the period and the category given as its arguments. Each is one detail band,
/// with its own title `t_1` and captions, so that the sheet can be cut into strips.
Definition dw_money_data_printtitle();

/// Captions the items of fresh slips, hides those not in use, and closes up the others, with the
/// signature column `gzdemo` behind the last.
void lay_out_slips(DataStore& slips, const WageItems& items);

} // namespace velquist::calvix
