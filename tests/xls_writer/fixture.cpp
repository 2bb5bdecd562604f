/*
 * Fills a workbook through cell helpers, then closes it as soon as a test asks what was stored and
 * hands the records back as hex text. bodies() pulls records(), which pulls file(), which opens
 * the workbook if needed and closes it, so cells have to be put before the first of these calls.
 */
#include "tests/xls_writer/fixture.h"

#include "runtime/core/text.h"

namespace velquist::xls {

std::string hex(std::string_view bytes) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string text;
    for (const unsigned char byte : bytes)
        text += {digits[byte / 16], digits[byte % 16], ' '};
    return trim(text);
}

RecordId id_of(const Blob& record) {
    // The low byte comes first, so E0 00 gives 0x00E0. Without its cast, a signed char of E0 would
    // extend to a negative number.
    return static_cast<RecordId>(static_cast<unsigned char>(record[0]) | record[1] << 8);
}

void WorkbookTest::open() {
    if (!std::exchange(is_open_, true)) {
        EXPECT_EQ(workbook.of_open_file(file_), 1);
    }
}

n_xls_cell& WorkbookTest::put(int row, int column, std::string value, CellKind kind) {
    auto& cell = sheet.of_get_cell(row, column);
    cell.is_value = std::move(value);
    cell.is_kind = kind;
    return cell;
}

n_xls_cell& WorkbookTest::merge(int row, int column, int last_row, int last_column,
                                std::string text) {
    auto& cell = put(row, column, std::move(text));
    cell.iui_last_row = last_row;
    cell.iui_last_col = last_column;
    sheet.of_merge_range(row, column, last_row, last_column);
    return cell;
}

const std::filesystem::path& WorkbookTest::file() {
    open();
    EXPECT_EQ(workbook.of_close_file(), 1);
    return file_;
}

const std::vector<Blob>& WorkbookTest::records() {
    // Emptiness marks the cache as unfilled; once it is filled, later changes to the workbook do
    // not show.
    if (records_.empty())
        records_ = read_xls_records(file());
    return records_;
}

Texts WorkbookTest::bodies(RecordId id) {
    Texts found;
    for (const auto& record : records())
        if (id_of(record) == id)
            found.push_back(hex(record.substr(record_header_size)));
    return found;
}

} // namespace velquist::xls
