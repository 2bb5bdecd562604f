/*
 * Works sample windows as an operator would and checks the order in which things happen. Sample
 * writes its events into a list that outlives it, and events() hands that list over and empties
 * it, so an expectation covers what came since the last call. Answers are laid down before the
 * step that raises the question, and input for a modal window or box is put on a timer, since
 * opening one blocks.
 */
#include "runtime/ui/controls.h"
#include "runtime/ui/gui.h"
#include "runtime/ui/questions.h"
#include "tests/support/folders.h"
#include "tests/support/gui/gui_test.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

namespace velquist::test {
namespace {

constexpr WindowHandle<> w_sample{"w_sample"};
constexpr WindowHandle<> w_question{"w_question"};

/// Has one of every plain control, and writes its events into a journal.
struct Sample final : Window {
    Sample(Texts* journal, WindowKind kind) : Window({"样例", kind}), journal(*journal) {
        set_layout(VBox{
            tab_1.with({{"tabpage_1", "职工",
                         gb_1.around(Form{{"姓名", sle_1},
                                          {"年份", HBox{em_1, "部门", ddlb_1, Stretch{}}},
                                          {"", cbx_1}})},
                        {"tabpage_2", "其他", sle_2}}),
            HBox{st_1, cb_1, cb_2},
        });
        ddlb_1.set_items({"一车间", "办公室"});
        ddlb_1.on_selected([this] { note("picked " + ddlb_1.text()); });
        cbx_1.on_clicked([this] { note("ticked"); });
        // settle() runs the event loop while the handler of the closed window is still at work.
        // The note after it uses a member, so the window must outlive its handler.
        cb_2.on_clicked([this] {
            close_window();
            settle();
            note("went on");
        });
    }
    ~Sample() override { note("destroyed"); }

    void note(std::string event) { journal.push_back(std::move(event)); }

    void open_event() override {
        note("opened " + message.stringparm);
        if (message.stringparm == "broken")
            throw RuntimeError("打不开");
    }
    // Closing again from within the query must not start a second round. With text in sle_1 the
    // question appears, and its save action reports failure, so Yes keeps the window and No lets
    // it go.
    bool close_query_event() override {
        close_window();
        return sle_1.text().empty() || offer_to_save("", "是否保存?", [] { return false; });
    }
    void close_event() override { note("closed"); }

    Texts& journal;
    // The buttons come before the edits, unlike in the layout, so a focus order taken from the
    // declarations would fail the Enter and Tab test.
    Button cb_2{this, "cb_2", faces::close};
    Button cb_1{this, "cb_1", faces::save};
    SingleLineEdit sle_1{this, "sle_1"};
    SingleLineEdit sle_2{this, "sle_2"};
    EditMask em_1{this, "em_1", 4};
    DropDownList ddlb_1{this, "ddlb_1"};
    CheckBox cbx_1{this, "cbx_1", "在职"};
    CheckBox cbx_2{this, "cbx_2", "不在布局中"};
    StaticText st_1{this, "st_1", "提示：按回车键移到下一项", TextStyle::Hint};
    GroupBox gb_1{this, "gb_1", "基本资料"};
    TabControl tab_1{this, "tab_1"};
};

struct Journal {
    Texts journal;
};

// Journal is the first base and so is destroyed last: a window that goes as late as GuiTest's
// teardown can still write to it.
class Windows : protected Journal, public GuiTest {
protected:
    Windows() {
        register_window<Sample>(w_sample, &journal, WindowKind::Main);
        register_window<Sample>(w_question, &journal, WindowKind::Modal);
    }
    Texts events() { return std::exchange(journal, {}); }
};

TEST_F(Windows, AHandlerClosesItsOwnWindowOnceAndGoesOn) {
    open(w_sample).click("cb_2");
    EXPECT_EQ(events(), (Texts{"opened ", "closed", "went on", "destroyed"}));
}

TEST_F(Windows, OpeningAgainRaisesOrReplacesAfterTheUsualQuestion) {
    const auto sample = open(w_sample, "A");
    sample.fill("sle_1", "张𠮷");
    // The same argument brings the open window back without a question; a different one would
    // replace it and so asks first.
    open(w_sample, "A");
    answer(Answer::Yes); // The save then fails.
    open(w_sample, "B");
    EXPECT_EQ(sample.text("sle_1"), "张𠮷");
    EXPECT_EQ(events(), Texts{"opened A"});

    answer(Answer::No);
    open(w_sample);
    EXPECT_EQ(events(), (Texts{"closed", "opened ", "destroyed"}));
    EXPECT_EQ(take_messages(), (Texts{"是否保存?", "是否保存?"}));
}

TEST_F(Windows, ErrorsAreShownAndLeaveNoHalfOpenWindow) {
    EXPECT_FALSE(open(w_sample, "broken").is_open());
    open(WindowName("w_nothing"));
    const auto sample = open(w_sample);
    sample.control<Button>("cb_1").on_clicked([] { throw RuntimeError("除数为零"); });
    sample.click("cb_1");
    EXPECT_EQ(take_messages(), (Texts{"打不开", "找不到窗口: w_nothing", "除数为零"}));
    EXPECT_TRUE(sample.is_open());
}

TEST_F(Windows, EnterAndTabFollowTheLayoutAndEnterPressesAButton) {
    const auto sample = open(w_sample);
    sample.control("sle_1").set_focus();
    Texts visited;
    // Starting in sle_1: em_1 refuses the x and the fifth digit and holds 2024, the blank ticks
    // cbx_1 before Enter moves on, and the focus then leaves the tab page for the buttons.
    for (const char* keys : {"王芳\n", "20x245\t", "\n", " \n", "\t"}) {
        sample.type(keys);
        visited.push_back(sample.focus());
    }
    EXPECT_EQ(visited, (Texts{"em_1", "ddlb_1", "cbx_1", "cb_1", "cb_2"}));
    EXPECT_EQ(sample.text("em_1"), "2024");
    EXPECT_FALSE(sample.control("cbx_2").widget().isVisible());
    sample.screenshot();
    // Emptied so that Enter, which presses cb_2, closes the window without a question.
    sample.control<SingleLineEdit>("sle_1").set_text("");
    sample.type("\n");
    EXPECT_FALSE(sample.is_open());
}

TEST_F(Windows, OnlyTheOperatorsOwnPickFiresASelection) {
    const auto sample = open(w_sample);
    auto& list = sample.control<DropDownList>("ddlb_1");
    EXPECT_EQ(list.selected(), 0);
    list.set_text("一车间");
    sample.control<CheckBox>("cbx_1").set_checked(true);
    QWheelEvent wheel({}, {}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
    // A plain QComboBox steps to another item on the wheel; here no event may come of it.
    QApplication::sendEvent(&list.widget(), &wheel);
    // set_text has already put this item there, yet the operator's pick of it is still reported.
    sample.choose("ddlb_1", "一车间");
    sample.choose("ddlb_1", "办公室");
    EXPECT_EQ(events(), (Texts{"opened ", "picked 一车间", "picked 办公室"}));
}

TEST(ModalWindow, KeepsItsOpenerWaitingUntilEscape) {
    Texts journal;
    register_window<Sample>(w_question, &journal, WindowKind::Modal);
    QTimer::singleShot(20, [] { QTest::keyClick(&w_question->widget(), Qt::Key_Escape); });
    open_window(w_question);
    EXPECT_EQ(journal.at(1), "closed");
    // The deferred destruction writes to the journal, so it has to happen before that local goes.
    settle();
}

TEST(RealMessageBox, SpeaksChineseAndNumbersItsButtons) {
    const MessageBox question{
        "提示", "<b>工资表</b>尚未保存，\r是否保存?",           Icon::Question, Buttons::YesNo,
        2,      "<i>数据库</i>正被另一台电脑使用，请稍后再试。"};
    // The second button is the default, so Return gives 2; Escape counts as No as well, and Y
    // reaches Yes, number 1.
    for (const auto& [key, expected] :
         {std::pair{Qt::Key_Return, 2}, {Qt::Key_Escape, 2}, {Qt::Key_Y, 1}}) {
        // Fires once the box runs its event loop; before that there is no active modal widget to
        // take.
        QTimer::singleShot(0, [key = key] {
            auto& box = dynamic_cast<QMessageBox&>(*QApplication::activeModalWidget());
            EXPECT_TRUE(box.button(QMessageBox::Yes)->text().startsWith("是"));
            EXPECT_EQ(box.textFormat(), Qt::PlainText);
            box.grab().save(artifact_path("screens/message_box.png").c_str());
            QTest::keyClick(&box, key);
        });
        EXPECT_EQ(show_message_box(question), expected);
    }
}

} // namespace
} // namespace velquist::test
