/*
 * Builds the records that tell a workbook its print areas and repeated titles. pack_extern_refs
 * writes a SUPBOOK for the workbook itself and an EXTERNSHEET with one entry for each sheet; the
 * formulas in the NAME records of pack_print_names then point to a sheet through its entry. The
 * two functions share no data, so both must be given the same number of sheets and keep to the
 * same reversed order.
 */
#include "xls/writer/book/print_names.h"

#include "xls/writer/biff/buffers.h"
#include "xls/writer/limits.h"

namespace velquist::xls {
namespace {

constexpr int print_area_name = 6;
constexpr int print_titles_name = 7;

constexpr int area_token = 0x3B;
constexpr int subexpression_token = 0x29;
constexpr int union_token = 0x10;
// One byte of token, two of entry and four limits of two each: 1 + 2 + 8 = 11. It has to match
// what add_area writes.
constexpr int area_size = 11;

constexpr Span all_rows{0, max_rows - 1};
constexpr Span all_columns{0, max_columns - 1};

struct SheetReference {
    std::size_t sheet;
    /// Its place in EXTERNSHEET, which lists the last sheet first.
    std::size_t entry;
};

Blob of_write_supbook(std::size_t sheet_count) {
    constexpr int this_workbook = 0x0401;
    return Record(RecordId::SupBook).u16(sheet_count).u16(this_workbook);
}

Blob of_write_externsheet(std::size_t sheet_count) {
    constexpr int only_supbook = 0;
    Record record(RecordId::ExternSheet);
    record.u16(sheet_count);
    // Three sheets are written as 2, 1, 0, so sheet 0 is entry 2. The test sees the counter before
    // it is decremented, so the loop ends after sheet 0, and no sheets give no entries.
    for (auto sheet = sheet_count; sheet-- > 0;)
        record.u16(only_supbook).u16(sheet).u16(sheet);
    return of_add_continue(record);
}

/// A NAME record up to its formula.
Record begin_name(SheetReference reference, int name, int formula_size) {
    constexpr int built_in = 0x0020;
    constexpr int no_shortcut = 0;
    constexpr int name_length = 1;
    constexpr int no_help_texts = 0;
    constexpr int narrow_characters = 0;
    Record record(RecordId::Name);
    // The size stands ahead of the formula, so a caller works it out first and then appends
    // exactly that many bytes.
    record.u16(built_in).u8(no_shortcut).u8(name_length).u16(formula_size);
    record.u16(reference.sheet).u16(reference.sheet + 1).u32(no_help_texts);
    record.u8(narrow_characters).u8(name);
    return record;
}

void add_area(Record& record, SheetReference reference, Span rows, Span columns) {
    record.u8(area_token).u16(reference.entry);
    record.u16(rows.first).u16(rows.last).u16(columns.first).u16(columns.last);
}

Blob of_write_name_one_area(SheetReference reference, int name, Span rows, Span columns) {
    auto record = begin_name(reference, name, area_size);
    add_area(record, reference, rows, columns);
    return record;
}

Blob of_write_name_two_areas(SheetReference reference, int name, Span rows, Span columns) {
    // Two areas and the union token: 2 * 11 + 1 = 23. The subexpression token and its size field
    // add 3, which makes a formula of 26 bytes.
    constexpr int union_size = 2 * area_size + 1;
    auto record = begin_name(reference, name, 3 + union_size);
    record.u8(subexpression_token).u16(union_size);
    add_area(record, reference, all_rows, columns);
    add_area(record, reference, rows, all_columns);
    return record.u8(union_token);
}

} // namespace

Blob pack_extern_refs(std::size_t sheet_count) {
    return of_write_supbook(sheet_count) + of_write_externsheet(sheet_count);
}

Blob pack_print_names(const std::vector<PrintRanges>& sheets) {
    Blob areas;
    Blob titles;
    for (std::size_t sheet = 0; sheet < sheets.size(); ++sheet) {
        const SheetReference reference{.sheet = sheet, .entry = sheets.size() - 1 - sheet};
        const auto& [area, rows, columns] = sheets[sheet];
        if (area.has_value())
            areas += of_write_name_one_area(reference, print_area_name, area->rows, area->columns);
        // Only two ranges need a union. With one alone the missing side widens to the whole sheet,
        // so title rows without columns run across all columns.
        if (rows.has_value() && columns.has_value())
            titles += of_write_name_two_areas(reference, print_titles_name, *rows, *columns);
        else if (rows.has_value() || columns.has_value())
            titles += of_write_name_one_area(reference, print_titles_name, rows.value_or(all_rows),
                                             columns.value_or(all_columns));
    }
    return areas + titles;
}

} // namespace velquist::xls
