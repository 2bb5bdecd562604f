/*
 * Builds layouts and stores for the export tests and turns the sheet read back into short texts
 * that compare in one line. The object builders take and return values, so they can be nested. An
 * export runs the converter on a store, and message boxes raised meanwhile end in the fixture's
 * own handler, which records them and takes replies from a queue; replies must therefore be queued
 * before the export starts.
 */
#include "tests/xls_export/fixture.h"

#include "runtime/core/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace velquist::test {
namespace {

LayoutObject object_at(ObjectKind kind, std::string name, BandId band, Place place,
                       Alignment alignment) {
    return {.kind = kind,
            .name = std::move(name),
            .band = band,
            .x = place.x,
            .y = place.y,
            .width = place.width,
            .height = place.height,
            .alignment = alignment};
}

std::string content(const XlsCell& cell) {
    // Text goes out unmarked, so a number that was stored as text lacks its "=" and fails the
    // comparison.
    if (cell.type != XlsType::Number && cell.type != XlsType::Date)
        return cell.text;
    char digits[32];
    // Without a precision this writes the shortest digits that give the same value, so 1250.5
    // stays "1250.5" and 3600 has no decimals. No terminating zero is written, hence the string is
    // built up to the end pointer.
    char* end = std::to_chars(digits, std::end(digits), cell.number, std::chars_format::fixed).ptr;
    return (cell.type == XlsType::Date ? "@" : "=") + std::string(digits, end);
}

std::string sides(const XlsCell& cell) {
    const XlsFormat& format = cell.format;
    const auto mark = [](const XlsBorder& border, char side) { return border.style ? side : '-'; };
    const std::string marks{mark(format.left, 'L'), mark(format.right, 'R'), mark(format.top, 'T'),
                            mark(format.bottom, 'B')};
    // A cell without borders must be empty, not "----", or it would not be dropped at the end of a
    // row.
    return marks == "----" ? "" : marks;
}

Texts rows_of(const XlsSheet& sheet, std::string (*show)(const XlsCell&)) {
    Texts rows;
    for (int row = 1; row <= sheet.row_count; ++row) {
        Texts cells;
        for (int column = 1; column <= sheet.column_count; ++column)
            cells.push_back(show(sheet.at(row, column)));
        // Empty cells further left stay, as they keep the others in their columns. A row with
        // nothing in it still gives an empty text, so entry n - 1 is always sheet row n.
        while (!cells.empty() && cells.back().empty())
            cells.pop_back();
        rows.push_back(join(cells, "|"));
    }
    return rows;
}

} // namespace

LayoutObject text_at(std::string name, BandId band, Place place, std::string text,
                     Alignment alignment) {
    LayoutObject object = object_at(ObjectKind::Text, std::move(name), band, place, alignment);
    object.text = std::move(text);
    return object;
}

LayoutObject column_at(std::string name, BandId band, Place place, std::string format,
                       Alignment alignment) {
    LayoutObject object = object_at(ObjectKind::Column, std::move(name), band, place, alignment);
    object.format = std::move(format);
    return object;
}

LayoutObject compute_at(std::string name, BandId band, Place place, std::string expression) {
    LayoutObject object =
        object_at(ObjectKind::Compute, std::move(name), band, place, Alignment::Right);
    object.expression = std::move(expression);
    object.format = "#,##0.00";
    return object;
}

LayoutObject bold(LayoutObject object, int points) {
    // Replaces the whole font: a face or italics set earlier are lost, so set them afterwards.
    object.font = {.height = points, .weight = bold_weight};
    return object;
}

LayoutObject boxed(LayoutObject object) {
    object.border = Border::Box;
    return object;
}

Definition in_units(Definition definition, Units units) {
    // Any unit other than layout and inches is taken as centimetres, so pixels must not be passed.
    const double thousandths = units == Units::ThousandthsOfInch ? 10.417 : 26.455;
    const double across = units == Units::Layout ? 32.0 / 7 : thousandths;
    const double down = units == Units::Layout ? 4 : thousandths;
    // Rounds up, so that no length falls short of its pixels. A width of 79 is 361.14 layout units
    // and becomes 362; 361 would be slightly less than 79 pixels.
    const auto scale = [](double factor, auto&... lengths) {
        ((lengths = static_cast<int>(std::ceil(lengths * factor))), ...);
    };
    definition.units = units;
    for (Band& band : definition.bands)
        scale(down, band.height);
    for (LayoutObject& object : definition.objects) {
        // Only the constants are converted. A position given as an expression keeps its old
        // measure.
        scale(across, object.x.value, object.x2.value, object.width.value);
        scale(down, object.y.value, object.y2.value, object.height.value, object.pen.width);
    }
    return definition;
}

DataStore store_of(Definition definition, std::vector<std::vector<Value>> rows) {
    DataStore store(std::move(definition));
    for (std::vector<Value>& row : rows)
        store.load_row(std::move(row));
    return store;
}

Texts cells_of(const XlsSheet& sheet) {
    return rows_of(sheet, content);
}

Texts borders_of(const XlsSheet& sheet) {
    return rows_of(sheet, sides);
}

Merges merges_of(const XlsSheet& sheet) {
    Merges merges = sheet.merges;
    // Makes the comparison independent of the order in which the merges were written.
    std::sort(merges.begin(), merges.end());
    return merges;
}

XlsSheet ExportTest::exported(DataStore& source, const std::string& artifact) {
    const auto file =
        artifact.empty() ? folder.path() / "报表.xls" : artifact_path("xls/" + artifact + ".xls");
    // A file left by an earlier export could otherwise be read back in place of one that was not
    // written.
    std::filesystem::remove(file);
    // A failure does not stop here, because the function has to return a sheet. The recorded
    // messages go into the report to show the cause.
    EXPECT_EQ(converter.of_export(source, file), 1) << join(messages, "\n");
    return read_xls(file).at(0);
}

int ExportTest::show(const MessageBox& box) {
    messages.push_back(box.text);
    if (box.buttons == Buttons::Ok)
        return 1;
    // An unexpected question must not block the test or fail on an empty queue, so it gets No.
    if (answers.empty())
        return 2;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

} // namespace velquist::test
