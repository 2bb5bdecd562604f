#pragma once

#include "runtime/data/definition.h"

#include <string>
#include <string_view>
#include <vector>

/// The usual DataWindow, a table, laid out from a list of columns:
///
///     make_table({
///         .name = "dw_job_types",
///         .query = "FROM job_type ORDER BY idbh",
///         .update = {"job_type"},
///         .columns = {text_column("gzmc", "工种名称", 160).limit(40),
///                     text_column("spdw", "单位").choices({"小时", "天"}).allow_typing(),
///                     quantity_column("gzjj", "单价").initial(0),
///                     data_column("idbh", integer_type)},
///     });
///
/// A column `gzjj` gets the objects `gzjj`, its heading `gzjj_t` and, where there are totals,
/// `gzjj_sum` and `gzjj_sum_1` for group level 1. Widths are in pixels.
namespace velquist {

inline constexpr std::string_view table_title_object = "report_title";
inline constexpr std::string_view table_subtitle_object = "report_subtitle";

/// One entry of a table's column list. Begin with one of the `…_column` functions below.
struct TableColumn {
    Column column;
    LayoutObject cell;
    std::string heading;
    bool on_screen = true;
    bool has_total = false;

    /// The most characters that the column takes.
    TableColumn& limit(int characters);
    TableColumn& initial(Value value);
    /// Selected as this SQL expression, and never written back.
    TableColumn& from(std::string sql);
    /// The cursor skips it. `update` still writes what `set_item` puts there.
    TableColumn& read_only();
    /// Read-only in the rows where `condition` holds.
    TableColumn& protect_when(std::string condition);
    /// Starts invisible, with its heading and total; `DataStore::set_visible` brings it back.
    TableColumn& hidden(bool hide = true);
    /// Summed in the totals row, and in the subtotals.
    TableColumn& total();
    TableColumn& format(std::string display_format);
    TableColumn& align(Alignment alignment);

    /// A drop-down list of fixed texts.
    TableColumn& choices(const std::vector<std::string>& texts);
    /// A drop-down list that shows words for stored codes.
    TableColumn& codes(std::vector<Code> code_table);
    /// A drop-down list of the rows of another definition, retrieved through `get_child`.
    TableColumn& drop_down(std::string definition, std::string data_column,
                           std::string display_column = {});
    /// The drop-down also takes text that it does not offer.
    TableColumn& allow_typing();
    /// A box to tick. Paper and exports show the two values as "是" and "否".
    TableColumn& check_box(Value ticked, Value cleared);
};

/// Formatted and aligned as suits the type.
TableColumn typed_column(std::string name, ColumnType type, std::string heading, int width);

TableColumn text_column(std::string name, std::string heading, int width = 100);
TableColumn integer_column(std::string name, std::string heading, int width = 64);
TableColumn money_column(std::string name, std::string heading, int width = 96);
TableColumn quantity_column(std::string name, std::string heading, int width = 88);
TableColumn amount_column(std::string name, std::string heading, int width = 104);
TableColumn date_column(std::string name, std::string heading, int width = 100);
TableColumn datetime_column(std::string name, std::string heading, int width = 156);

/// Retrieved and updated, but never shown.
TableColumn data_column(std::string name, ColumnType type = text_type());
/// An amount of money computed from the row. It is shown, but has no column number.
TableColumn computed_column(std::string name, std::string heading, std::string expression,
                            int width = 96);
/// "序号": counts the rows shown. It has no column number either.
TableColumn row_number_column();

/// The members that `Definition` has too mean the same here.
struct Table {
    std::string name;
    std::string title;    ///< above the headings, on paper and in exports
    std::string subtitle; ///< a line below it
    std::string query;
    std::vector<Argument> arguments;
    UpdateTable update; ///< its key becomes the last column, unless the list has it
    std::vector<TableColumn> columns;
    /// Columns that stand first on screen, in this order; the others follow in theirs.
    std::vector<std::string> screen_order;
    int frozen_columns = 0;
    /// Columns at whose changes subtotals are drawn, outermost first. The rows must come sorted.
    std::vector<std::string> subtotals_by;
    std::string sort;
    bool read_only = false;
    Orientation orientation = Orientation::Default;
};

Definition make_table(Table table);

/// The objects that make up one column of a table. The pointers lead into the definition.
struct GridColumn {
    const LayoutObject* cell = nullptr;    ///< a column object or a computed field
    const LayoutObject* heading = nullptr; ///< null if it has none
    const LayoutObject* total = nullptr;   ///< a text or a computed field; null without totals
};

/// The columns from left to right, which is the order of their objects; invisible ones included.
std::vector<GridColumn> grid_columns(const Definition& definition);

/// Sets the visible columns side by side, each with its heading and totals, and fits the title to
/// their width. A store does this itself whenever an object of a `packed` definition changes.
void pack_table(Definition& definition);

} // namespace velquist
