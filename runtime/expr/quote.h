#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velquist {

/// `text` as a literal of the expression language: in single quotes, with `~` before each `'` and
/// `~`. The one way by which text enters a filter, a search, `modify` or `Evaluate`.
std::string quote(std::string_view text);

/// Reads the literal, in either kind of quote, with which `input` starts, and moves `input` past
/// it. `~t`, `~n` and `~r` are control characters; `~` before anything else yields that character.
/// Nothing, and `input` untouched, when it starts with no quote or the quote is never closed.
std::optional<std::string> read_quoted(std::string_view& input);

} // namespace velquist
