#pragma once

#include "contracts/wage_items.h"
#include "runtime/data/data_store.h"

#include <string>

/// The saved wage tables, as the wage report reads them.
namespace velquist::report {

/// The rows of `wage_sheet` of one category and period, its two arguments in that order.
Definition stored_wages();

/// How many rows are stored for the period and category.
int count_stored_wages(const std::string& period, const std::string& category);

/// Heads each item's column with its name, and shows exactly the columns of the items in use.
void show_items(DataStore& table, const WageItems& items);

} // namespace velquist::report
