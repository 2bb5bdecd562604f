/*
 * Exercises the date picker both through the text functions f_setdate and f_getdate and through
 * the nvo_comctl_datetime object beneath it. The tests reach the control through picker(), which
 * opens the window w_dates anew with the style asked for. They compare against two moments: the
 * test clock, on 2024-03-07, which a new control shows, and leap_day, which lies before it.
 * Further tests cover what a user does with keys and mouse, the permitted range, and what an
 * object answers once its widget is gone.
 */
#include "contracts/functions.h"
#include "finance/date_picker/date_texts.h"
#include "finance/date_picker/uo_comctl_datetime.h"
#include "tests/support/gui/app_test.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QTest>

namespace velquist::test {
namespace {

using finance::nvo_comctl_datetime;
using finance::uo_comctl_datetime;

constexpr WindowHandle<> w_dates{"w_dates"};
// The time is not midnight, so a style that shows the date alone would be caught if it dropped the
// time from the value.
const DateTime leap_day{{2024, 2, 29}, {13, 45, 30}};

struct Dates final : Window {
    explicit Dates(PickerStyle style)
        : Window({.title = "日期", .size = {401, 301}}),
          uo_1(create_date_picker(this, "uo_1", style)) {
        set_layout(HBox{"日期", *uo_1, Stretch{}});
    }
    // The window owns the control, so a reference obtained from picker() ends when the window
    // closes.
    std::unique_ptr<DatePicker> uo_1;
};

class DatePickers : public AppTest {
protected:
    // The style is a constructor argument, so the window is closed and registered again for each
    // style. A reference from an earlier call must not be used after the next one.
    uo_comctl_datetime& picker(PickerStyle style) {
        close_window(w_dates);
        register_window<Dates>(w_dates, style);
        return open(w_dates).control<uo_comctl_datetime>("uo_1");
    }
};

TEST_F(DatePickers, GiveTheTextOfTheirStyleAndKeepTheWholeValue) {
    const std::pair<PickerStyle, std::string> cases[] = {
        {PickerStyle::ShortDate, "2024/02/29"},
        {PickerStyle::UpDown, "2024/02/29"},
        {PickerStyle::ShowNone, "2024/02/29"},
        {PickerStyle::LongDate, "2024/02/29"},
        {PickerStyle::RightAlign, "2024/02/29"},
        {PickerStyle::Time, "13:45:30"},
        {PickerStyle::UpDown | PickerStyle::ShowNone, ""}};
    // The text depends on the style but the value does not: Time gives "13:45:30" and still keeps
    // the date. The last pair of styles gives an empty text, with the value intact.
    for (const auto& [style, text] : cases) {
        auto& control = picker(style);
        EXPECT_EQ(control.of_get_datetime(), clock);
        EXPECT_TRUE(f_setdate(control, leap_day.to_string()));
        EXPECT_EQ(f_getdate(control), text);
        EXPECT_EQ(control.of_get_datetime(), leap_day);
    }
}

TEST_F(DatePickers, ReadADateATimeOrBoth) {
    // Outer blanks and words after the time are ignored. Two blanks between date and time lose the
    // time, and text that cannot be read gives an empty value, though f_setdate still returns
    // true.
    const std::pair<const char*, DateTime> cases[] = {
        {"  2024/02/29 13:45:30 ", leap_day},      {"2024/02/29 13:45:30 extra", leap_day},
        {"2024/02/29", {leap_day.date}},           {"13:45:30", {{}, leap_day.time}},
        {"2024/02/29  13:45:30", {leap_day.date}}, {"nonsense", {}}};
    auto& control = picker(PickerStyle::ShortDate);
    for (const auto& [text, value] : cases) {
        EXPECT_TRUE(f_setdate(control, text)) << text;
        EXPECT_EQ(control.of_get_datetime(), value) << text;
    }
}

TEST_F(DatePickers, HaveNoDateOnlyWithTheCheckBox) {
    EXPECT_FALSE(f_setdate(picker(PickerStyle::ShortDate), null));

    auto& control = picker(PickerStyle::ShowNone);
    int changes = 0;
    control.on_datetimechanged([&] { ++changes; });
    // Counting starts before this call, so the four steps from here to the space key make three
    // reports between them and end with a date shown again.
    EXPECT_TRUE(f_setdate(control, null));
    EXPECT_EQ(f_getdate(control), "[NONE]");
    control.ue_check_now();
    control.ue_check_now();
    QTest::keyClick(control.widget().findChild<QCheckBox*>(), Qt::Key_Space);
    settle();
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(f_getdate(control), "2024/03/07");
}

TEST_F(DatePickers, ReportAChangeOnceAtEnter) {
    auto& control = picker(PickerStyle::ShortDate);
    Texts changes;
    control.on_datetimechanged([&] {
        const auto [previous, current] = control.of_get_change();
        changes.push_back(previous->date.to_string() + " " + current->date.to_string());
    });
    const auto window = drive(w_dates);
    window.type("2023/12/25");
    EXPECT_EQ(changes, Texts{});
    // Typing alone reports nothing. The first Enter reports the change, and the second finds the
    // value unchanged and adds no report.
    window.type("\n\n");
    EXPECT_EQ(changes, Texts{"2024-03-07 2023-12-25"});

    auto& edit = *control.widget().findChild<QDateTimeEdit*>();
    // Ten pixels from the right edge lies the button that drops the calendar down.
    QTest::mouseClick(&edit, Qt::LeftButton, {}, {edit.width() - 10, edit.height() / 2});
    ASSERT_TRUE(edit.calendarWidget()->isVisible());
    edit.calendarWidget()->grab().save(artifact_path("screens/uo_comctl_datetime.png").c_str());
}

TEST_F(DatePickers, KeepWithinTheirRange) {
    nvo_comctl_datetime& object = picker(PickerStyle::ShortDate).of_get_picker();
    Nullable<DateTime> lower = leap_day;
    Nullable<DateTime> upper;
    // The lower bound of 7 March is later than the upper one of 29 February, so the range is
    // refused with 0. A null leaves that end open.
    EXPECT_EQ(object.of_set_range(clock, leap_day), 0);
    EXPECT_EQ(object.of_set_range(null, leap_day), 1);
    EXPECT_EQ(object.of_get_range(lower, upper), nvo_comctl_datetime::has_upper_bound);
    EXPECT_TRUE(lower.is_null());
    EXPECT_EQ(upper, leap_day);
    // The control opened at 7 March, beyond the new upper bound. Setting that date is refused, and
    // the value stands at the bound.
    EXPECT_EQ(object.of_set_value(clock), 0);
    EXPECT_EQ(object.of_get_value(), leap_day);
    object.of_set_range(null, null);
    EXPECT_EQ(object.of_set_value(clock), 1);
}

TEST_F(DatePickers, DriveOneWidgetAtATimeAndAnswerWithoutOne) {
    auto& control = picker(PickerStyle::ShortDate);
    QWidget& parent = control.window().widget();
    nvo_comctl_datetime object;
    const int first = object.of_create(parent, PickerStyle::LongDate, {10, 10}, {180, 30});
    EXPECT_EQ(object.of_create(parent, PickerStyle::Time, {}, {}), first);
    // The setter returns the colour it replaces; an index it does not accept gives -1.
    EXPECT_EQ(object.of_set_mc_color(2, 0x0000ff), 0xc96325);
    EXPECT_EQ(object.of_get_mc_color(2), 0x0000ff);
    EXPECT_EQ(object.of_set_mc_color(6, 0), -1);
    object.of_attach(-5);
    EXPECT_EQ(object.of_get_handle(), first);

    // Attaching to another widget destroys the one this object had created, so its handle finds
    // nothing. From here both objects drive the same widget, which is why the format shows in the
    // control.
    object.of_attach(control.of_get_picker().of_get_handle());
    EXPECT_EQ(DateTimeEdit::with_handle(first), nullptr);
    EXPECT_EQ(object.of_set_format("yyyy年M月"), 1);
    EXPECT_EQ(control.widget().findChild<QDateTimeEdit*>()->text(), "2024年3月");

    // The widget goes with its window while the object lives on, and each call must then answer
    // without a widget.
    drive(w_dates).close();
    Nullable<DateTime> bound;
    EXPECT_EQ(object.of_get_handle(), -1);
    EXPECT_EQ(object.of_get_range(bound, bound), -1);
    EXPECT_TRUE(object.of_get_value().is_null());
    EXPECT_EQ(object.of_set_value(leap_day), 0);
}

TEST_F(DatePickers, TheirWindowIsCentredWithHalfAPixelDropped) {
    Window& window = picker(PickerStyle::ShortDate).window();
    f_windowcenter(window);
    // The window is 401 by 301 pixels, so centring leaves halves: 482.5 becomes 482 and 233.5
    // becomes 233.
    EXPECT_EQ(window.position(), (PixelPoint{482, 233}));
}

} // namespace
} // namespace velquist::test
