/*
 * Adds worksheets to a workbook under names that are checked first. The UTF-8 variant converts its
 * name and passes it on to the UTF-16 one, which checks length and characters, fills in a blank
 * name and compares the result with the sheets already there. A refused name gives a null pointer
 * and leaves the list of sheets as it was.
 */
#include "runtime/core/unicode.h"
#include "xls/writer/workbook.h"

#include <algorithm>
#include <locale>

namespace velquist::xls {
namespace {

constexpr std::size_t max_name_units = 31;
constexpr std::string_view sheet_prefix = "Sheet";

/// These characters have a meaning in a reference to a sheet.
bool is_valid_name(std::u16string_view name) {
    return name.find_first_of(u":*?/\\[]") == std::u16string_view::npos &&
           !name.starts_with(u'\'') && !name.ends_with(u'\'');
}

/// Applications ignore the case of all letters here, not only that of ASCII.
bool is_same_name(std::u16string_view a, std::u16string_view b) {
    // Built once, on the first call; std::locale throws if the system does not have this locale.
    static const std::locale unicode("C.UTF-8");
    const auto folded = [](char16_t unit) { return std::toupper<wchar_t>(unit, unicode); };
    return std::ranges::equal(a, b, {}, folded, folded);
}

n_xls_worksheet* refuse_name(std::string reason) {
    refuse(std::move(reason));
    return nullptr;
}

} // namespace

n_xls_worksheet* n_xls_workbook::of_add_worksheet_named(std::string_view name) {
    return of_add_worksheet_utf16(to_utf16(name));
}

n_xls_worksheet* n_xls_workbook::of_add_worksheet_utf16(std::u16string_view name) {
    if (name.size() > max_name_units)
        return refuse_name("Length of Worksheet name must be less then 31 symbols");
    if (!is_valid_name(name))
        return refuse_name("Invalid worksheet name");

    const auto index = static_cast<int>(iuo_sheets.size());
    const bool is_blank = name.find_first_not_of(u' ') == std::u16string_view::npos;
    // An empty name counts as blank too. The generated name passes through the duplicate check
    // like any other: if the only sheet so far is called "sheet2", a blank name becomes "Sheet2"
    // and is refused.
    auto chosen = is_blank ? to_utf16(std::string(sheet_prefix) + std::to_string(index + 1))
                           : std::u16string(name);
    for (const auto& sheet : iuo_sheets)
        if (is_same_name(sheet->of_get_sheet_name_utf16(), chosen))
            return refuse_name("Duplicate worksheet name");

    // The sheet lives on the heap, so the pointer given out stays valid when the list grows.
    iuo_sheets.push_back(std::make_unique<n_xls_worksheet>(*this, std::move(chosen), index));
    return iuo_sheets.back().get();
}

} // namespace velquist::xls
