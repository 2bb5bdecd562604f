/*
 * Walks a report's definition and fills the working tables with its bands, lines, fields and
 * nested reports. One Collector handles one report; for a nested one it starts another, which
 * writes into the same tables through the shared Collection. The ReportRow given to a Collector
 * carries the name that marks its rows and the offset that moves them to their place in the main
 * report. Objects that are hidden, out of reach or already collected are dropped on the way, and
 * the looks of the rest are filled in by copy_appearance.
 */
#include "xls/convert/collect/collector.h"

#include "runtime/core/message_box.h"
#include "runtime/core/text.h"
#include "runtime/data/data_store.h"
#include "xls/convert/collect/appearance.h"
#include "xls/convert/number_format.h"
#include "xls/convert/properties.h"
#include "xls/convert/row_values.h"

#include <algorithm>

namespace velquist::xls {
namespace {

/// The objects of a lower band are not exported.
constexpr int lowest_band = 11;

/// What the main report and its nested reports share.
struct Collection {
    Analysis& analysis;
    n_dwr_colors& colors;
    int current_row = 0;
    // While this is unset it equals no tag at all, not even an empty one, so no line is skipped
    // for its tag.
    std::optional<std::string> is_skip_tag;
    std::string is_currency_format;
};

/// From left to right, ends included.
struct Extent {
    Length left = 0;
    Length right = 0;

    bool contains(const Extent& other) const { return other.left >= left && other.right <= right; }
};

// Works on the constant positions and ignores expressions. A line may be drawn from right to left,
// so its ends are put in order: x 300 and x2 100 give 100 to 300.
Extent extent_of(const LayoutObject& object) {
    const Length x = object.x.value;
    if (object.kind == ObjectKind::Line)
        return {std::min<Length>(x, object.x2.value), std::max<Length>(x, object.x2.value)};
    return {x, x + object.width.value};
}

// An object whose visibility has an expression is not hidden here, since the constant alone does
// not decide it.
bool is_hidden(const LayoutObject& object) {
    return !object.visible.value && object.visible.expression.empty();
}

/// These two only dress a grid on the screen.
bool is_decoration(const LayoutObject& object) {
    return (object.name == "sys_back" && object.band == foreground_layer) ||
           (object.name == "sys_lastcol" && object.band == detail_band);
}

// Such a column shows a text that stands for its data, so object_row makes its cell text whatever
// the column's own type is.
bool shows_display_value(const Column* column) {
    return column && (column->edit_style == EditStyle::DropDownList ||
                      column->edit_style == EditStyle::DropDownChild || !column->codes.empty());
}

bool can_be_nested(Presentation presentation) {
    return presentation == Presentation::FreeForm || presentation == Presentation::Grid ||
           presentation == Presentation::Crosstab;
}

void report_other_units(const std::string& control, Units main, Units nested) {
    const auto code = [](Units units) { return std::to_string(static_cast<int>(units)); };
    message_box("错误提示",
                "当前报表的子数据窗口或嵌套数据窗口的计量单位不一致!\r\n\r\n对象名称：:" + control +
                    "\r\n报表的计量类型：" + code(main) + "\r\n对象的计量类型：" + code(nested));
}

/// Collects one report: the main one, whose `control` is empty, or a nested one.
class Collector {
public:
    Collector(Collection& collection, DataStore& report, ReportRow control = {})
        : shared_(collection),
          tables_(collection.analysis),
          report_(report),
          definition_(report.definition()),
          control_(std::move(control)) {}

    void collect() {
        for (const Band& band : definition_.bands)
            collect_band(band);
        for (const LayoutObject& object : definition_.objects)
            if (lies_in_its_band(object))
                collect_object(object);
        // Added with "or", because nested reports share the flag and one without sparse columns
        // must not clear what another has set.
        tables_.ib_sparse |= !definition_.sparse.empty();
    }

private:
    // The name of the control is the mark of a nested report, and the main report goes by the
    // empty name in all tables.
    bool is_nested() const { return !control_.name.empty(); }

    Length measure(const Property<int>& length) const {
        if (length.expression.empty())
            return length.value;
        return to_long(of_evaluate(report_, length.expression, shared_.current_row));
    }

    // The foreground is no band with rows of its own, so its objects are counted to the header, or
    // to the first header band of a crosstab. The band they came from is still kept in oldband.
    BandId working_band(const LayoutObject& object) const {
        if (object.band != foreground_layer)
            return object.band;
        return definition_.presentation == Presentation::Crosstab ? crosstab_header_band(1)
                                                                  : header_band;
    }

    bool lies_in_its_band(const LayoutObject& object) const {
        // In a band of height 80 an object at y 80 stays and one at 81 is dropped. A y with an
        // expression is not tested, as its constant may not be where the object stands. A band
        // lower than lowest_band loses all its objects, though collect_band still lists the band
        // itself.
        const int height = definition_.band_height(working_band(object));
        const bool starts_below = object.y.expression.empty() && object.y.value > height;
        return height >= lowest_band && !starts_below;
    }

    void collect_band(const Band& band) {
        const std::string name = band_name(band.id);
        // The name is cut at its first bracket; without one, find answers npos and substr keeps it
        // whole. The reference stays valid because nothing is appended before its last use.
        BandRow& row =
            tables_.ids_bands.emplace_back(BandRow{.reportname = control_.name,
                                                   .band = name.substr(0, name.find('[')),
                                                   .oldband = name,
                                                   .height = band.height,
                                                   .colorexp = band.color.expression});
        if (row.colorexp.empty())
            row.color = background_colour(band.color.value, shared_.colors);
    }

    // Reports nest one level deep: inside a nested report a further one falls through to
    // exported_type, which answers nothing for it.
    void collect_object(const LayoutObject& object) {
        if (object.kind == ObjectKind::Line)
            collect_line(object);
        else if (object.kind == ObjectKind::Report && !is_nested())
            of_collect_report(object);
        else if (const auto type = exported_type(object))
            collect_field(object, *type);
    }

    void collect_line(const LayoutObject& line) {
        if (is_hidden(line) || line.tag == shared_.is_skip_tag)
            return;
        // Positions inside a nested report are relative to its control. With the control at x 200,
        // a line at x1 50 is stored at 250, in the coordinates of the main report.
        tables_.ids_lines.push_back(
            {.reportname = control_.name,
             .name = line.name,
             .band = band_name(working_band(line)),
             .x1 = control_.x + measure(line.x),
             .y1 = control_.y + measure(line.y),
             .x2 = control_.x + measure(line.x2),
             .y2 = control_.y + measure(line.y2),
             .pencolor = ink_colour(static_cast<Color>(measure(line.pen.color)), shared_.colors),
             .penwidth = pen_line_style(line.pen, definition_.units)});
    }

    // Asks for row 1 of the parent, or row 0 if the parent is empty. A nested report in other
    // units is refused with a message, since its measures could not be added to the parent's; one
    // whose presentation cannot be nested is left out silently.
    void of_collect_report(const LayoutObject& control) {
        // Its first instance stands for all: computed fields show their types only in rows.
        DataStore& nested = nested_rows(report_, control.name, std::min(report_.row_count(), 1));
        const Definition& definition = nested.definition();
        if (definition.units != definition_.units)
            return report_other_units(control.name, definition_.units, definition.units);
        if (!can_be_nested(definition.presentation))
            return;

        // The row does double duty: it is the entry for ids_reports and also the control from
        // which the nested Collector takes its name, offset and width.
        const ReportRow row{.name = control.name,
                            .band = band_name(working_band(control)),
                            .x = measure(control.x),
                            .y = measure(control.y),
                            .width = measure(control.width),
                            .height = measure(control.height),
                            .rowindetail = std::max(definition.rows_per_detail, 1)};
        Collector(shared_, nested, row).collect();
        tables_.ids_reports.push_back(row);
    }

    /// Nothing for an object that has no text to put into a cell.
    static std::optional<ObjectType> exported_type(const LayoutObject& object) {
        if (object.kind == ObjectKind::Text)
            return ObjectType::Text;
        if (object.kind == ObjectKind::Column)
            return ObjectType::Column;
        if (object.kind == ObjectKind::Compute && !object.expression.empty())
            return ObjectType::Compute;
        return std::nullopt;
    }

    void collect_field(const LayoutObject& object, ObjectType type) {
        // Both measures are relative to the control, so no offset is added. With a width of 500 an
        // object at x 500 stays and one at 501 is dropped.
        const bool is_out_of_reach = is_nested() && measure(object.x) > control_.width;
        if (is_out_of_reach || is_decoration(object) || is_collected(object.name))
            return;
        // Of objects with the same name in one report the first visible one wins, as the check
        // above has already turned away later ones. A hidden object leaves no row, so it does not
        // block a later namesake.
        if (!is_hidden(object))
            tables_.ids_objects.push_back(object_row(object, type));
        else if (definition_.presentation == Presentation::Grid && object.band == detail_band)
            hide_objects_over(object);
    }

    // A name is unique only within its report, so the main and a nested report may both use it.
    // The predicate holds a reference to the name and must not outlive it.
    auto is_named(const std::string& name) const {
        return [this, &name](const ObjectRow& row) {
            return row.name == name && row.reportname == control_.name;
        };
    }

    bool is_collected(const std::string& name) const {
        return std::ranges::any_of(tables_.ids_objects, is_named(name));
    }

    /// Goes by the positions as first defined: since then its neighbours may have closed up.
    void hide_objects_over(const LayoutObject& hidden_column) {
        const Definition& original = report_.original_definition();
        const Extent column = extent_of(*original.find_object(hidden_column.name));
        for (const LayoutObject& object : original.objects) {
            // An object must lie wholly within the column. Over a column from 100 to 300, a
            // heading from 120 to 280 goes with it, while one from 90 to 280 stays.
            if (object.band == detail_band || !column.contains(extent_of(object)))
                continue;
            // The heading may come before its column in the definition and so be collected
            // already, which is why its row is erased besides hiding it in the report.
            report_.set_visible(object.name, false);
            std::erase_if(tables_.ids_objects, is_named(object.name));
        }
    }

    ObjectRow object_row(const LayoutObject& object, ObjectType type) const {
        const bool displayvalue = shows_display_value(definition_.column_of(object));
        // With several rows per detail a column belongs to one of them, and a row_in_detail below
        // 1 is raised to 1. Other objects are put in the first.
        const bool is_n_up = type == ObjectType::Column && definition_.rows_per_detail > 1;
        ObjectRow row{.reportname = control_.name,
                      .name = object.name,
                      .band = band_name(working_band(object)),
                      .oldband = band_name(object.band),
                      .stype = type,
                      .coltype = displayvalue ? CellKind::Text : cell_type(object),
                      .x = control_.x + measure(object.x),
                      .y = control_.y + measure(object.y),
                      .width = measure(object.width),
                      .height = measure(object.height),
                      .displayvalue = displayvalue,
                      .sparse = is_sparse(object),
                      .rowindetail = is_n_up ? std::max(object.row_in_detail, 1) : 1};
        // Must follow the filling of coltype, which decides how the format is mapped.
        copy_appearance(object, shared_.is_currency_format, shared_.colors, row);
        return row;
    }

    bool is_sparse(const LayoutObject& object) const {
        return std::ranges::count(definition_.sparse, object.name) > 0;
    }

    CellKind cell_type(const LayoutObject& object) const {
        const std::string type = report_.describe(object.name + ".coltype");
        // An answer of "!" or "?" names no type, and text can hold whatever the object shows.
        // Types not listed below are taken for numbers.
        if (type == "!" || type == "?" || type.starts_with("char"))
            return CellKind::Text;
        if (type == "datetime")
            return CellKind::DateTime;
        if (type == "date")
            return CellKind::Date;
        return type == "time" ? CellKind::Time : CellKind::Number;
    }

    Collection& shared_;
    Analysis& tables_;
    DataStore& report_;
    // Refers into report_, so the store must outlive the collector.
    const Definition& definition_;
    ReportRow control_;
};

} // namespace

void collect_layout(DataStore& source, int current_row, const ExportOptions& options,
                    n_dwr_colors& colors, Analysis& analysis) {
    Collection collection{.analysis = analysis,
                          .colors = colors,
                          .current_row = current_row,
                          .is_currency_format = of_get_currency_format(user_currency())};
    // The option is trimmed but the tags of lines are compared as they stand. A blank option still
    // counts as set and then skips the lines that have an empty tag.
    if (options.is_skip_tag)
        collection.is_skip_tag = trim(*options.is_skip_tag);
    Collector(collection, source).collect();
}

} // namespace velquist::xls
