#pragma once

#include "contracts/date_picker.h"
#include "finance/date_picker/nvo_comctl_datetime.h"

namespace velquist::finance {

/// The date picker control. It looks for a change of its value after Enter and after a pick with
/// the mouse, not at every key.
class uo_comctl_datetime final : public DatePicker {
public:
    struct Change {
        Nullable<DateTime> previous;
        Nullable<DateTime> current;
    };

    uo_comctl_datetime(Window* window, std::string_view name, PickerStyle style);

    PickerStyle style() const { return style_; }
    nvo_comctl_datetime& of_get_picker() { return inv_picker; }
    Nullable<DateTime> of_get_datetime() const override { return inv_picker.of_get_value(); }
    bool of_set_datetime(const Nullable<DateTime>& value) override;

    /// Runs when a check finds another value than the last check did, or no date at either.
    void on_datetimechanged(Handler handler) { datetimechanged_ = std::move(handler); }
    /// The two values differ only while that handler runs.
    Change of_get_change() const { return {idt_previous, idt_current}; }
    void ue_check_now();
    void ue_check_later();

    void enter_pressed() override;

private:
    PickerStyle style_;
    Handler datetimechanged_;
    nvo_comctl_datetime inv_picker;
    Nullable<DateTime> idt_previous;
    Nullable<DateTime> idt_current;
};

} // namespace velquist::finance
