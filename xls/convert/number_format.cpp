/*
 * Turns display formats and currencies into the number-format codes that a spreadsheet cell takes.
 * `of_map_format` first drops a format meant for text, then settles the constant, and last fills
 * in the placeholders of constant and expression alike. The pattern for money comes in as an
 * argument, in the form that `of_get_currency_format` builds.
 */
#include "xls/convert/number_format.h"

#include "runtime/core/text.h"

#include <cctype>
#include <utility>

namespace velquist::xls {
namespace {

constexpr std::string_view date_format = "dd.mm.yyyy";
constexpr std::string_view time_format = "hh:mm";

std::string_view general_format(CellKind coltype) {
    switch (coltype) {
    case CellKind::Date:
        return date_format;
    case CellKind::DateTime:
        return "dd.mm.yyyy hh:mm";
    case CellKind::Time:
        return time_format;
    default:
        return "General";
    }
}

/// The spreadsheet would read the letters of a symbol such as "kr." as codes.
std::string as_literal(std::string_view symbol) {
    // "kr." becomes "\k\r\.", one backslash for each letter or dot. The cast is needed because
    // `std::isalpha` is undefined for a negative `char`.
    std::string literal;
    for (const char byte : symbol) {
        if (byte == '.' || std::isalpha(static_cast<unsigned char>(byte)))
            literal += '\\';
        literal += byte;
    }
    return literal;
}

/// `placeholder` is in lower case and matches in any.
void of_replace_all(std::string& text, std::string_view placeholder, std::string_view replacement) {
    // Searching resumes behind the inserted text, so a replacement that contains its own
    // placeholder cannot loop forever. Offsets found in the lowered copy are used on `text`
    // itself, which relies on `lower` keeping every byte in its place.
    for (std::size_t at = lower(text).find(placeholder); at != std::string::npos;
         at = lower(text).find(placeholder, at + replacement.size()))
        text.replace(at, placeholder.size(), replacement);
}

bool is_for_text(const Property<std::string>& format) {
    return (format.value + format.expression).find('@') != std::string::npos;
}

} // namespace

std::string of_get_currency_format(const Currency& currency) {
    const std::string whole = as_literal(currency.symbol) + "#,##0";
    // For "kr." and 3 digits the result is "\k\r\.#,##0.000"; without digits the point is left out
    // too.
    return currency.digits < 1 ? whole : whole + "." + zero_padded(0, currency.digits);
}

Property<std::string> of_map_format(Property<std::string> format, CellKind coltype,
                                    std::string_view currency_format) {
    // An "@" in either half discards both, or the expression could bring the text format back.
    if (is_for_text(format))
        format = {};
    // Only the constant's quotes are the format's; those of the expression delimit its texts.
    format.value = replace_all(trim(format.value), "'", "\"");
    // Stands after the reset and the trimming, so that a discarded or blank format also ends here.
    // The loop below then turns "[general]" into the format for `coltype`.
    if (format.value.empty() || format.value == "!" || format.value == "?")
        format.value = "[general]";

    const std::pair<std::string_view, std::string_view> placeholders[] = {
        {"[general]", general_format(coltype)},
        {"[currency]", currency_format},
        {"[shortdate]", date_format},
        {"[date]", date_format},
        {"[time]", time_format},
    };
    for (const auto& [placeholder, replacement] : placeholders) {
        of_replace_all(format.value, placeholder, replacement);
        of_replace_all(format.expression, placeholder, replacement);
    }
    return format;
}

} // namespace velquist::xls
