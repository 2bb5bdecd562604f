/*
 * Drives the notice window and the clock window through a real Qt application and checks what they
 * show and when. The notice tests read the same wording from three controls. The export test
 * records events from two replaced functions, one called during the work and one called for the
 * message, and compares the whole sequence.
 */
#include "runtime/data/table.h"
#include "runtime/platform/locale.h"
#include "runtime/ui/data_window.h"
#include "runtime/ui/notice.h"
#include "tests/support/full_disk.h"
#include "tests/support/gui/app_test.h"
#include "xls/convert/converter.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace velquist::test {
namespace {

class Notices : public AppTest {
protected:
    // The wording appears once as a static text and twice inside the DataWindow, so a test expects
    // three equal texts.
    Texts wordings() const {
        const auto& plate = notice.control<DataWindow>("dw_1");
        return {notice.text("st_1"), plate.describe("st_text1.text"),
                plate.describe("st_text.text")};
    }

    const WindowDriver notice = drive(windows::w_tipsabc);
};

/// Notes whether a widget of the notice window has been painted.
class PaintWatcher : public QObject {
public:
    // A filter on the application object sees the events of all widgets, so the watcher needs no
    // pointer to the notice, which does not exist yet.
    PaintWatcher() { qApp->installEventFilter(this); }

    bool has_painted = false;

private:
    // The check for a widget makes the cast valid, and window() lets the painting of any child
    // count for the notice. Returning false passes the event on; true would swallow it and leave
    // the widgets unpainted.
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() == QEvent::Paint && target->isWidgetType())
            has_painted |= static_cast<QWidget*>(target)->window()->objectName() == "w_tipsabc";
        return false;
    }
};

// An empty parameter leaves the window's own wording. The quote and the ~t must arrive as the
// characters they are, in the DataWindow's texts too.
TEST_F(Notices, TheNoticeShowsItsParameterOrElseItsOwnWords) {
    for (const auto& [parameter, shown] :
         {std::pair{"", "正在处理,请稍候....."}, {"it's ~t", "it's ~t"}}) {
        const Notice open(windows::w_tipsabc, parameter);
        EXPECT_EQ(wordings(), Texts(3, shown));
    }
    const Notice open(windows::w_tipsabc, "正在生成Excel文件,请稍候.....");
    notice.screenshot();
}

// Being open is not enough: a window is painted only when its events are processed, so without
// that it would stay empty during the work. Exact comparison also proves that the message comes
// once, after both the notice and the hourglass are gone. The blanks around the window name must
// not keep it from being found.
TEST_F(Notices, AnExportPaintsItsNoticeAndTakesItDownBeforeTellingOfAFailure) {
    const PaintWatcher watcher;
    Texts events;
    const auto note = [&](const std::string& moment) {
        const bool is_busy = QApplication::overrideCursor() != nullptr;
        events.push_back(moment + (notice.is_open() && watcher.has_painted ? " notice" : "") +
                         (is_busy ? " hourglass" : ""));
    };
    // The locale is consulted in the midst of the work.
    const auto at_work = user_currency.replace([&] { return note("work"), Currency(); });
    const auto telling =
        message_box_seam.replace([&](const MessageBox&) { return note("message"), 1; });

    DataStore source(make_table({.columns = {text_column("empname", "姓名")}}));
    xls::n_cst_vo2dezer converter;
    converter.of_set_progress_window(" w_tipsabc ", "请稍候");
    const TemporaryFolder folder;
    const FullDisk full(1'000);
    EXPECT_EQ(converter.of_export(source, folder.path() / "a.xls"), -1);
    EXPECT_EQ(events, (Texts{"work notice hourglass", "message"}));
}

// qWaitFor keeps the event loop running so that the window can update itself. The second time
// shows that it goes on updating after the first.
TEST_F(Notices, TheClockKeepsTime) {
    const WindowDriver timer = open(windows::w_timer);
    for (const Time time : {Time(9, 30, 1), Time(9, 30, 2)}) {
        clock.time = time;
        EXPECT_TRUE(QTest::qWaitFor([&] { return timer.text("st_1") == time.to_string(); }));
    }
    timer.screenshot();
}

} // namespace
} // namespace velquist::test
