/*
 * Writes a text as a quoted literal and reads one back, with `~` as the escape character. `quote`
 * escapes just `'` and `~`; `read_quoted` also accepts double quotes, and moves `input` only once
 * the closing quote is found.
 */
#include "runtime/expr/quote.h"

namespace velquist {
namespace {

char unescaped(char letter) {
    switch (letter) {
    case 't':
        return '\t';
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    default:
        return letter;
    }
}

} // namespace

std::string quote(std::string_view text) {
    std::string literal = "'";
    for (const char c : text) {
        if (c == '\'' || c == '~')
            literal += '~';
        literal += c;
    }
    return literal + '\'';
}

std::optional<std::string> read_quoted(std::string_view& input) {
    if (!input.starts_with('\'') && !input.starts_with('"'))
        return std::nullopt;
    std::string text;
    for (std::size_t at = 1; at < input.size(); ++at) {
        if (input[at] == input.front()) {
            input.remove_prefix(at + 1);
            return text;
        }
        // Stepping past the escaped letter keeps `~'` from ending the literal.
        const bool escape = input[at] == '~' && at + 1 < input.size();
        text += escape ? unescaped(input[++at]) : input[at];
    }
    return std::nullopt;
}

} // namespace velquist
