/*
 * Takes apart the texts in which a store describes its properties and lists. Where an answer has a
 * tab, the constant stands before it and the expression behind it: `of_split_property` keeps both,
 * while `of_evaluate` computes the expression alone, through a `RowExpression` made for that one
 * call.
 */
#include "xls/convert/properties.h"

#include "runtime/core/text.h"
#include "xls/convert/row_values.h"

namespace velquist::xls {
namespace {

std::string_view unquoted(std::string_view text) {
    // A lone quote character is its own front and back; the length check leaves it as it is.
    const bool is_quoted = text.size() > 1 && text.front() == text.back() &&
                           (text.front() == '\'' || text.front() == '"');
    return is_quoted ? text.substr(1, text.size() - 2) : text;
}

} // namespace

Property<std::string> of_split_property(std::string_view answer) {
    if (answer == "!" || answer == "?")
        return {};
    const std::size_t tab = answer.find('\t');
    if (tab == std::string_view::npos)
        return trim(answer);

    const std::string_view constant = answer.substr(0, tab);
    const std::string_view expression = answer.substr(tab + 1);
    // The quotes enclose the whole answer, so the opening one stands before the constant and the
    // closing one behind the expression. Each is removed only if present.
    return {trim(constant.substr(constant.starts_with('"') ? 1 : 0)),
            expression.ends_with('"') ? trim(expression.substr(0, expression.size() - 1))
                                      : std::string(expression)};
}

std::string of_evaluate(const DataStore& rows, std::string_view expression, int row) {
    const std::string trimmed = trim(expression);
    // `bare` is a view into `trimmed`, which therefore has to be a named variable that outlives
    // it.
    std::string_view bare = unquoted(trimmed);
    if (const std::size_t tab = bare.find('\t'); tab != std::string_view::npos)
        bare.remove_prefix(tab + 1);
    return RowExpression(rows, bare).text(row);
}

std::vector<std::string> of_split(std::string_view text, std::string_view delimiter) {
    if (trim(text).empty())
        return {};
    const std::string searched = upper(text);
    const std::string wanted = upper(delimiter);
    std::vector<std::string> parts;
    // Offsets come from the upper-case copy but the parts are cut from `text`, so they keep their
    // own case. "a,,b," gives "a", "" and "b". An empty delimiter yields the whole text as one
    // part.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t found = wanted.empty() ? std::string::npos : searched.find(wanted, start);
        const std::size_t end = std::min(found, text.size());
        parts.emplace_back(text.substr(start, end - start));
        start = end + wanted.size();
    }
    return parts;
}

std::string of_join(std::vector<std::string> parts, std::string_view delimiter) {
    std::erase(parts, "");
    return join(parts, delimiter);
}

} // namespace velquist::xls
