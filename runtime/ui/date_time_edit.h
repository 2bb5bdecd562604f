#pragma once

#include "runtime/core/date_time.h"
#include "runtime/ui/control.h"
#include "runtime/ui/geometry.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace velquist {

/// The values are bits and can be combined.
enum class PickerStyle : unsigned {
    ShortDate = 0,
    /// Arrows that step the value, instead of a drop-down calendar.
    UpDown = 0x1,
    /// A check box that clears the date.
    ShowNone = 0x2,
    LongDate = 0x4,
    Time = 0x9,
    RightAlign = 0x20,
};

constexpr PickerStyle operator|(PickerStyle a, PickerStyle b) {
    return static_cast<PickerStyle>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

enum class CalendarPart {
    Background,
    Text,
    TitleBackground,
    TitleText,
    MonthBackground,
    TrailingText
};

/// A widget that edits a date or a time, and starts at the current one. Others may hold it by its
/// handle, which outlives it harmlessly.
class DateTimeEdit {
public:
    /// Both bounds are allowed values; null is no bound.
    struct Range {
        Nullable<DateTime> earliest;
        Nullable<DateTime> latest;
    };

    /// For a control to own.
    static std::unique_ptr<QWidget> make(PickerStyle style);
    /// One that floats in `parent`, which owns it.
    static DateTimeEdit& make_in(QWidget& parent, PickerStyle style, PixelPoint position,
                                 PixelSize size);
    /// `widget` must have come from `make`.
    static DateTimeEdit& of(QWidget& widget);
    /// Null if it is gone, or never was.
    static DateTimeEdit* with_handle(int handle);

    virtual ~DateTimeEdit() = default;

    /// Above 0, and never used again.
    virtual int handle() const = 0;
    /// Hides it, ends its handle, and deletes it if it came from `make_in`.
    virtual void dismiss() = 0;

    virtual Nullable<DateTime> value() const = 0;
    /// Refuses a value outside the range, and null without `PickerStyle::ShowNone`.
    virtual bool set_value(const Nullable<DateTime>& value) = 0;
    virtual Range range() const = 0;
    /// Refuses bounds in the wrong order. The value moves into the range.
    virtual bool set_range(const Range& range) = 0;
    /// Such as "yyyy年M月d日 HH:mm"; empty for that of the style.
    virtual void set_format(std::string_view format) = 0;
    /// Colours are 0x00BBGGRR.
    virtual std::int32_t calendar_colour(CalendarPart part) const = 0;
    virtual void set_calendar_colour(CalendarPart part, std::int32_t colour) = 0;

    /// Runs when the operator picks a day in the calendar or changes the tick.
    virtual void on_picked(Handler handler) = 0;
};

} // namespace velquist
