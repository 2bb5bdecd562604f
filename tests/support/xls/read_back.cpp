/*
 * Turns what outside readers say about an .xls file into structs, raw records or CSV text. For
 * cells and layout a Python script prints one tab-separated line per fact; Fields takes a line
 * apart from left to right, and read_xls collects formats and sheets as they come. The order of
 * the lines matters: a format has to come before whatever refers to it by index, and a sheet
 * before the facts about it.
 */
#include "tests/support/xls/read_back.h"

#include "runtime/core/text.h"
#include "runtime/platform/files.h"
#include "tests/support/folders.h"

#include <charconv>
#include <ostream>

namespace velquist::test {
namespace {

namespace fs = std::filesystem;

std::string run_reader(const std::string& what, const fs::path& file) {
    // Debian's own interpreter is the one that sees the packaged readers.
    return run_program(
               {"/usr/bin/python3", source_path("tests/support/xls/read_xls.py"), what, file})
        .out;
}

/// One line of the reader's output, taken field by field.
class Fields {
public:
    explicit Fields(const std::string& line) : fields_(split(line, '\t')) {}

    // Each call moves on by one field, so the order of the calls is the layout of the line. A line
    // that is too short throws from at().
    const std::string& word() { return fields_.at(next_++); }
    int integer() { return std::stoi(word()); }
    bool flag() { return integer() != 0; }
    double number() { return std::stod(word()); }
    // Braces, unlike parentheses, fix evaluation from left to right, so the style is read before
    // the colour. The larger initializers below rely on the same rule.
    XlsBorder border() { return {integer(), integer()}; }
    XlsRange range() { return {integer(), integer(), integer(), integer()}; }

    // Text comes as two hex digits a byte, so a tab or newline in it cannot break up the line:
    // e5b7a5 gives the three UTF-8 bytes of 工.
    std::string text() {
        const auto& hex = word();
        std::string bytes;
        for (std::size_t i = 0; i < hex.size(); i += 2) {
            unsigned char byte = 0;
            std::from_chars(&hex[i], &hex[i + 2], byte, 16);
            bytes += static_cast<char>(byte);
        }
        return bytes;
    }

private:
    std::vector<std::string> fields_;
    std::size_t next_ = 0;
};

XlsFormat take_format(Fields& fields) {
    return {.font = fields.text(),
            .points = fields.integer(),
            .weight = fields.integer(),
            .italic = fields.flag(),
            .underline = fields.integer(),
            .color = fields.integer(),
            .number_format = fields.text(),
            .h_align = fields.integer(),
            .v_align = fields.integer(),
            .wrap = fields.flag(),
            .fill = fields.integer(),
            .locked = fields.flag(),
            .left = fields.border(),
            .right = fields.border(),
            .top = fields.border(),
            .bottom = fields.border()};
}

// A kind that no earlier branch knows is taken for a range, and goes to the print titles unless it
// is Print_Area.
void add_fact(XlsSheet& sheet, const std::string& kind, Fields& fields,
              const std::vector<XlsFormat>& formats) {
    if (kind == "cell") {
        const std::pair position{fields.integer(), fields.integer()};
        sheet.cells[position] = {.type = static_cast<XlsType>(fields.integer()),
                                 .text = fields.text(),
                                 .number = fields.number(),
                                 .format = formats.at(fields.integer())};
    } else if (kind == "column" || kind == "row") {
        auto& line = (kind == "row" ? sheet.rows : sheet.columns)[fields.integer()];
        line = {.size = fields.number(),
                .hidden = fields.flag(),
                .format = formats.at(fields.integer())};
    } else if (kind == "merge") {
        sheet.merges.push_back(fields.range());
    } else if (kind == "break") {
        sheet.page_starts.push_back(fields.integer());
    } else {
        (kind == "Print_Area" ? sheet.print_area : sheet.print_titles).push_back(fields.range());
    }
}

} // namespace

void PrintTo(const XlsRange& range, std::ostream* out) {
    *out << 'R' << range.first_row << 'C' << range.first_column << ":R" << range.last_row << 'C'
         << range.last_column;
}

// Looks the cell up without adding it, as operator[] would. A missing one gives a shared cell of
// type Absent.
const XlsCell& XlsSheet::at(int row, int column) const {
    static const XlsCell absent;
    const auto found = cells.find({row, column});
    return found != cells.end() ? found->second : absent;
}

std::vector<XlsSheet> read_xls(const fs::path& file) {
    std::vector<XlsFormat> formats;
    std::vector<XlsSheet> sheets;
    for (const auto& line : split(trim(run_reader("content", file)), '\n')) {
        Fields fields(line);
        const auto& kind = fields.word();
        if (kind == "format")
            formats.push_back(take_format(fields));
        else if (kind == "sheet")
            sheets.push_back({.name = fields.text(),
                              .row_count = fields.integer(),
                              .column_count = fields.integer(),
                              .frozen_rows = fields.integer(),
                              .frozen_columns = fields.integer()});
        else
            add_fact(sheets.back(), kind, fields, formats);
    }
    return sheets;
}

std::vector<std::string> read_xls_records(const fs::path& file) {
    const auto stream = run_reader("stream", file);
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(stream.at(at)); };
    std::vector<std::string> records;
    // A record is a four-byte header, whose last two bytes give the length of the body, low byte
    // first, and then the body: 10 00 there makes 4 + 16 = 20 bytes. A header cut short throws
    // from at().
    for (std::size_t start = 0; start < stream.size(); start += records.back().size())
        records.push_back(stream.substr(start, 4 + byte(start + 2) + 256 * byte(start + 3)));
    return records;
}

ProgramOutput csv_by_ssconvert(const fs::path& file) {
    return run_program(
        {"env", "GSETTINGS_BACKEND=memory", "ssconvert", "--export-type=Gnumeric_stf:stf_assistant",
         "--export-options=format=preserve quoting-on-whitespace=false", file, "fd://1"});
}

std::string csv_by_libreoffice(const fs::path& file) {
    // A profile of its own lets several run side by side.
    const TemporaryFolder folder;
    run_program({"soffice", "-env:UserInstallation=file://" + (folder.path() / "profile").string(),
                 "--headless", "--infilter=MS Excel 97", "--convert-to",
                 "csv:Text - txt - csv (StarCalc):44,34,76", "--outdir", folder.path(), file});
    // The converter names its result after the input, so book.xls is read back as book.csv.
    return read_file(folder.path() / file.filename().replace_extension("csv"));
}

} // namespace velquist::test
