/*
 * Passes each call on to the widget behind the stored handle. The handle is looked up anew every
 * time and no pointer is kept, so a picker that has gone shows up as a missing one.
 */
#include "finance/date_picker/nvo_comctl_datetime.h"

namespace velquist::finance {
namespace {

constexpr int no_answer = -1;

bool is_calendar_part(int index) {
    // Relies on `TrailingText` being the last part and on the numbers having no gaps, since
    // callers cast the index straight to `CalendarPart`.
    return index >= 0 && index <= static_cast<int>(CalendarPart::TrailingText);
}

} // namespace

int nvo_comctl_datetime::of_create(QWidget& parent, PickerStyle style, PixelPoint position,
                                   PixelSize size) {
    // While a picker is there, the style, position and size passed in are ignored.
    if (!picker())
        il_hwnd = DateTimeEdit::make_in(parent, style, position, size).handle();
    return il_hwnd;
}

void nvo_comctl_datetime::of_attach(int handle) {
    // Attaching the handle already held must stop here, or `of_destroy` would dismiss the very
    // picker that is to be kept.
    if (handle == il_hwnd || !DateTimeEdit::with_handle(handle))
        return;
    of_destroy();
    il_hwnd = handle;
}

bool nvo_comctl_datetime::of_destroy() {
    // `il_hwnd` keeps its number; later calls rely on the lookup no longer finding the dismissed
    // picker.
    if (picker())
        picker()->dismiss();
    return true;
}

int nvo_comctl_datetime::of_get_handle() const {
    return picker() ? il_hwnd : no_answer;
}

Nullable<DateTime> nvo_comctl_datetime::of_get_value() const {
    return picker() ? picker()->value() : null;
}

int nvo_comctl_datetime::of_set_value(const Nullable<DateTime>& value) {
    return picker() && picker()->set_value(value) ? 1 : 0;
}

int nvo_comctl_datetime::of_get_range(Nullable<DateTime>& lower, Nullable<DateTime>& upper) const {
    const auto range = picker() ? picker()->range() : DateTimeEdit::Range{};
    // Both results are written even without a picker, so the caller is not left with old bounds.
    lower = range.earliest;
    upper = range.latest;
    if (!picker())
        return no_answer;
    // A lower bound alone gives 1, an upper one 2, both 3. No bounds give 0, which stays distinct
    // from the -1 for no picker.
    return (lower.has_value() ? has_lower_bound : 0) | (upper.has_value() ? has_upper_bound : 0);
}

int nvo_comctl_datetime::of_set_range(const Nullable<DateTime>& lower,
                                      const Nullable<DateTime>& upper) {
    return picker() && picker()->set_range({lower, upper}) ? 1 : 0;
}

int nvo_comctl_datetime::of_set_format(std::string_view format) {
    if (!picker())
        return 0;
    picker()->set_format(format);
    return 1;
}

std::int32_t nvo_comctl_datetime::of_get_mc_color(int index) const {
    if (!picker() || !is_calendar_part(index))
        return no_answer;
    return picker()->calendar_colour(static_cast<CalendarPart>(index));
}

std::int32_t nvo_comctl_datetime::of_set_mc_color(int index, std::int32_t colour) {
    if (!picker())
        return 0;
    // Read before the write, or the answer would be the new colour. A bad index yields -1 here and
    // then skips the write, whereas a missing picker has already answered 0.
    const std::int32_t earlier = of_get_mc_color(index);
    if (is_calendar_part(index))
        picker()->set_calendar_colour(static_cast<CalendarPart>(index), colour);
    return earlier;
}

} // namespace velquist::finance
