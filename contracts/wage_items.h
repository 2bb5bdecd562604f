#pragma once

#include "runtime/data/table.h"

#include <string>
#include <string_view>
#include <vector>

/// The wage items, by which the wage table and its report head their columns.
namespace velquist {

class DataStore;

inline constexpr int wage_item_count = 20;

/// The captions of the two items that receive the totals of the work documents.
inline constexpr char piece_rate_item[] = "计件工资";
inline constexpr char hourly_item[] = "计时工资";

/// One of the twenty amounts of a wage row, as a category has set it up.
struct WageItem {
    /// The column that it fills, `gz1` to `gz20`.
    std::string code;
    /// Null leaves a heading as it is.
    Nullable<std::string> name;
    /// Empty unless the item is to be computed.
    std::string formula;
    bool hidden = false;
};

/// In column order.
using WageItems = std::vector<WageItem>;

/// Read afresh for every run, since the item editor may be open beside the wage table.
WageItems read_wage_items(std::string_view category);

/// The first item with that caption, or the null pointer.
const WageItem* find_item(const WageItems& items, std::string_view name);

/// "gz1" for item 1.
std::string item_column(int item);

/// Appends the columns of all the items, with totals and provisional headings.
void append_item_columns(std::vector<TableColumn>& columns);

/// Heads each item's column with its name, and shows exactly the columns of the items in use, so
/// that a grid kept open across categories or item edits follows the latest items.
void caption_items(DataStore& table, const WageItems& items);

/// The items of the category given as its argument, as the item editor shows them.
Definition dw_money_itemexp();

} // namespace velquist
