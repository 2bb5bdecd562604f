/*
 * Builds the layout of printed pay slips, with a title line, a row of captioned amount boxes, a
 * signature box and a dashed line to cut along. `dw_money_data_printtitle` defines it with a box
 * for every possible wage item at a provisional place. `lay_out_slips` then fits a store made from
 * that definition to the items of one category, finding the objects by the names they were given
 * here.
 */
#include "calvix/wages/pay_slips.h"

#include "calvix/wages/wage_tables.h"

#include <algorithm>

namespace velquist::calvix {
namespace {

// In pixels. A slip that is wider than the page is scaled down as a whole.
constexpr int item_width = 74;
constexpr int signature_width = 96;
constexpr int title_top = 12;
constexpr int title_height = 26;
// Also the least length of the cut line, so that a slip with few items is still cut across its
// whole title.
constexpr int title_line_width = 760;
constexpr int caption_top = title_top + title_height;
constexpr int caption_height = 26;
constexpr int amount_top = caption_top + caption_height;
constexpr int amount_height = 32;
// The parts are stacked from the top: title 12 to 38, captions 38 to 64, amounts 64 to 96, then a
// gap of 16 that puts the line at 112. Changing one height moves all that lies below it.
constexpr int cut_line_top = amount_top + amount_height + 16;
constexpr int margin = 30;
constexpr Color cut_line_color = 0x808080;

LayoutObject title_field(std::string name, int x, int width, std::string expression) {
    return {.kind = ObjectKind::Compute,
            .name = std::move(name),
            .x = x,
            .y = title_top,
            .width = width,
            .height = title_height,
            .expression = std::move(expression),
            .font = {.height = 11}};
}

void add_title_line(Definition& slips) {
    slips.objects.push_back({.name = "t_1",
                             .y = title_top,
                             .width = 190,
                             .height = title_height,
                             .font = {.height = 12, .weight = bold_weight}});
    slips.objects.push_back(title_field("name_line", 200, 170, "'姓名：' + empname"));
    slips.objects.push_back(title_field("number_line", 380, 150, "'编号：' + empbh"));
    slips.objects.push_back(
        title_field("department_line", 540, title_line_width - 540, "'部门：' + bmmc"));
}

// The caption takes the column's name with "_t" added. `move_box` and `lay_out_slips` rebuild that
// name, so the two must stay in step.
void add_box(Definition& slips, const std::string& column, std::string caption, int x, int width) {
    slips.objects.push_back({.name = column + "_t",
                             .x = x,
                             .y = caption_top,
                             .width = width,
                             .height = caption_height,
                             .text = std::move(caption),
                             .alignment = Alignment::Center,
                             .border = Border::Box});
    slips.objects.push_back({.kind = ObjectKind::Column,
                             .name = column,
                             .x = x,
                             .y = amount_top,
                             .width = width,
                             .height = amount_height,
                             .format = "#,##0.00",
                             .alignment = Alignment::Right,
                             .border = Border::Box});
}

/// Gives the box's right edge.
int move_box(DataStore& slips, const std::string& column, int x) {
    // Caption and amount get the same left edge, which keeps them one box; the width is read from
    // the amount's object.
    for (const std::string& object : {column + "_t", column})
        slips.edit_object(object, [x](LayoutObject& box) { box.x = x; });
    return x + slips.definition().find_object(column)->width.value;
}

} // namespace

Definition dw_money_data_printtitle() {
    Definition slips{
        .name = "dw_money_data_printtitle",
        .query = "FROM wage_sheet WHERE bh = ? AND gzbh = ? ORDER BY id",
        .arguments = {{"period"}, {"category"}},
        .columns = {{"empbh"}, {"empname"}, {"bmmc"}, {.name = "gzdemo", .source = "''"}},
        .bands = {{detail_band, cut_line_top + 1}},
        .print = {.orientation = Orientation::Landscape,
                  .margins = {margin, margin, margin, margin}}};
    add_title_line(slips);
    for (int item = 1; item <= wage_item_count; ++item) {
        slips.columns.push_back({item_column(item), money_type});
        // The boxes start side by side in item order, so item 3 stands at 148. Captions are left
        // blank because they depend on the category.
        add_box(slips, item_column(item), "", (item - 1) * item_width, item_width);
    }
    add_box(slips, "gzdemo", "签名", wage_item_count * item_width, signature_width);
    slips.objects.push_back({.kind = ObjectKind::Line,
                             .name = "cut_line",
                             .y = cut_line_top,
                             .y2 = cut_line_top,
                             .pen = {.color = cut_line_color, .style = PenStyle::Dash}});
    return slips;
}

void lay_out_slips(DataStore& slips, const WageItems& items) {
    caption_items(slips, items);
    // Read before any box moves, so the row keeps the left edge that the definition gave it.
    int x = slips.definition().find_object(item_column(1))->x.value;
    for (const WageItem& item : items) {
        // A hidden item is placed but does not advance `x`, so the next box takes its place and no
        // gap opens. If the second of three items is hidden, the boxes land at 0, 74 and 74.
        const int right = move_box(slips, item.code, x);
        if (item.hidden)
            slips.set_visible(item.code + "_t", false);
        else
            x = right;
    }
    // The signature box follows the last item that took up room. With five such items it ends at 5
    // × 74 + 96 = 466, so the line gets 760; with ten it ends at 836 and the line goes that far.
    const int width = std::max(move_box(slips, "gzdemo", x), title_line_width);
    slips.edit_object("cut_line", [width](LayoutObject& line) { line.x2 = width; });
}

} // namespace velquist::calvix
