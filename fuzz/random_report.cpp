/*
 * Turns a fuzzer's bytes into a report: a definition, converter options and rows of values. One
 * Bytes reader is handed from function to function, so what each stage reads depends on how much
 * the earlier ones took. Columns and groups come first, because bands depend on the groups and
 * objects on both bands and columns. Names are built from numbers, which lets expressions, groups
 * and options refer to a column or an object without a lookup.
 */
#include "fuzz/random_report.h"

#include "fuzz/bytes.h"
#include "runtime/core/decimal.h"
#include "runtime/core/error.h"

#include <string>
#include <vector>

namespace velquist::fuzz {
namespace {

constexpr int most_columns = 5;
constexpr int most_objects = 16;
// Bounds the rows that are offered; the store may hold fewer, as load_row can refuse some.
constexpr int most_rows = 8;

// Columns count from 1, so five of them are c1 to c5.
std::string column_name(int number) {
    return "c" + std::to_string(number);
}

// Objects count from 0, so sixteen of them are o0 to o15. Options pick such names without checking
// that the object exists.
std::string object_name(int number) {
    return "o" + std::to_string(number);
}

// Makes one to five columns. There is thus a c1 at least, which the expressions, groups and column
// objects rely on when they pick a name.
std::vector<Column> columns_of(Bytes& bytes) {
    static constexpr ColumnType types[] = {text_type(8), money_type,    integer_type,
                                           date_type,    quantity_type, text_type()};
    std::vector<Column> columns(static_cast<std::size_t>(1 + bytes.below(most_columns)));
    for (std::size_t i = 0; i < columns.size(); ++i)
        columns[i] = {.name = column_name(static_cast<int>(i) + 1), .type = bytes.pick(types)};
    return columns;
}

// Lists the bands from top to bottom, with trailers in the reverse order of their headers. Two
// levels give header, group headers 1 and 2, detail, group trailers 2 and 1, summary and footer.
std::vector<Band> bands_of(Bytes& bytes, int group_levels) {
    std::vector<BandId> ids = {header_band};
    for (int level = 1; level <= group_levels; ++level)
        ids.push_back(group_header_band(level));
    ids.push_back(detail_band);
    for (int level = group_levels; level >= 1; --level)
        ids.push_back(group_trailer_band(level));
    ids.push_back(summary_band);
    ids.push_back(footer_band);

    static constexpr Color colors[] = {transparent_color, white_color, 0x00C0C0C0, 0x1000000F};
    std::vector<Band> bands;
    // A set flag drops the band, but the detail band stays, so the list is never empty. The flag
    // is read for the detail band too and takes its byte there as well. Heights may be negative.
    for (const BandId id : ids)
        if (!bytes.flag() || id == detail_band)
            bands.push_back({.id = id, .height = bytes.length(), .color = bytes.pick(colors)});
    return bands;
}

// Either raw input up to the next 0 byte or a fixed text. The fixed ones include an empty text, a
// character outside the Basic Multilingual Plane, 25 characters in a row and a text that looks
// like a formula.
std::string text_of(Bytes& bytes) {
    static constexpr const char* texts[] = {"",
                                            "姓名",
                                            "工资表",
                                            "合计:",
                                            "𠮷",
                                            "a~tb",
                                            "一二三四五六七八九十一二三四五六七八九十一二三四五",
                                            "=1+1",
                                            "\"引号\""};
    return bytes.flag() ? std::string(bytes.text()) : bytes.pick(texts);
}

std::string expression_of(Bytes& bytes, int column_count) {
    static constexpr const char* shapes[] = {
        "sum(C for all)", "getrow()", "page()",      "string(C) + '元'", "count(C for group 1)",
        "1 / 0",          "C * 2",    "pagecount()", "avg(C)",           "max(C for all)"};
    std::string expression = bytes.pick(shapes);
    // Only the first capital C is a placeholder; the search ignores the small one in "count". With
    // column 2 chosen, "count(C for group 1)" becomes "count(c2 for group 1)", whether or not the
    // report has a group. Shapes without a capital C read no further byte.
    if (const std::size_t at = expression.find('C'); at != std::string::npos)
        expression.replace(at, 1, column_name(1 + bytes.below(column_count)));
    return expression;
}

// A quarter of the byte values lead to raw text. Exhausted input goes that way too and gives an
// empty format.
std::string format_of(Bytes& bytes) {
    static constexpr const char* formats[] = {
        "",       "#,##0.00",  "0%", "yyyy-mm-dd", "@", "[general]", "¥#,##0.00;(¥#,##0.00)",
        "0.0000", "yyyy年mm月"};
    return bytes.below(4) == 0 ? std::string(bytes.text()) : bytes.pick(formats);
}

LayoutObject object_of(Bytes& bytes, int number, const std::vector<Band>& bands, int column_count) {
    // Column stands here twice, which makes it about twice as likely as any other kind.
    static constexpr ObjectKind kinds[] = {
        ObjectKind::Text, ObjectKind::Column,    ObjectKind::Column, ObjectKind::Compute,
        ObjectKind::Line, ObjectKind::Rectangle, ObjectKind::Bitmap};
    static constexpr Alignment alignments[] = {Alignment::Left, Alignment::Right,
                                               Alignment::Center};
    static constexpr Border borders[] = {Border::None,      Border::Shadow,  Border::Box,
                                         Border::Underline, Border::Lowered, Border::Raised};
    static constexpr int weights[] = {normal_weight, bold_weight, 0, 1000};
    static constexpr const char* tags[] = {"", "", "skip", "page"};

    LayoutObject object{.kind = bytes.pick(kinds), .name = object_name(number)};
    // The two numbers past the last band mean the layers: with four bands, 0 to 3 choose a band, 4
    // the foreground and 5 the background.
    const int layer = bytes.below(static_cast<int>(bands.size()) + 2);
    object.band = layer < static_cast<int>(bands.size()) ? bands[static_cast<std::size_t>(layer)].id
                  : layer == static_cast<int>(bands.size()) ? foreground_layer
                                                            : background_layer;
    // Positions and sizes may be negative or as large as 33,553,408, and nothing ties them to the
    // band's height.
    object.x = bytes.length();
    object.y = bytes.length();
    object.width = bytes.length();
    object.height = bytes.length();
    object.x2 = bytes.length();
    object.y2 = bytes.length();
    switch (object.kind) {
    case ObjectKind::Text:
        object.text = text_of(bytes);
        break;
    case ObjectKind::Column:
        object.column = column_name(1 + bytes.below(column_count));
        break;
    case ObjectKind::Compute:
        object.expression = expression_of(bytes, column_count);
        break;
    case ObjectKind::Bitmap:
        // Just a name; no picture is created here to go with it.
        object.filename = "missing.bmp";
        break;
    default:
        break;
    }
    object.format = format_of(bytes);
    object.alignment = bytes.pick(alignments);
    // Runs from -4 to 35, so zero and negative heights occur.
    object.font.height = bytes.below(40) - 4;
    object.font.weight = bytes.pick(weights);
    object.font.italic = bytes.flag();
    object.border = bytes.pick(borders);
    // A quarter of the byte values, and exhausted input, give a visibility computed for each row;
    // the others give a constant.
    object.visible = bytes.below(4) == 0 ? Property<bool>(true, "getrow() > 1") : !bytes.flag();
    // Chosen apart from rows_per_detail, so an object may claim the second row of a detail that
    // has one.
    object.row_in_detail = 1 + bytes.below(2);
    object.tag = bytes.pick(tags);
    return object;
}

// A fifth or so of the values are null. A type that is neither date nor text gets a decimal.
Value value_of(Bytes& bytes, const ColumnType& type) {
    if (bytes.below(5) == 0)
        return null;
    // Years run from 1990 to 2049, and days stop at 28 because every month has that many.
    if (type.value_type == ValueType::Date)
        return Date(1990 + bytes.below(60), 1 + bytes.below(12), 1 + bytes.below(28));
    if (type.value_type == ValueType::Text)
        return text_of(bytes);
    // The number counts units of the column's last decimal place: with a scale of 2, 150 means
    // 1.50.
    const std::int64_t units = bytes.length();
    return Decimal::from_scaled(units, type.scale);
}

Definition definition_of(Bytes& bytes) {
    static constexpr Presentation presentations[] = {Presentation::Grid, Presentation::FreeForm};
    static constexpr Units units[] = {Units::Pixels, Units::Layout, Units::ThousandthsOfInch,
                                      Units::ThousandthsOfCentimetre};
    static constexpr Orientation orientations[] = {Orientation::Default, Orientation::Landscape,
                                                   Orientation::Portrait};
    Definition definition{.name = "d_random", .columns = columns_of(bytes)};
    const int column_count = static_cast<int>(definition.columns.size());
    // Gives no, one or two group levels; both levels may group by the same column.
    for (int level = bytes.below(3); level > 0; --level)
        definition.groups.push_back(
            {.by = {column_name(1 + bytes.below(column_count))}, .new_page = bytes.flag()});
    definition.presentation = bytes.pick(presentations);
    definition.units = bytes.pick(units);
    definition.bands = bands_of(bytes, static_cast<int>(definition.groups.size()));
    for (int number = bytes.below(most_objects + 1), i = 0; i < number; ++i)
        definition.objects.push_back(object_of(bytes, i, definition.bands, column_count));
    // May name an object that was not made, such as o3 in a report of two objects.
    if (bytes.flag())
        definition.sparse.push_back(object_name(bytes.below(4)));
    definition.rows_per_detail = 1 + bytes.below(2);
    definition.print.orientation = bytes.pick(orientations);
    return definition;
}

// Sets the converter's options, most of them from the input. The object names reach o3 or o7 and
// may match nothing in the report.
void choose_options(Bytes& bytes, xls::n_cst_vo2dezer& converter) {
    converter.of_set_open_prompt(false);
    converter.of_set_title_row(bytes.flag(), object_name(bytes.below(4)));
    converter.of_set_frame_range(bytes.flag(), object_name(bytes.below(4)),
                                 object_name(bytes.below(8)));
    converter.of_set_lines(bytes.flag());
    converter.of_set_group_headers(bytes.flag());
    converter.of_set_freeze_header(bytes.below(3));
    converter.of_set_tolerance(bytes.length(), bytes.length());
    // The same tag that object_of gives to some objects.
    if (bytes.flag())
        converter.of_set_skip_tag("skip");
}

} // namespace

RandomReport random_report(const std::uint8_t* data, std::size_t size) {
    Bytes bytes(data, size);
    // The definition has to exist before any row, since its column types decide which values are
    // made.
    RandomReport report{.store = DataStore(definition_of(bytes))};
    choose_options(bytes, report.converter);
    const std::vector<Column> columns = report.store.definition().columns;
    // Offers up to eight rows, each with one value per column in column order.
    for (int row = bytes.below(most_rows + 1); row > 0; --row) {
        std::vector<Value> values;
        for (const Column& column : columns)
            values.push_back(value_of(bytes, column.type));
        try {
            report.store.load_row(std::move(values));
        } catch (const RuntimeError&) {
            // A value that its column refuses leaves the row out.
        }
    }
    return report;
}

} // namespace velquist::fuzz
