/*
 * Reads how a category has set up its wage items, and gives wage tables their item columns,
 * headings and visibility. A table first gets its columns from append_item_columns; caption_items
 * then applies the items that read_wage_items returned.
 */
#include "contracts/wage_items.h"

#include "database/stored_texts.h"
#include "runtime/core/text.h"
#include "runtime/data/data_store.h"

#include <algorithm>

namespace velquist {

WageItems read_wage_items(std::string_view category) {
    DataStore list(dw_money_itemexp());
    list.retrieve(category);
    WageItems items;
    for (int row = 1; row <= list.row_count(); ++row) {
        // The flag decides two things: flag_yes keeps the formula, flag_no hides the item. Any
        // other value leaves it visible without a formula, so it is not computed.
        const auto flag = list.get_item_string(row, "gzprintflag");
        const auto formula = trim(list.get_item_string(row, "gzitemexp").value_or(""));
        // Each row must have a code, since it is dereferenced here and later serves as a column
        // name.
        items.push_back({.code = *list.get_item_string(row, "gzitemcode"),
                         .name = list.get_item_string(row, "gzitemname"),
                         .formula = flag == flag_yes ? formula : "",
                         .hidden = flag == flag_no});
    }
    return items;
}

// The pointer leads into the caller's list and holds only while that list lives unchanged.
const WageItem* find_item(const WageItems& items, std::string_view name) {
    const auto found = std::ranges::find_if(
        items, [name](const WageItem& item) { return item.name == std::string(name); });
    return found == items.end() ? nullptr : &*found;
}

std::string item_column(int item) {
    return "gz" + std::to_string(item);
}

void append_item_columns(std::vector<TableColumn>& columns) {
    for (int item = 1; item <= wage_item_count; ++item) {
        columns.push_back(
            money_column(item_column(item), "项目" + std::to_string(item)).initial(0).total());
    }
}

void caption_items(DataStore& table, const WageItems& items) {
    for (const WageItem& item : items) {
        // Set in both directions, so that a column hidden for one category reappears for the next.
        table.set_visible(item.code, !item.hidden);
        if (item.name.has_value())
            table.set_text(item.code + "_t", *item.name);
    }
}

// The order by idbh becomes the order of WageItems, and so decides which of two equal captions
// find_item returns.
Definition dw_money_itemexp() {
    return make_table({
        .name = "dw_money_itemexp",
        .query = "FROM wage_item WHERE gzbh = ? ORDER BY idbh",
        .arguments = {{"category"}},
        .update = {"wage_item"},
        .columns = {text_column("gzitemcode", "项目代码", 84).read_only(),
                    text_column("gzitemname", "项目名称", 150).limit(20),
                    text_column("gzitemexp", "计算公式", 460),
                    text_column("gzprintflag", "是否使用", 130)
                        .codes({{flag_yes, "显示并打印"}, {flag_no, "隐藏不打印"}})},
    });
}

} // namespace velquist
