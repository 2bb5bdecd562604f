/*
 * Cuts a formula into tokens, working on a view that shrinks from the front. `tokenise` skips
 * blanks, lets `take_token` choose a reader by the first character, and works out the token's
 * source from how much the view shrank. Readers must therefore consume exactly their own token.
 */
#include "runtime/expr/lexer.h"

#include "runtime/core/text.h"
#include "runtime/core/unicode.h"
#include "runtime/expr/expression.h"
#include "runtime/expr/quote.h"

namespace velquist::expr {
namespace {

constexpr std::string_view blanks = " \t\r\n";
// The first match wins, so two-character symbols come first; otherwise `<=` would be read as `<`
// and `=`.
constexpr std::string_view symbols[] = {"<=", ">=", "<>", "<", ">", "=", "+",
                                        "-",  "*",  "/",  "^", "(", ")", ","};

bool is_digit(char32_t c) {
    return c >= '0' && c <= '9';
}

/// Ideographs count, so that a caption typed in place of a code is reported whole.
bool is_letter(char32_t c) {
    const bool ideograph = (c >= 0x3400 && c <= 0x9FFF) || c >= 0x20000;
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || ideograph;
}

bool is_word_character(char32_t c) {
    return is_letter(c) || is_digit(c);
}

bool is_number_character(char32_t c) {
    return is_digit(c) || c == '.';
}

std::string_view take_while(std::string_view& rest, bool (*belongs)(char32_t)) {
    const auto start = rest;
    // `rest` follows `ahead` only once a character is accepted, so the first one refused stays
    // unread.
    for (auto ahead = rest; !ahead.empty() && belongs(take_character(ahead));)
        rest = ahead;
    return start.substr(0, start.size() - rest.size());
}

Token take_number(std::string_view& rest) {
    // The whole run of digits and points is taken before parsing, so a bad number is cited entire.
    // A sign is never part of it; the parser treats that as an operator.
    const auto digits = take_while(rest, is_number_character);
    const auto number = Decimal::parse(digits);
    if (number.is_null())
        throw ExpressionError(cited(digits) + "不是有效的数字");
    return {.kind = TokenKind::Literal, .literal = number};
}

Token take_text(std::string_view& rest) {
    auto text = read_quoted(rest);
    if (!text)
        throw ExpressionError("文字缺少结尾的引号");
    return {.kind = TokenKind::Literal, .literal = std::move(*text)};
}

[[noreturn]] void refuse_character(char32_t c) {
    std::string character;
    append_character(character, c);
    // Beyond ASCII, the likely cause is a full-width sign such as `（`.
    const auto* advice = c < 0x80 ? "" : "，请使用半角的数字和符号";
    throw ExpressionError("不能识别的字符" + cited(character) + advice);
}

Token take_token(std::string_view& rest) {
    auto ahead = rest;
    const char32_t first = take_character(ahead);
    if (is_number_character(first))
        return take_number(rest);
    if (first == '\'' || first == '"')
        return take_text(rest);
    if (is_letter(first))
        return {.kind = TokenKind::Word, .spelling = lower(take_while(rest, is_word_character))};
    for (const auto symbol : symbols) {
        if (rest.starts_with(symbol)) {
            rest.remove_prefix(symbol.size());
            return {.kind = TokenKind::Symbol, .spelling = std::string(symbol)};
        }
    }
    refuse_character(first);
}

} // namespace

std::vector<Token> tokenise(std::string_view text) {
    std::vector<Token> tokens;
    while (true) {
        // With only blanks left the search gives `npos`, which `min` turns into the whole length.
        text.remove_prefix(std::min(text.size(), text.find_first_not_of(blanks)));
        if (text.empty())
            break;
        const auto start = text;
        tokens.push_back(take_token(text));
        tokens.back().source = start.substr(0, start.size() - text.size());
    }
    // The closing `End` token lets the parser look at the next token without checking bounds.
    tokens.emplace_back();
    return tokens;
}

std::string cited(std::string_view text) {
    constexpr int longest = 30;
    // A text of 31 characters shows its first 30 and an ellipsis.
    return "“" + left(text, longest) + (length(text) > longest ? "…”" : "”");
}

} // namespace velquist::expr
