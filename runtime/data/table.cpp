/*
 * Turns a list of table columns into the flat objects and bands of a `Definition`, and finds and
 * places those objects again later. The objects of one column are tied together by name alone: its
 * heading and totals are looked up by adding a suffix to the cell's name. `make_table` settles
 * heights, kinds and styles and leaves all horizontal placement to `pack_table`, which therefore
 * runs last, when the objects and groups exist. The order of the detail objects is the order of
 * the columns on screen, both for `pack_table` and for `grid_columns`.
 */
#include "runtime/data/table.h"

#include <algorithm>

namespace velquist {
namespace {

/// The export takes objects that touch for objects that overlap.
constexpr int gap = 1;
// These heights run from the top of one row to the top of the next. The objects are made `gap`
// shorter, so a detail cell is 23 high in a band of 24.
constexpr int row_height = 24;
constexpr int heading_height = 26;
constexpr int title_height = 38;
constexpr int title_points = 16;
constexpr Color heading_color = 0xF2F2F2;

std::string heading_name(const std::string& cell) {
    return cell + "_t";
}

/// Level 0 stands for the total of all rows.
std::string total_name(const std::string& cell, int level) {
    return level == 0 ? cell + "_sum" : cell + "_sum_" + std::to_string(level);
}

// The sort key is the position that `find` returns in `screen_order`. Unlisted names all get the
// end position, so they come last, and the stable sort keeps them in list order: columns a, b, c,
// d with the order c, a come out as c, a, b, d.
std::vector<TableColumn> in_screen_order(const Table& table) {
    std::vector<TableColumn> shown;
    std::ranges::copy_if(table.columns, std::back_inserter(shown), &TableColumn::on_screen);
    std::ranges::stable_sort(shown, {}, [&table](const TableColumn& column) {
        return std::ranges::find(table.screen_order, column.cell.name);
    });
    return shown;
}

// Columns are numbered by their place in the list, not on screen, so `screen_order` does not
// affect them. Computed fields are passed over, which is why they have no number.
void add_columns(Definition& definition, const Table& table) {
    for (const TableColumn& entry : table.columns) {
        if (entry.cell.kind != ObjectKind::Compute)
            definition.columns.push_back(entry.column);
    }
    // A column number of 0 is taken to mean that the list lacks the key. A key that the list does
    // have keeps its own place and type.
    if (!table.update.table.empty() && definition.column_number(table.update.key) == 0)
        definition.columns.push_back({.name = table.update.key, .type = key_type});
}

void add_header(Definition& definition, const Table& table, const std::vector<TableColumn>& shown) {
    // `top` grows only by the parts that are there. With title and subtitle the headings start at
    // 38 + 24 = 62 and the band is 88 high; with neither they start at 0 and the band is 26 high.
    int top = 0;
    if (!table.title.empty()) {
        // No width is given here, because it depends on the visible columns; `pack_table` fits it.
        definition.objects.push_back({.name = std::string(table_title_object),
                                      .band = header_band,
                                      .height = title_height - gap,
                                      .text = table.title,
                                      .alignment = Alignment::Center,
                                      .font = {.height = title_points, .weight = bold_weight}});
        top += title_height;
    }
    if (!table.subtitle.empty()) {
        definition.objects.push_back({.name = std::string(table_subtitle_object),
                                      .band = header_band,
                                      .y = top,
                                      .height = row_height - gap,
                                      .text = table.subtitle});
        top += row_height;
    }
    for (const TableColumn& column : shown) {
        definition.objects.push_back({.name = heading_name(column.cell.name),
                                      .band = header_band,
                                      .y = top,
                                      .height = heading_height - gap,
                                      .text = column.heading,
                                      .alignment = Alignment::Center,
                                      .font = {.weight = bold_weight},
                                      .background = heading_color,
                                      .border = Border::Box});
    }
    definition.bands.push_back({header_band, top + heading_height});
}

void add_detail(Definition& definition, const std::vector<TableColumn>& shown) {
    int tab_order = 0;
    for (const TableColumn& column : shown) {
        LayoutObject& cell = definition.objects.emplace_back(column.cell);
        cell.height = row_height - gap;
        cell.border = Border::Box;
        // Up to here a tab order above 0 only says that the cursor may enter. Now it becomes a
        // sequence in screen order: 1, 0, 1 turns into 1, 0, 2, and read-only cells stay at 0.
        if (cell.tab_order > 0)
            cell.tab_order = ++tab_order;
    }
    definition.bands.push_back({detail_band, row_height});
}

/// Columns without a total get an empty box, so that the row is ruled like the others.
void add_totals(Definition& definition, const std::vector<TableColumn>& shown, int level) {
    const BandId band = level == 0 ? summary_band : group_trailer_band(level);
    const std::string range = level == 0 ? "all" : "group " + std::to_string(level);
    std::string label = level == 0 ? "合计" : "小计";
    for (const TableColumn& column : shown) {
        LayoutObject total{.name = total_name(column.cell.name, level),
                           .band = band,
                           .height = row_height - gap,
                           .alignment = Alignment::Center,
                           .font = {.weight = bold_weight},
                           .border = Border::Box};
        if (column.has_total) {
            total.kind = ObjectKind::Compute;
            // For `gzjj` this gives `sum(gzjj for group 1)` at level 1 and `sum(gzjj for all)` at
            // level 0.
            total.expression = "sum(" + column.cell.name + " for " + range + ")";
            total.format = column.cell.format;
            total.alignment = column.cell.alignment;
        } else if (column.cell.visible.value) {
            // The first visible column without a total takes the label, and `exchange` leaves an
            // empty text for those after it. Hidden columns are passed over, or the label would
            // vanish with them. If every visible column has a total, the row carries no label.
            total.text = std::exchange(label, {});
        }
        definition.objects.push_back(std::move(total));
    }
    definition.bands.push_back({band, row_height});
}

bool is_cell(const LayoutObject& object) {
    return object.band == detail_band &&
           (object.kind == ObjectKind::Column || object.kind == ObjectKind::Compute);
}

// A null follower is normal: a table without totals has no such objects to find.
void align_with(LayoutObject* follower, const LayoutObject& cell) {
    if (!follower)
        return;
    follower->x = cell.x.value;
    follower->width = cell.width.value;
    follower->visible = cell.visible.value;
}

/// Places the columns of the given visibility from `left` on; answers where the next would start.
int place_columns(Definition& definition, bool visible, int left) {
    for (LayoutObject& cell : definition.objects) {
        if (!is_cell(cell) || cell.visible.value != visible)
            continue;
        cell.x = left;
        // Two columns of 100 and 64 placed from 0 stand at 0 and 101, and the answer is 165.
        left += cell.width.value + gap;
        align_with(definition.find_object(heading_name(cell.name)), cell);
        // The bound is inclusive, since level 0 is the grand total and the groups count from 1.
        for (int level = 0; level <= std::ssize(definition.groups); ++level)
            align_with(definition.find_object(total_name(cell.name, level)), cell);
    }
    return left;
}

} // namespace

Definition make_table(Table table) {
    // `update` is copied rather than moved because `add_columns` still reads it from `table`. The
    // moved members are not read again below.
    Definition definition{.name = std::move(table.name),
                          .query = std::move(table.query),
                          .arguments = std::move(table.arguments),
                          .update = table.update,
                          .sort = std::move(table.sort),
                          .presentation = Presentation::Grid,
                          .frozen_columns = table.frozen_columns,
                          .packed = true,
                          .read_only = table.read_only,
                          .print = {.orientation = table.orientation}};
    add_columns(definition, table);
    // Each name makes a group of its own, so two names give the levels 1 and 2.
    for (const std::string& column : table.subtotals_by)
        definition.groups.push_back({.by = {column}});

    const std::vector<TableColumn> shown = in_screen_order(table);
    add_header(definition, table, shown);
    add_detail(definition, shown);
    // One shown column with a total is enough to give every level a full row. The levels are added
    // from the innermost group outwards, with the grand total last: 2, 1, 0 for two groups.
    if (std::ranges::any_of(shown, &TableColumn::has_total)) {
        for (int level = static_cast<int>(definition.groups.size()); level >= 0; --level)
            add_totals(definition, shown, level);
    }
    pack_table(definition);
    return definition;
}

// The result points into `definition`, which must outlive it. Only the grand total is looked up;
// the subtotals of the groups are left out.
std::vector<GridColumn> grid_columns(const Definition& definition) {
    std::vector<GridColumn> columns;
    for (const LayoutObject& cell : definition.objects) {
        if (is_cell(cell))
            columns.push_back({.cell = &cell,
                               .heading = definition.find_object(heading_name(cell.name)),
                               .total = definition.find_object(total_name(cell.name, 0))});
    }
    return columns;
}

void pack_table(Definition& definition) {
    // Every position is worked out afresh from widths and visibility, so this can be run again
    // after any change to them.
    const int right = place_columns(definition, true, 0);
    // Hidden columns wait beyond the table's edge: the export hides whatever stands above one.
    place_columns(definition, false, right);
    for (const std::string_view name : {table_title_object, table_subtitle_object}) {
        // `right` includes the gap after the last column, which the title does not cover. With no
        // visible column `right` is 0, and `max` keeps the width from becoming -1.
        if (LayoutObject* title = definition.find_object(name))
            title->width = std::max(right - gap, 0);
    }
}

} // namespace velquist
