/*
 * Turns picks and Enter into change notices. Each trigger queues a check, which compares the
 * picker's value with the one remembered from the last check.
 */
#include "finance/date_picker/uo_comctl_datetime.h"

#include <QWidget>

namespace velquist::finance {

uo_comctl_datetime::uo_comctl_datetime(Window* window, std::string_view name, PickerStyle style)
    : DatePicker(window, name, DateTimeEdit::make(style)), style_(style) {
    DateTimeEdit& edit = DateTimeEdit::of(widget());
    edit.on_picked([this] { ue_check_later(); });
    inv_picker.of_attach(edit.handle());
    // The starting value counts as already seen, so setting up the control is no change.
    idt_previous = inv_picker.of_get_value();
}

bool uo_comctl_datetime::of_set_datetime(const Nullable<DateTime>& value) {
    return inv_picker.of_set_value(value) != 0;
}

void uo_comctl_datetime::ue_check_now() {
    idt_current = of_get_datetime();
    if (idt_current == idt_previous)
        return;
    if (datetimechanged_)
        datetimechanged_();
    // Moved up only after the handler returns, so that of_get_change() still gives both values
    // inside it.
    idt_previous = idt_current;
}

void uo_comctl_datetime::ue_check_later() {
    post_event([this] { ue_check_now(); });
}

void uo_comctl_datetime::enter_pressed() {
    ue_check_later();
    DatePicker::enter_pressed();
}

} // namespace velquist::finance
