/*
 * Implements the date and time picker as a row with a check box for "no date" and a section-wise
 * edit, with an optional calendar. `PickerWidget` is both the Qt widget and the `DateTimeEdit`
 * interface, and registers itself in `live_edits` so that it can be found by number. Values,
 * ranges and formats all pass through `show_value`, which restores the range before setting the
 * moment. The picked handler runs for clicks on the check box or in the calendar, not for values
 * set from code.
 */
#include "runtime/ui/date_time_edit.h"

#include "runtime/core/clock.h"
#include "runtime/ui/qt_color.h"
#include "runtime/ui/qt_text.h"
#include "runtime/ui/theme.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLineEdit>

#include <array>
#include <map>

namespace velquist {
namespace {

constexpr int first_year = 1753;
constexpr int last_year = 9999;

// Maps handles to pickers without owning them. Each picker enters itself on construction and
// leaves on `dismiss` or destruction. Handles count up from 1 and are not handed out again, so an
// old handle finds nothing instead of another picker.
std::map<int, DateTimeEdit*> live_edits;
int last_handle = 0;

// True if adding `bits` changes nothing: 5 contains 4, since 5 | 4 is 5, but not 2, since 5 | 2 is
// 7.
bool has(PickerStyle style, PickerStyle bits) {
    return (style | bits) == style;
}

/// In UTC only so that no local time is missing or doubled by summer time.
QDateTime to_qt(const DateTime& moment) {
    return {QDate(moment.date.year(), moment.date.month(), moment.date.day()),
            QTime(moment.time.hour(), moment.time.minute(), moment.time.second()), Qt::UTC};
}

DateTime from_qt(QDate date, QTime time) {
    return {{date.year(), date.month(), date.day()}, {time.hour(), time.minute(), time.second()}};
}

const char* format_of(PickerStyle style) {
    // Time is tested first, so it wins over `LongDate` if both are set.
    if (has(style, PickerStyle::Time))
        return "HH:mm:ss";
    return has(style, PickerStyle::LongDate) ? "yyyy年M月d日" : "yyyy/MM/dd";
}

/// A whole date can be typed straight in, with or without its separators.
class SectionEdit final : public QDateTimeEdit {
    void focusInEvent(QFocusEvent* event) override {
        QDateTimeEdit::focusInEvent(event);
        // Arriving by Tab or from code starts at the first section. A mouse click keeps the
        // section that was hit, and Backtab keeps the one Qt chooses.
        if (event->reason() != Qt::MouseFocusReason && event->reason() != Qt::BacktabFocusReason)
            setSelectedSection(sectionAt(0));
    }

    void keyPressEvent(QKeyEvent* event) override {
        // A full section has moved on by itself; its separator would skip the next one.
        const bool is_separator = event->text().size() == 1 && event->text().front().isPunct();
        // In 2024/05 the year is full after its fourth digit and the month is already selected, so
        // the slash is dropped. With nothing selected, the separator goes to Qt as usual.
        if (!is_separator || !lineEdit()->hasSelectedText())
            QDateTimeEdit::keyPressEvent(event);
    }
};

class PickerWidget final : public QWidget, public DateTimeEdit {
public:
    PickerWidget(PickerStyle style, bool floats) : style_(style), floats_(floats) {
        live_edits[handle_] = this;
        auto* box = new QHBoxLayout(this);
        box->setContentsMargins({});
        box->addWidget(&has_date_);
        box->addWidget(&edit_);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        setFocusPolicy(Qt::StrongFocus);
        // Focus given to the picker as a whole lands in the edit, where typing happens.
        setFocusProxy(&edit_);

        has_date_.setChecked(true);
        // The hidden box stays checked, so a picker without `ShowNone` always has a value.
        if (!has(style, PickerStyle::ShowNone))
            has_date_.hide();
        // `toggled` also fires for changes from code, which keeps the edit's enabled state in step
        // with `set_value`; `clicked` fires only for the operator, so only that one runs the
        // handler.
        connect(&has_date_, &QCheckBox::toggled, &edit_, &QWidget::setEnabled);
        connect(&has_date_, &QCheckBox::clicked, [this] { dispatch(picked_); });

        edit_.setTimeSpec(Qt::UTC);
        edit_.setMinimumWidth(has(style, PickerStyle::LongDate) ? 160 : 128);
        if (has(style, PickerStyle::RightAlign))
            edit_.setAlignment(Qt::AlignRight);
        // This must come before `set_format`: Qt returns no calendar widget under a format without
        // a date, and the edit still has its default format here.
        if (!has(style, PickerStyle::UpDown))
            add_calendar();
        set_format("");
        set_value(clock_seam());
    }

    ~PickerWidget() override { live_edits.erase(handle_); }

    int handle() const override { return handle_; }

    void dismiss() override {
        // The handle stops working at once, while a floating picker is deleted only when control
        // is back in the event loop, so one of its own handlers may dismiss it. A picker that does
        // not float is merely hidden, as its owner deletes it. The destructor's second erase finds
        // nothing and does no harm.
        live_edits.erase(handle_);
        hide();
        if (floats_)
            deleteLater();
    }

    Nullable<DateTime> value() const override {
        if (!has_date_.isChecked())
            return null;
        return from_qt(edit_.date(), edit_.time());
    }

    bool set_value(const Nullable<DateTime>& value) override {
        // Null needs `ShowNone`, and a moment must lie within the range, both ends included. A
        // refused value leaves the picker unchanged. Accepting null only clears the check box: the
        // edit keeps its last date, which counts again once the box is ticked.
        if (value.is_null() ? !has(style_, PickerStyle::ShowNone)
                            : *value < earliest() || *value > latest())
            return false;
        has_date_.setChecked(value.has_value());
        if (value.has_value())
            show_value(*value);
        return true;
    }

    Range range() const override { return range_; }

    bool set_range(const Range& range) override {
        if (range.earliest > range.latest)
            return false;
        range_ = range;
        // Showing the same moment again applies the new bounds. Under a format with a date, Qt
        // moves a moment outside them to the nearer end: with a latest day in February, a day in
        // March becomes that latest moment.
        show_value(from_qt(edit_.date(), edit_.time()));
        return true;
    }

    void set_format(std::string_view format) override {
        // The moment is read before the format changes and shown again afterwards, since the
        // change can disturb Qt's range. An empty format restores the one that belongs to the
        // style. The call is qualified because the `to_qt` above hides the one for strings.
        const DateTime shown = from_qt(edit_.date(), edit_.time());
        edit_.setDisplayFormat(format.empty() ? format_of(style_) : velquist::to_qt(format));
        show_value(shown);
    }

    std::int32_t calendar_colour(CalendarPart part) const override {
        // `at` throws for a part beyond the six colours.
        return to_rgb(colours_.at(static_cast<std::size_t>(part)).rgb());
    }

    void set_calendar_colour(CalendarPart part, std::int32_t colour) override {
        colours_.at(static_cast<std::size_t>(part)) = to_qcolor(colour);
        colour_calendar();
    }

    void on_picked(Handler handler) override { picked_ = std::move(handler); }

private:
    // An open end of the range falls back to the start of 1753 or the last second of 9999.
    DateTime earliest() const { return range_.earliest.value_or({{first_year, 1, 1}}); }
    DateTime latest() const { return range_.latest.value_or({{last_year, 12, 31}, {23, 59, 59}}); }

    /// Qt narrows the range to the shown day under a format without a date, so set it each time.
    void show_value(const DateTime& value) {
        edit_.setDateTimeRange(to_qt(earliest()), to_qt(latest()));
        edit_.setDateTime(to_qt(value));
    }

    void add_calendar() {
        edit_.setCalendarPopup(true);
        QCalendarWidget& calendar = *edit_.calendarWidget();
        calendar.setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
        calendar.setMinimumSize(252, 224);
        calendar.setFirstDayOfWeek(Qt::Monday);
        connect(&calendar, &QCalendarWidget::clicked, this, [this] { dispatch(picked_); });
        colour_calendar();
    }

    void colour_calendar() {
        if (!edit_.calendarPopup())
            return;
        // The numbers follow the order of `CalendarPart`.
        QString sheet = "QCalendarWidget QTableView { alternate-background-color: %1; color: %2;"
                        " background-color: %5; border: none; }"
                        "QCalendarWidget QTableView:disabled { color: %6; }"
                        "#qt_calendar_navigationbar { background: %3; }"
                        "QToolButton { padding: 4px; background: %3; color: %4; border: none; }"
                        "QToolButton::menu-indicator { image: none; }"
                        "#qt_calendar_prevmonth { qproperty-icon: none; qproperty-text: '<'; }"
                        "#qt_calendar_nextmonth { qproperty-icon: none; qproperty-text: '>'; }";
        // Each `arg` replaces the lowest marker left, wherever it occurs: the first colour fills
        // `%1`, the sixth `%6`. The array and the markers must therefore keep the same order.
        for (const QColor& colour : colours_)
            sheet = sheet.arg(colour.name());
        edit_.calendarWidget()->setStyleSheet(sheet);
    }

    const int handle_ = ++last_handle;
    const PickerStyle style_;
    const bool floats_;
    Range range_;
    Handler picked_;
    std::array<QColor, 6> colours_{theme::desk,  theme::ink,   theme::accent,
                                   theme::paper, theme::paper, theme::faint_ink};
    // The layout makes these two children of the picker, but they are members: they are destroyed
    // before the `QWidget` base and leave its child list, so Qt does not delete them again.
    QCheckBox has_date_;
    SectionEdit edit_;
};

} // namespace

// The caller owns this picker, so it is marked as not floating and `dismiss` will not delete it.
std::unique_ptr<QWidget> DateTimeEdit::make(PickerStyle style) {
    return std::make_unique<PickerWidget>(style, false);
}

DateTimeEdit& DateTimeEdit::make_in(QWidget& parent, PickerStyle style, PixelPoint position,
                                    PixelSize size) {
    auto* picker = new PickerWidget(style, true);
    // The parent now owns the picker and deletes it unless `dismiss` does so earlier. The position
    // counts from the parent's corner, and `show` is needed because a child added to a visible
    // parent starts hidden.
    picker->setParent(&parent);
    picker->setGeometry(position.x, position.y, size.width, size.height);
    picker->show();
    return *picker;
}

DateTimeEdit& DateTimeEdit::of(QWidget& widget) {
    // `QWidget` and `DateTimeEdit` are unrelated bases, so only a dynamic cast can cross between
    // them; it throws `std::bad_cast` for a widget that is no picker.
    return dynamic_cast<DateTimeEdit&>(widget);
}

DateTimeEdit* DateTimeEdit::with_handle(int handle) {
    const auto found = live_edits.find(handle);
    return found == live_edits.end() ? nullptr : found->second;
}

} // namespace velquist
