/*
 * Turns a run-time value into bindable content: null stays null, 12.34 at two places becomes 1234,
 * true becomes 1, others text.
 */
#include "runtime/sql/parameter.h"

namespace velquist {

Parameter::Content Parameter::content_of(const Value& value, int places) {
    if (value.is_null())
        return null;
    if (const auto* number = value.get_if<Decimal>())
        return number->to_scaled(places);
    if (const auto* flag = value.get_if<bool>())
        return std::int64_t{*flag};
    return value.to_string();
}

} // namespace velquist
