#pragma once

#include "runtime/core/date_time.h"
#include "runtime/ui/date_time_edit.h"
#include "runtime/ui/global_function.h"

#include <memory>
#include <string>

/// The date picker that finance offers to all windows. A layout mentions it as `*uo_1`:
///
///     std::unique_ptr<DatePicker> uo_1 = create_date_picker(this, "uo_1", PickerStyle::ShortDate);
namespace velquist {

/// It starts at the current date and time.
class DatePicker : public Control {
public:
    /// Null while it shows no date, which only `PickerStyle::ShowNone` allows.
    virtual Nullable<DateTime> of_get_datetime() const = 0;
    /// False if the picker refuses the value and keeps its own.
    virtual bool of_set_datetime(const Nullable<DateTime>& value) = 0;

protected:
    using Control::Control;
};

inline constinit GlobalFunction<std::unique_ptr<DatePicker>(Window*, std::string_view name,
                                                            PickerStyle)>
    create_date_picker{"uo_comctl_datetime"};

/// "2024/02/29", which `Date::parse` reads; "13:45:30" for the time style; "[NONE]" for no date.
inline constinit GlobalFunction<std::string(const DatePicker&)> f_getdate{"f_getdate"};

/// Takes a date, a time, or both with a blank between. False if the picker refuses the value.
inline constinit GlobalFunction<bool(DatePicker&, const Nullable<std::string>& text)> f_setdate{
    "f_setdate"};

} // namespace velquist
