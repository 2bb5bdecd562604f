/*
 * Turns a picker's value into text by its style, and text back into a value.
 */
#include "finance/date_picker/date_texts.h"

#include "finance/date_picker/uo_comctl_datetime.h"
#include "runtime/core/text.h"

namespace velquist::finance {

std::string f_getdate(const DatePicker& picker) {
    const Nullable<DateTime> value = picker.of_get_datetime();
    if (value.is_null())
        return "[NONE]";
    // The style is known only to the concrete class; the cast throws `std::bad_cast` for another
    // kind of picker.
    switch (dynamic_cast<const uo_comctl_datetime&>(picker).style()) {
    case PickerStyle::ShortDate:
    case PickerStyle::UpDown:
    case PickerStyle::ShowNone:
    case PickerStyle::LongDate:
    case PickerStyle::RightAlign:
        return replace_all(value->date.to_string(), "-", "/");
    case PickerStyle::Time:
        return value->time.to_string();
    }
    // Reached when the style matches none of the single values above.
    return "";
}

bool f_setdate(DatePicker& picker, const Nullable<std::string>& text) {
    if (text.is_null())
        return picker.of_set_datetime(null);
    std::string rest = trim(*text);
    const std::string first = f_get_token(rest, ' ');
    // A lone word may be either.
    const std::string second = rest.empty() ? first : f_get_token(rest, ' ');
    // "08:30:00" alone is tried as both parts: it fails as a date, which becomes 1900-01-01, and
    // holds as the time.
    return picker.of_set_datetime(
        DateTime{Date::parse(first).value_or({}), Time::parse(second).value_or({})});
}

std::string f_get_token(std::string& source, char separator) {
    std::string token = source.substr(0, source.find(separator));
    // The extra 1 removes the separator: "a b c" gives "a" and leaves "b c". Without a separator
    // the count runs one past the end, which `erase` clips, so `source` ends up empty.
    source.erase(0, token.size() + 1);
    return token;
}

} // namespace velquist::finance
