#pragma once

#include "tests/support/programs.h"

#include <filesystem>
#include <iosfwd>
#include <map>

/// Reads .xls files with programs that share nothing with the writer. Rows and columns count from
/// 1 throughout. A file that a reader rejects, or that xlrd warns about, throws.
namespace velquist::test {

/// Colours are 0x00BBGGRR, or this for automatic and none.
inline constexpr int no_color = -1;

struct XlsBorder {
    int style = 0;
    int color = no_color;
};

struct XlsFormat {
    std::string font;
    int points = 0;
    int weight = 0;
    bool italic = false;
    int underline = 0;
    int color = no_color;
    std::string number_format;
    int h_align = 0;
    int v_align = 0;
    bool wrap = false;
    int fill = no_color;
    bool locked = false;
    XlsBorder left, right, top, bottom;
};

/// `Absent` has no record at all, `Blank` one with only a format. A `Date` is a number in a date
/// or time format.
enum class XlsType { Absent = 0, Text = 1, Number = 2, Date = 3, Blank = 6 };

struct XlsCell {
    XlsType type = XlsType::Absent;
    std::string text;
    double number = 0;
    XlsFormat format;
};

struct XlsRange {
    int first_row, first_column, last_row, last_column;

    auto operator<=>(const XlsRange&) const = default;
    friend void PrintTo(const XlsRange& range, std::ostream* out);
};

/// A column or a row that has settings. The size is in characters, padding included, or in points.
struct XlsLine {
    double size = 0;
    bool hidden = false;
    XlsFormat format;
};

struct XlsSheet {
    std::string name;
    int row_count = 0;
    int column_count = 0;
    int frozen_rows = 0;
    int frozen_columns = 0;
    /// By row and column.
    std::map<std::pair<int, int>, XlsCell> cells;
    std::vector<XlsRange> merges;
    std::map<int, XlsLine> columns;
    std::map<int, XlsLine> rows;
    /// The rows that start a page.
    std::vector<int> page_starts;
    std::vector<XlsRange> print_area;
    std::vector<XlsRange> print_titles;

    const XlsCell& at(int row, int column) const;
};

/// The sheets as xlrd sees them.
std::vector<XlsSheet> read_xls(const std::filesystem::path& file);

/// The records of the stream "Workbook" as olefile finds it, each with its header.
std::vector<std::string> read_xls_records(const std::filesystem::path& file);

/// All sheets, one after another, as CSV in the cells' formats, and what `ssconvert` warned about.
ProgramOutput csv_by_ssconvert(const std::filesystem::path& file);
/// The first sheet as CSV in the cells' formats. It takes some seconds.
std::string csv_by_libreoffice(const std::filesystem::path& file);

} // namespace velquist::test
