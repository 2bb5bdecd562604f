#pragma once

/// How a DataWindow looks: its bands and the objects placed on them. Positions and sizes are in the
/// definition's units, measured from the top left corner of the object's band. The enumerators'
/// values are the codes that `describe` answers and `modify` takes.

#include "runtime/core/value.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace velquist {

/// A constant that an expression may override row by row: `.color = {black, "if(je < 0, 255, 0)"}`.
/// `DataStore::evaluate(property, row)` gives the value in force.
template <class T>
struct Property {
    Property() = default;

    template <class From>
    requires std::is_convertible_v<From, T> Property(From constant, std::string per_row = {})
        : value(std::move(constant)), expression(std::move(per_row)) {}

    T value{};
    std::string expression;
};

/// A number's whole part, or 1 and 0 for true and false. Throws `RuntimeError` for anything else.
int property_code(const Value& result);

/// The result of a property's expression as the property's type; `constant` if it is null.
template <class T>
T property_value(const Value& result, const T& constant) {
    if (result.is_null())
        return constant;
    if constexpr (std::is_same_v<T, std::string>)
        return result.to_string();
    else
        return static_cast<T>(property_code(result));
}

/// 0x00BBGGRR. Larger values name a system colour, or none at all.
using Color = std::int32_t;

inline constexpr Color black_color = 0x000000;
inline constexpr Color white_color = 0xFFFFFF;
inline constexpr Color transparent_color = 0x20000000;

enum class BandKind {
    Header,
    CrosstabHeader,
    GroupHeader,
    Detail,
    GroupTrailer,
    Summary,
    Footer,
    Foreground, ///< a layer over the page, without a height of its own
    Background,
};

struct BandId {
    BandKind kind = BandKind::Detail;
    int level = 0; ///< from 1 for group bands (outermost first) and crosstab headers, else 0

    bool operator==(const BandId&) const = default;
};

inline constexpr BandId header_band{BandKind::Header};
inline constexpr BandId detail_band{BandKind::Detail};
inline constexpr BandId summary_band{BandKind::Summary};
inline constexpr BandId footer_band{BandKind::Footer};
inline constexpr BandId foreground_layer{BandKind::Foreground};
inline constexpr BandId background_layer{BandKind::Background};

constexpr BandId group_header_band(int level) {
    return {BandKind::GroupHeader, level};
}
constexpr BandId group_trailer_band(int level) {
    return {BandKind::GroupTrailer, level};
}
constexpr BandId crosstab_header_band(int level) {
    return {BandKind::CrosstabHeader, level};
}

/// "header", "detail", "header.1" and "trailer.1" for groups, "header[1]" for a crosstab.
std::string band_name(BandId band);

struct Band {
    BandId id;
    int height = 0;
    Property<Color> color = transparent_color;
};

enum class ObjectKind { Text, Column, Compute, Line, Rectangle, Bitmap, Report };

/// "text", "column", "compute", "line", "rectangle", "bitmap" or "report".
std::string_view kind_name(ObjectKind kind);

enum class Alignment { Left = 0, Right = 1, Center = 2 };
enum class Border { None = 0, Shadow = 1, Box = 2, Underline = 4, Lowered = 5, Raised = 6 };
enum class PenStyle { Solid = 0, Dash = 1, Dot = 2 };

/// The face that exported files name. Screen and paper show it in the application's font.
inline constexpr std::string_view default_font_face = "宋体";
inline constexpr int normal_weight = 400;
inline constexpr int bold_weight = 700;

struct Font {
    Property<std::string> face = std::string(default_font_face);
    Property<int> height = 10; ///< in points
    Property<int> weight = normal_weight;
    Property<bool> italic = false;
};

struct Pen {
    Property<Color> color = black_color;
    PenStyle style = PenStyle::Solid;
    int width = 1;
};

/// Anything placed on a band. Members that do not apply to its kind are ignored.
struct LayoutObject {
    ObjectKind kind = ObjectKind::Text;
    std::string name; ///< lower case
    BandId band;

    Property<int> x; ///< a line runs from (x, y) to (x2, y2)
    Property<int> y;
    Property<int> width;
    Property<int> height;
    Property<int> x2;
    Property<int> y2;

    Property<std::string> text; ///< of a text object
    std::string column;         ///< the column that a column object shows, if not its namesake
    std::string expression;     ///< of a computed field
    std::string filename;       ///< of a bitmap
    std::string data_object;    ///< the definition that a report object shows
    std::vector<std::string> report_arguments; ///< its arguments, as expressions over this row

    Property<std::string> format; ///< display format; empty for the value's default text
    Property<Alignment> alignment = Alignment::Left;
    Font font;
    Property<Color> color = black_color;
    Property<Color> background = transparent_color; ///< also a rectangle's fill
    Border border = Border::None;
    Pen pen;
    Property<bool> visible = true;

    int tab_order = 0;      ///< 0: the cursor never stops here
    Property<bool> protect; ///< true: not in this row either
    int row_in_detail = 1;  ///< which of an n-up detail band's rows a column object shows
    std::string tag;
};

} // namespace velquist
