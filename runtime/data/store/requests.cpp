/*
 * Cuts the request strings of `describe` and `modify` apart from the front: each helper takes what
 * it recognises off `rest` and leaves the remainder to the next. `parse_evaluate` first decides
 * whether the request is an expression or a property path, while `parse_assignments` repeats path,
 * equals sign and setting until nothing is left. Text that does not fit ends in `refuse`, which
 * throws.
 */
#include "runtime/data/store/requests.h"

#include "runtime/core/text.h"
#include "runtime/expr/quote.h"

#include <algorithm>

namespace velquist::data {
namespace {

constexpr std::string_view blanks = " \t\r\n";

/// Takes the first `count` bytes off `rest`, or all that it has.
std::string_view take(std::string_view& rest, std::size_t count) {
    // `substr` cuts an overlong count down to the length, so callers can pass the `npos` of a
    // failed search and get everything.
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(taken.size());
    return taken;
}

void skip_blanks(std::string_view& rest) {
    take(rest, rest.find_first_not_of(blanks));
}

[[noreturn]] void refuse(std::string_view text) {
    throw RuntimeError("语法错误: " + std::string(text));
}

/// Where "~t" starts a literal's expression. A real tab does not: `quote` passes those through
/// from the operator's text, which must never be evaluated.
std::size_t expression_mark(std::string_view literal) {
    // Steps over pairs, so an escaped tilde hides what follows it: in "~~t" the search resumes at
    // the "t" and finds no mark.
    for (std::size_t at = literal.find('~'); at != literal.npos; at = literal.find('~', at + 2)) {
        if (literal.substr(at, 2) == "~t")
            return at;
    }
    return literal.npos;
}

Setting take_setting(std::string_view& rest) {
    const std::string_view start = rest;
    if (!rest.starts_with('\'') && !rest.starts_with('"'))
        return {std::string(take(rest, rest.find_first_of(blanks)))};

    const std::optional<std::string> text = read_quoted(rest);
    if (!text)
        refuse(start);
    // The mark is sought in the raw literal, because once decoded "~t" looks like a real tab.
    const std::string_view literal = start.substr(0, start.size() - rest.size());
    const std::size_t mark = expression_mark(literal);
    if (mark == literal.npos)
        return {*text};

    // The constant is decoded by itself to learn its decoded length. For '0~tif(a, 1, 0)' this
    // reads '0', so the value is "0" and the expression starts at 0 + 1 + 1 = 2 less one, at place
    // 2 of the decoded text.
    const std::string closed_early = std::string(literal.substr(0, mark)) + literal.front();
    std::string_view constant = closed_early;
    std::string value = read_quoted(constant).value_or("");
    std::string expression = text->substr(value.size() + 1);
    return {std::move(value), std::move(expression)};
}

} // namespace

std::optional<EvaluateRequest> parse_evaluate(std::string_view request) {
    std::string_view rest = request;
    if (normal_path(take(rest, rest.find_first_of("'\""))) != "evaluate(")
        return std::nullopt;

    std::optional<std::string> expression = read_quoted(rest);
    // For "Evaluate('a', 3)" the tail is ",3)" and the row "3".
    const std::string tail = normal_path(rest);
    if (!expression || !tail.starts_with(',') || !tail.ends_with(')'))
        refuse(request);
    const std::string row = tail.substr(1, tail.size() - 2);
    if (!is_digits(row))
        refuse(request);
    return EvaluateRequest{std::move(*expression), to_long(row)};
}

std::vector<Assignment> parse_assignments(std::string_view assignments) {
    std::vector<Assignment> parsed;
    std::string_view rest = assignments;
    for (skip_blanks(rest); !rest.empty(); skip_blanks(rest)) {
        // Without an equals sign this takes all of `rest`, and the check below then refuses.
        std::string path = normal_path(take(rest, rest.find('=')));
        if (take(rest, 1) != "=")
            refuse(assignments);
        skip_blanks(rest);
        parsed.push_back({std::move(path), take_setting(rest)});
    }
    return parsed;
}

} // namespace velquist::data
