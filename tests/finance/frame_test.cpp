/*
 * Drives the main window w_main and the board inside it, w_main_choose, as an operator would. The
 * fixture opens the frame before each test, and choose() sends a command either through the menu
 * or as a click on a board object. The table guarded_commands feeds two opposite tests, one where
 * a single right is lacking and one where it is the sole right held. The others cover help, the
 * highlight under the pointer, the layout, and the ways of leaving with their question about a
 * backup.
 */
#include "runtime/platform/files.h"
#include "runtime/ui/bands/board_widget.h"
#include "runtime/ui/data_window.h"
#include "runtime/ui/questions.h"
#include "tests/support/gui/app_test.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gmock/gmock.h>

namespace velquist::test {
namespace {

namespace fs = std::filesystem;

const std::string backup_question =
    "如果您刚刚重新安装完软件还没有恢复备份数据，请不要进行备份操作！！\r是否开始备份？";

class Frame : public AppTest {
protected:
    // The board is looked up at each call, because a test may close the frame and open it again.
    static DataWindow& board() { return drive(windows::w_main_choose).control<DataWindow>("dw_1"); }

    // Sends the move straight to the board widget in its own coordinates, so the real pointer
    // plays no part. The offset shifts the point from the object's centre, to move within the same
    // object.
    static void point_at(std::string_view object, QPoint offset = {}) {
        const QPoint point = board().board().object_rect(object).center() + offset;
        QMouseEvent event(QEvent::MouseMove, point, point, Qt::NoButton, {}, {});
        QApplication::sendEvent(&board().board(), &event);
    }

    /// A menu item, or an object of the board.
    void choose(std::string_view command) const {
        // The prefix "m_" decides: such names are menu items, and other names are taken as objects
        // of the board.
        if (command.starts_with("m_"))
            return frame.choose_menu(command);
        // The pointer arrives before the click, as with a real mouse, so the highlight has reacted
        // by the time the button goes down.
        point_at(command);
        BoardWidget& widget = board().board();
        QTest::mouseClick(&widget, Qt::LeftButton, {}, widget.object_rect(command).center());
        settle();
    }

    // Gives every right the same flag; a test then changes the one it is about.
    static void set_rights(const std::string& flag) {
        for (const Right& right : all_rights)
            gstr_rights.*right.field = flag;
    }

    const WindowDriver frame = open(windows::w_main);
};

// One row holds the commands that share a right, a window and a refusal. The window is kept as
// plain text because it need not be registered.
struct Guarded {
    Texts commands;
    RightField right;
    std::string window;
    /// What stands between "您没有" and "权限!".
    std::string denied;
};

// The first two rows differ in the wording of the refusal alone: the menu item and the board
// objects for the same window name the right differently, so they cannot be merged.
const Guarded guarded_commands[] = {
    {{"m_413"}, &str_user::personnel_records, "w_personnel_records", "人事档案资料管理操作"},
    {{"p_1", "t_1"}, &str_user::personnel_records, "w_personnel_records", "人事档案管理操作"},
    {{"m_415"}, &str_user::personnel_query, "w_personnel_query", "人事档案资料查询操作"},
    {{"m_501", "p_2", "t_2"},
     &str_user::wage_items,
     "w_money_itemexp",
     "工资项目及计算公式设置操作"},
    {{"m_债务一览表（应付款）", "p_3", "t_3"},
     &str_user::wage_entry,
     "w_money_data",
     "工资录入操作"},
    {{"m_503", "p_4", "t_4"}, &str_user::wage_payout, "w_finance_outlay", "工资领取操作"},
    {{"m_519", "p_5", "t_5"},
     &str_user::piece_wages,
     "w_ware_stock_data_jj_query",
     "计件工资管理操作"},
    {{"m_515", "p_6", "t_6"},
     &str_user::hourly_wages,
     "w_ware_stock_data_js_query",
     "计时工资管理操作"},
    {{"m_509", "p_7", "t_7"}, &str_user::wage_query, "w_report_debt_group", "工资查询统计操作"},
    {{"m_518", "p_8", "t_8"}, &str_user::payout_query, "w_report_in_ex", "工资领取查询操作"},
    {{"m_职工工资累计结存初始化"},
     &str_user::opening_balances,
     "w_report_debt_temp",
     "职工工资累计结存初始化操作"},
    {{"m_产品档案"}, &str_user::piece_setup, "w_splb_modify", "计件工资初始化操作"},
    {{"m_工序档案"}, &str_user::piece_setup, "w_ware_stock_gxmc", "计件工资初始化操作"},
    {{"m_产品分类"}, &str_user::piece_setup, "w_spfl_modify", "计件工资初始化操作"},
    {{"m_工序分类"}, &str_user::piece_setup, "w_gxlb_modify", "计件工资初始化操作"},
    {{"m_工种及计时工资单价"}, &str_user::hourly_setup, "w_ware_stock_gzmc", "计时工资初始化操作"},
    {{"m_102"}, &str_user::operator_admin, "w_emp_user", "操作员设置"},
    {{"m_初始化数据库"}, &str_user::database_init, "w_system", "初始化数据库"},
};

TEST_F(Frame, EveryGuardedCommandIsRefusedWithoutItsOwnRight) {
    for (const Guarded& each : guarded_commands) {
        // With the other rights granted, a refusal can come from the missing right alone. This
        // also shows that no command looks at a neighbour's right.
        set_rights("Y");
        // Only a capital "Y" grants: a small "y" and an empty flag are refused just like "N".
        for (const char* flag : {"N", "y", ""}) {
            gstr_rights.*each.right = flag;
            for (const std::string& command : each.commands) {
                choose(command);
                EXPECT_EQ(take_messages(), Texts{"您没有" + each.denied + "权限!"}) << command;
                EXPECT_FALSE(WindowName(each.window).is_open()) << command;
            }
        }
    }
}

TEST_F(Frame, EveryGuardedCommandOpensItsWindowWithThatRightAlone) {
    for (const Guarded& each : guarded_commands) {
        const WindowName window(each.window);
        set_rights("N");
        gstr_rights.*each.right = "Y";
        for (const std::string& command : each.commands) {
            SCOPED_TRACE(command);
            choose(command);
            // A window that is not registered cannot open, but the message that it was not found
            // still proves that the command got past the check of its right.
            if (!WindowRegistry::instance().is_defined(window)) {
                EXPECT_EQ(take_messages(), Texts{"找不到窗口: " + each.window});
                continue;
            }
            EXPECT_TRUE(window.is_open());
            // Closed before the next command of the row, which must open the window by itself.
            EXPECT_TRUE(close_window(window));
            EXPECT_EQ(take_messages(), Texts{});
        }
    }
}

TEST_F(Frame, PasswordAndAboutNeedNoRight) {
    set_rights("N");
    for (const auto& [command, window] : {std::pair{"m_103", windows::w_password},
                                          {"p_10", windows::w_password},
                                          {"m_201", windows::w_about}}) {
        choose(command);
        if (window.name() == "w_about")
            drive(window).screenshot();
        drive(window).press(Qt::Key_Escape);
        EXPECT_FALSE(window.is_open());
    }
}

TEST_F(Frame, HelpShowsTheGuideAndThenTheWebPageIfThereIsOne) {
    const Texts guide{"xdg-open", (current_installation().folder / "help.html").string()};
    choose("m_203");
    EXPECT_THAT(read_file(guide[1]), testing::HasSubstr("操作指南"));
    const ScopedSetting page("VELQUIST_WEB_PAGE", "https://example.org/");
    choose("p_9");
    // The first command ran with no page set and launched the guide alone. The second launched the
    // guide and then the page, which makes three launches.
    EXPECT_THAT(launched,
                testing::ElementsAre(guide, guide, Texts{"xdg-open", "https://example.org/"}));
}

TEST_F(Frame, AGuideThatCannotBeShownIsNamed) {
    const std::string not_shown = "不能打开操作指南，请用浏览器打开文件：\n" +
                                  (current_installation().folder / "help.html").string();
    const ScopedSetting page("VELQUIST_WEB_PAGE", "https://example.org/");
    // The replacement below reads this flag by reference, so changing it later switches the
    // launches from failing to succeeding.
    bool can_start = false;
    const Launched viewer(true);
    const auto launches = launch_seam.replace([&](const Texts& command) {
        launched.push_back(command);
        return can_start ? viewer : Launched(false);
    });

    choose("m_203");
    EXPECT_EQ(take_messages(), Texts{not_shown}) << "with no program to show it";
    // The page is still launched after the guide has failed, and its own failure adds no second
    // message.
    EXPECT_EQ(launched.back(), (Texts{"xdg-open", "https://example.org/"}));
    open(windows::w_about).click("shl_1");
    EXPECT_EQ(take_messages(), Texts{not_shown});

    can_start = true;
    choose("p_9");
    EXPECT_EQ(take_messages(), Texts{});
    // The launch handed out a copy of viewer that shares its state, so a failure reported here
    // reaches the frame after the program had seemed to start. The message appears once settle()
    // has let it through.
    viewer.report_failure();
    settle();
    EXPECT_EQ(take_messages(), Texts{not_shown}) << "when that program fails later";
}

TEST_F(Frame, TheHighlightFollowsThePointerWithOneSoundForEachObject) {
    // Joins the borders of the picture and its caption into one text: "10" means that the picture
    // has the highlight and the caption has none.
    const auto borders = [] {
        return board().describe("p_3.border") + board().describe("t_3.border");
    };
    point_at("p_3");
    point_at("p_3", {5, 5});
    EXPECT_EQ(borders(), "10");
    frame.screenshot();
    drive(windows::w_main_choose).screenshot();
    point_at("t_3");
    EXPECT_EQ(borders(), "01");
    // The row's column "st" holds the name of the object that is highlighted.
    EXPECT_EQ(board().get_item_string(1, "st"), "t_3");
    // Three moves made two sounds, since the second move stayed within p_3.
    ASSERT_EQ(sounds.size(), 2U);
    EXPECT_THAT(read_file(sounds[0]), testing::StartsWith("RIFF"));

    choose("p_14");
    point_at("p_14", {3, 3});
    // A clicked object keeps a border of its own kind while the pointer moves within it. Going on
    // to hint_3 clears it, and hint_3 itself gets none.
    EXPECT_EQ(board().describe("p_14.border"), "5");
    choose("hint_3");
    EXPECT_EQ(borders() + board().describe("p_14.border") + board().describe("hint_3.border"),
              "0000");
}

TEST_F(Frame, TheBoardStaysInTheMiddleAndIsListedInTheWageMenu) {
    const QWidget& sheet = windows::w_main_choose->widget();
    // The board keeps its preferred size at both widths, so only its position changes. Where the
    // window is narrower than the board, the expected x is negative.
    for (const int width : {1300, 700}) {
        frame.window().widget().resize(width, 700);
        settle();
        const QWidget& shown = board().widget();
        EXPECT_EQ(shown.size(), board().board().sizeHint());
        EXPECT_EQ(shown.mapTo(&sheet, QPoint()).x(), (width - shown.width()) / 2);
    }
    QMenu& wages = *frame.window().widget().findChild<QMenuBar*>()->actions().at(1)->menu();
    EXPECT_EQ(wages.actions().last()->text(), "导航面板");
    wages.grab().save(artifact_path("screens/m_main.png").c_str());
}

TEST_F(Frame, EachWayOutAsksAboutTheBackupOnce) {
    const Handler ways[] = {[&] { choose("m_【退出系统】"); }, [&] { choose("p_11"); },
                            [&] { frame.close(); }};
    for (const Handler& leave : ways) {
        // The previous way out closed everything, so the frame is opened again for each. The
        // second window shows that leaving closes the others too.
        open(windows::w_main);
        open(windows::w_about);
        // The answer is laid ready beforehand, because the question comes up while leave() is
        // still running.
        answer(Answer::No);
        leave();
        EXPECT_EQ(take_messages(), Texts{backup_question});
        EXPECT_TRUE(WindowRegistry::instance().open_windows().empty());
    }
    EXPECT_FALSE(fs::exists(current_installation().backup_file()));
}

TEST_F(Frame, AWindowThatStaysOpenKeepsTheFrameAndItsPanel) {
    struct Unsaved final : Window {
        Unsaved() : Window({}) {}
        bool close_query_event() override {
            // The operator agrees to save but the saving fails, so this window refuses to close.
            return offer_to_save("", "保存?", [] { return false; });
        }
    };
    constexpr WindowHandle<> w_unsaved{"w_unsaved"};
    register_window<Unsaved>(w_unsaved);
    open(w_unsaved);
    answer(Answer::Yes);
    frame.close();
    // The question about the backup is missing: the refusal stops the closing before it is asked.
    // The frame, its panel and this window make the three still open.
    EXPECT_EQ(take_messages(), Texts{"保存?"});
    EXPECT_EQ(WindowRegistry::instance().open_windows().size(), 3U);
}

TEST_F(Frame, ABackupSaysWhetherItWorked) {
    const Installation installation = current_installation();
    answer(Answer::Yes);
    choose("m_307");
    if (on_postgresql()) {
        EXPECT_THAT(take_messages().at(1), testing::HasSubstr("服务器"));
        return;
    }
    EXPECT_EQ(take_messages(), (Texts{backup_question, "数据备份成功!"}));
    // Opening the copy as a database and finding its one operator proves more than that a file
    // exists.
    Connection copy;
    copy.connect_to_file(installation.backup_file().string());
    EXPECT_EQ(copy.select_count("SELECT COUNT(*) FROM operator_account"), 1);

    // Without its folder the backup cannot be written. The operator is told, and the frame closes
    // all the same.
    fs::remove_all(installation.backup_folder());
    answer(Answer::Yes);
    frame.close();
    EXPECT_EQ(take_messages(), (Texts{backup_question, "数据备份失败!"}));
    EXPECT_FALSE(frame.is_open());
}

} // namespace
} // namespace velquist::test
