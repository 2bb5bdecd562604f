#pragma once

#include "runtime/core/value.h"

#include <memory>
#include <string>
#include <string_view>

namespace velquist {

/// How a value is shown in a cell or on paper: parsed once, applied to any number of values.
/// Copies are cheap. Every text is a valid format; what is not a placeholder is shown as it stands.
///
///     numbers  0 # . , %           #,##0.00   0.0%   ¥#,##0.00;(¥#,##0.00)   [currency]
///     dates    yyyy yy mm m dd d   yyyy年mm月dd日   [date] [shortdate] [longdate]
///     times    hh h mm m ss s      hh:mm:ss   [time]   (m after h or before s is the minute)
///     text     @                   @@@-@@@@
///
/// Sections are separated by `;`: positive, negative, zero and null for numbers; value and null
/// for the rest. Without its own section null shows as nothing. Quotes and `\` protect literal
/// text, colours such as `[red]` are ignored, and `[general]` or an empty format give the value's
/// default text. Numbers round half away from zero, and never show as "-0.00".
class DisplayFormat {
public:
    DisplayFormat() = default;
    explicit DisplayFormat(std::string_view format);

    std::string apply(const Value& value) const;

private:
    struct Sections;
    std::shared_ptr<const Sections> sections_;
};

} // namespace velquist
