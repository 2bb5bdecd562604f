#pragma once

#include "calvix/wages/wage_month.h"
#include "contracts/wage_items.h"
#include "contracts/windows.h"
#include "runtime/data/data_store.h"

#include <string>

/// The columns of a wage table, and its forms for entry and for export.
namespace velquist::calvix {

/// The number of `gz1` in the entry grid, which the completeness check reads by position.
inline constexpr int first_item_column = 4;

/// "gz1, gz2, …, gz20"
std::string item_column_list();

/// The entry grid: the working rows of the category given as its argument.
Definition dw_money_data();

/// The stored month, with a title and totals and without hidden items. Its arguments are bound.
Definition dw_money_data_export(const WageMonth& month, const WageItems& items);

/// Appends a row with all amounts 0, and gives its number.
int append_wage_row(DataStore& table, const WageMonth& month, const StaffMember& employee);

} // namespace velquist::calvix
