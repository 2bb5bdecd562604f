#pragma once

#include "runtime/ui/date_time_edit.h"

namespace velquist::finance {

/// Drives one picker widget, which it holds by its handle and does not own. Nothing here throws or
/// shows a message: a setter answers 0 if the picker refuses or there is none.
class nvo_comctl_datetime {
public:
    /// The bits of the answer of `of_get_range`.
    static constexpr int has_lower_bound = 1;
    static constexpr int has_upper_bound = 2;

    /// Creates a picker in `parent`, unless it still has one. Answers the handle.
    int of_create(QWidget& parent, PickerStyle style, PixelPoint position, PixelSize size);
    /// Adopts that picker and destroys the one held so far. A dead handle changes nothing.
    void of_attach(int handle);
    /// Always true.
    bool of_destroy();
    /// -1 without a picker.
    int of_get_handle() const;

    /// Null without a picker, or while it shows no date.
    Nullable<DateTime> of_get_value() const;
    int of_set_value(const Nullable<DateTime>& value);

    /// Null is no bound. Answers -1 without a picker.
    int of_get_range(Nullable<DateTime>& lower, Nullable<DateTime>& upper) const;
    int of_set_range(const Nullable<DateTime>& lower, const Nullable<DateTime>& upper);
    int of_set_format(std::string_view format);

    /// `index` is the number of a `CalendarPart`. Answers -1 for any other, or without a picker.
    std::int32_t of_get_mc_color(int index) const;
    /// Answers the earlier colour; -1 for a bad index.
    std::int32_t of_set_mc_color(int index, std::int32_t colour);

private:
    DateTimeEdit* picker() const { return DateTimeEdit::with_handle(il_hwnd); }

    int il_hwnd = 0;
};

} // namespace velquist::finance
