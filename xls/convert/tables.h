#pragma once

#include "xls/convert/units.h"
#include "xls/writer/cell.h"

#include <optional>
#include <string>
#include <string_view>

/// The rows of the converter's working tables.
///
/// Geometry is in the report's own units, and that of a nested report is shifted by the position
/// of its control. Sheet rows count from 1 within a band, sheet columns from 1 across the sheet.
/// `reportname` is the name of a nested report's control, and empty for the main report. Colours
/// are indexes into the workbook's palette. A member ending in "exp" holds the expression that
/// overrides the member before it row by row, or nothing.
namespace velquist::xls {

/// The palette index that stands for "no background".
inline constexpr int no_colour = color::system_background;

/// The main report's object of this name spans the whole table and opens no column.
inline constexpr std::string_view report_title = "report_title";

enum class ObjectType { Text, Column, Compute };
enum class LineType { Horizontal, Vertical };

/// Numbered as the file format numbers them.
enum class CellAlignment { Left = 1, Centre = 2, Right = 3 };
enum class LineStyle { Thin = 1, Medium = 2, Dashed = 3, Dotted = 4, Thick = 5 };

/// A text, column or computed field; or a pseudo object, which has neither name nor type and only
/// keeps a sheet row open in an empty area between two horizontal lines.
struct ObjectRow {
    std::string reportname;
    std::string name;
    std::string band;    ///< The band that writes it: the foreground layer goes to the header.
    std::string oldband; ///< The band that the definition names.
    std::optional<ObjectType> stype;
    CellKind coltype = CellKind::Text;
    Length x = 0;
    Length y = 0;
    Length width = 0; ///< In layout units once `mergeflag` is set.
    Length height = 0;

    std::string text; ///< What a text object says.
    std::string textexp;
    bool visible = false;
    std::string visibleexp;
    std::string format; ///< A spreadsheet number format.
    std::string formatexp;
    int fontcolor = 0;
    std::string fontcolorexp;
    int bgcolor = 0;
    std::string bgcolorexp;
    int fontweight = 0;
    std::string fontweightexp;
    int fontsize = 0;
    std::string fontsizeexp;
    bool fontitalic = false;
    std::string fontitalicexp;
    std::string fontname;
    std::string fontnameexp;
    CellAlignment alignment = CellAlignment::Left;
    std::string alignmentexp;
    bool border = false;       ///< Drawn in a box.
    bool displayvalue = false; ///< Shown through a code table or a drop-down list.
    bool sparse = false;       ///< Of a nested report: a repeated value is shown once.
    int rowindetail = 1;       ///< Which of the data rows of an n-up detail band it shows.

    int startrow = 1;
    int endrow = 1;
    int startcol = 0;
    int endcol = 0;
    /// The positions of the nearest lines around the object; not above 0 where there is none.
    Length topline = 0;
    Length bottomline = 0;
    Length leftline = 0;
    Length rightline = 0;
    bool cellflag = false;  ///< Another object stands between the same four lines.
    bool mergeflag = false; ///< A later object is written into the same cell.
    Length objspace = 0;    ///< The room to fill with blanks before the text, in layout units.

    Length x2() const { return x + width; }
    Length y2() const { return y + height; }
    bool is_pseudo() const { return name.empty(); }
};

/// One sheet column.
struct ColumnRow {
    std::string reportname;
    std::string name; ///< The object or line that opened the column.
    Length x = 0;
    std::optional<Length> width; ///< Unset for a first column that no other follows.
    int startcol = 0;            ///< The column's number.
    bool sparse = false;
};

/// The control that shows a nested report.
struct ReportRow {
    std::string name;
    std::string band;
    Length x = 0;
    Length y = 0;
    Length width = 0;
    Length height = 0;
    int rowindetail = 1; ///< How many data rows one detail band of the nested report shows.
    int startrow = 1;    ///< -1 for a control that continues below the one before it.
    int startcol = 0;
    int endcol = 0;

    Length y2() const { return y + height; }
};

struct LineRow {
    std::string reportname;
    std::string name;
    std::string band;
    Length x1 = 0;
    Length y1 = 0;
    Length x2 = 0;
    Length y2 = 0;
    int pencolor = 0;
    LineStyle penwidth = LineStyle::Thin;

    LineType linetype = LineType::Horizontal;
    /// A horizontal line runs below its row, or above row 1 if no object lies above it.
    bool above_all_objects = false;
    int startrow = 1;
    int endrow = 1;
    int startcol = 0;
    int endcol = 0;
};

struct BandRow {
    std::string reportname;
    std::string band;    ///< Without a crosstab's level: "header" for "header[1]".
    std::string oldband; ///< As the definition lists it.
    Length height = 0;
    int color = 0;
    std::string colorexp;
    int startrow = 1;
    int endrow = 1;
};

struct RowHeight {
    std::string reportname;
    std::string band;
    int row = 0;
    double height = 0; ///< In points.
};

/// The cells over which a sparse column shows one value, counted from the top of the sheet.
struct SparseRun {
    int startrow = 0;
    int startcol = 0;
    int endrow = 0;
    int endcol = 0;

    bool operator==(const SparseRun&) const = default;
};

} // namespace velquist::xls
