#pragma once

#include "runtime/core/value.h"

#include <string>
#include <string_view>
#include <vector>

namespace velquist::expr {

enum class TokenKind { Literal, Word, Symbol, End };

struct Token {
    TokenKind kind = TokenKind::End;
    /// The token as it stands in the text that was read, which must outlive it.
    std::string_view source;
    /// A word in lower case, or a symbol.
    std::string spelling;
    Value literal;
};

/// The tokens of `text`, ending in one of kind `End`. Throws `ExpressionError`.
std::vector<Token> tokenise(std::string_view text);

/// `text` in Chinese quotation marks, for an error's reason.
std::string cited(std::string_view text);

} // namespace velquist::expr
