/*
 * Checks what saving the wage table writes to wage_sheet and payout_doc, what the operator is
 * told, and what stays on screen when a save is refused or fails. The tests on Save each look at
 * one outcome, starting from a stored 100 and an unsaved 250. SweptSave repeats a whole save with
 * a fault at one step after another, then retries it. save_elsewhere() writes through a second
 * connection to play another running copy.
 */
#include "runtime/ui/file_dialog.h"
#include "runtime/ui/printing.h"
#include "runtime/ui/window_registry.h"
#include "tests/support/database/faults.h"
#include "tests/wages/wage_test.h"

#include <filesystem>
#include <utility>

namespace velquist::test {
namespace {

constexpr char closing_question[] = "工资表尚未保存，是否保存?";

/// March has been stored, and is on show again with a raise for 张伟 still being typed.
class Save : public WageTest {
protected:
    Save() {
        // The database holds 10000 for 张伟 after this, in hundredths, while the cell editor holds
        // 250. A test can thus tell from 10000 or 25000 whether the second save went through. No
        // Enter follows the 250, so saving has to take it from the editor.
        start("03");
        type_at("张伟", "gz2", "100");
        save();
        load("03");
        type_at("张伟", "gz2", "250");
    }

    /// After Yes to the question that names `asked_first`, if there is one.
    void expect_refusal(const std::string& reason, const std::string& asked_first = "") {
        const Rows before = stored_state();
        if (!asked_first.empty())
            answer(Answer::Yes);
        wages.click("cb_3");
        Texts messages = take_messages();
        if (!asked_first.empty()) {
            ASSERT_FALSE(messages.empty());
            EXPECT_THAT(messages.front(), HasSubstr(asked_first));
            // With the question out of the way, the reason must be the one message left.
            messages.erase(messages.begin());
        }
        EXPECT_THAT(messages, ElementsAre(HasSubstr(reason)));
        EXPECT_EQ(stored_state(), before);
        // The refused edit must still be there and still count as a change, so that it can be
        // saved later.
        EXPECT_EQ(shown({"gz2"}).front(), "250");
        EXPECT_TRUE(grid().has_changes());
    }

    static void expect_posted(const std::string& fen) {
        // Compares the posting and the stored net pay of each employee. A month that was added to
        // instead of replaced would show rows twice and fail here.
        EXPECT_THAT(postings(),
                    ElementsAre("202403|张伟|" + fen, "202403|李娜|0", "202403|王'𠮷~|0"));
        EXPECT_THAT(rows_of("SELECT gz20 FROM wage_sheet ORDER BY id"), ElementsAre(fen, "0", "0"));
    }
};

TEST_F(Save, ReplacesTheMonthAndItsPostingsWhateverTheFilter) {
    // The net pay must still be posted when gz20 no longer bears its usual name.
    run_sql("UPDATE wage_item SET gzitemname = '到手' WHERE gzitemcode = 'gz20'");
    // The filter picks 李娜, but 张伟's change and all three rows have to be stored.
    wages.choose("ddlb_3", "李娜");
    save();
    expect_posted("25000");
}

TEST_F(Save, IsOfferedOnClosing) {
    // No closes the window and leaves the 100 of the first save in place.
    answer(Answer::No);
    click_for("cb_1", closing_question);
    EXPECT_FALSE(wages.is_open());
    expect_posted("10000");

    load("03");
    type_at("张伟", "gz2", "300");
    answer(Answer::Yes);
    answer(Answer::No);
    wages.close();
    EXPECT_THAT(take_messages(), ElementsAre(closing_question, "是否打印工资表?"));
    EXPECT_FALSE(wages.is_open());
    expect_posted("30000");
}

TEST_F(Save, RefusedForAnEmptyCellKeepsTheWindowOpen) {
    type_at("李娜", "gz6", "1");
    // Backspace empties the cell instead of setting it to 0, and Tab leaves it. The gross pay in
    // gz11 can then no longer be worked out, which is the message taken next.
    wages.press(Qt::Key_Backspace);
    wages.type("\t");
    EXPECT_THAT(take_messages(), ElementsAre(HasSubstr("gz11 应发工资（李娜）")));
    // The faulty row is now filtered out, yet the refusal must name it as row 2, and the check
    // after it finds 李娜 on show there again.
    wages.choose("ddlb_3", "张伟");
    // Refused before the sum that the empty cell has stopped is offered to be kept as shown: the
    // cell could not be stored on Yes.
    expect_refusal("第2行工资项目金额不能空缺!");
    EXPECT_EQ(shown({"empname", "gz6"})[1], "李娜|");

    // Yes asks for a save, and since that is refused the window must not close and lose the edits.
    answer(Answer::Yes);
    wages.click("cb_1");
    EXPECT_THAT(take_messages(), ElementsAre(closing_question, "第2行工资项目金额不能空缺!"));
    EXPECT_TRUE(wages.is_open());
}

TEST_F(Save, StopsAtTextThatIsNoAmount) {
    // This goes after the 250 still in the editor and makes it 250元.
    wages.type("元");
    wages.click("cb_3");
    EXPECT_THAT(take_messages(), ElementsAre(HasSubstr("250元")));
    EXPECT_TRUE(wages.is_open());
    expect_posted("10000");
}

TEST_F(Save, PostsTheRightPayAfterTheFormulasCouldNotBeRead) {
    {
        // The fault ends with this block, so the save after it can read the formulas. A total left
        // over from the first save would post 10000 instead of 25000.
        const FailingStatement fault("FROM wage_item");
        wages.click("cb_3");
    }
    EXPECT_THAT(take_messages(), ElementsAre(HasSubstr("数据库")));
    save();
    expect_posted("25000");
}

// Compared as the beginning of the message, so more text may follow it.
constexpr char slips_unread[] = "工资表已保存，但工资条未能读出，没有打印。";

/// Sweeps a save of March as the operator starts it, once the table shows 250 for 张伟 and a newly
/// added 新来的. Before the save commits the operator hears "保存失败!" and keeps his work; after
/// it, he hears nothing but the print question, or that the slips could not be read, and loading
/// March again shows what he typed.
class SweptSave : public Save {
protected:
    SweptSave() {
        // Hired after March was stored, so the stored table lacks this employee until cb_7 adds
        // the row.
        hire("005", "新来的", "一车间");
        // Enter completes the 250, and No then drops it. Each round of the sweep therefore begins
        // with a closed window and a stored 100.
        wages.type("\n");
        answer(Answer::No);
        wages.close();
        EXPECT_EQ(take_messages(), Texts{closing_question});
    }

    void sweep(const std::function<void()>& save_the_table, const Texts& asked_first,
               bool prints = false) {
        const Rows before = stored_state();
        Texts told;
        // True just while the operator's own save runs. The closing question then gets Yes; when
        // the window is closed for tidying up it gets No, and the edits are dropped.
        bool closing = false;
        const auto clerk = message_box_seam.replace([&](const MessageBox& box) {
            // No box may wait for an answer while a transaction is open, as that would hold the
            // database for as long as the operator takes.
            EXPECT_FALSE(sqlca.in_transaction()) << box.text;
            told.push_back(box.text);
            const bool yes = (box.text == closing_question && closing) ||
                             (box.text == "是否打印工资表?" && prints);
            return static_cast<int>(yes ? Answer::Yes : Answer::No);
        });
        // The picker takes whom it lists; the print choice asks for the slips, and is cancelled
        // if they cannot be printed.
        const auto modal_windows = modal_wait_seam.replace([](Window& window) {
            settle();
            const std::string& name = window.class_name();
            if (name == w_print_setup.name()) {
                drive(w_print_setup).click("cb_ok");
            } else if (name == windows::w_printchoose.name()) {
                const WindowDriver choice = drive(windows::w_printchoose);
                choice.press(Qt::Key_Space);
                choice.click("cb_1");
                if (choice.is_open())
                    choice.click("cb_2");
            } else {
                drive(windows::w_crm_clientml_money_sh).click("cb_1");
            }
        });
        // The file dialog gives this path in every round and .arrange deletes the file, so finding
        // it later proves that the round itself printed.
        const auto slips = current_installation().folder / "工资条.pdf";
        const auto file_dialog =
            ask_save_file_name.replace([&](const SaveFileQuestion&) { return slips; });

        // The messages of one attempt: on closing, then("保存失败!") gives the closing question
        // followed by the failure.
        const auto then = [&](const char* last) {
            Texts texts = asked_first;
            texts.push_back(last);
            return texts;
        };
        // Who saves on closing answers Yes to the closing question.
        const auto save_as_the_operator = [&] {
            closing = true;
            save_the_table();
            closing = false;
        };
        const auto columns = std::vector<std::string>{"empname", "gz2", "gz20"};
        const Rows typed{"张伟|250|250", "李娜|0|0", "王'𠮷~|0|0", "新来的|0|0"};

        const int steps = sweep_every_fault({
            .arrange =
                [&] {
                    load("03");
                    type_at("张伟", "gz2", "250\n");
                    wages.click("cb_7");
                    // Whatever was said while the table was being set up must not count as part of
                    // the save.
                    told.clear();
                    std::filesystem::remove(slips);
                },
            .act = save_as_the_operator,
            .after_failure =
                [&](const Fault& fault) {
                    if (!fault.after_a_commit()) {
                        // Emptying the list here lets .after_retry check the messages of the
                        // second attempt alone.
                        EXPECT_EQ(std::exchange(told, {}), then("保存失败!"));
                        ASSERT_TRUE(wages.is_open());
                        EXPECT_EQ(shown(columns), typed);
                        // 张伟's changed row and the added one. A failed save that cleared these
                        // marks would leave .retry with nothing to save.
                        EXPECT_EQ(grid().modified_count(), 2);
                        return;
                    }
                    // After the save, only the slips read; then the working rows are cleared.
                    Texts expected = then("是否打印工资表?");
                    if (fault.statement.starts_with("SELECT")) {
                        expected.push_back(slips_unread);
                    } else if (prints) {
                        EXPECT_TRUE(std::filesystem::exists(slips));
                    }
                    const Texts heard = std::exchange(told, {});
                    // The loop below indexes both lists by the same position, so the sizes must
                    // agree first.
                    ASSERT_EQ(heard.size(), expected.size()) << heard.back();
                    for (std::size_t i = 0; i < heard.size(); ++i)
                        EXPECT_TRUE(heard[i].starts_with(expected[i])) << heard[i];
                    EXPECT_FALSE(wages.is_open());
                    load("03");
                    EXPECT_EQ(shown(columns), typed) << "loaded again";
                    EXPECT_EQ(told, Texts{});
                },
            .retry =
                [&] {
                    // After a fault that followed the commit, March has been loaded again without
                    // changes, and nothing is saved twice.
                    if (wages.is_open() && grid().has_changes())
                        save_as_the_operator();
                },
            .after_retry =
                [&](const Fault& fault, const Rows& undisturbed) {
                    if (!fault.after_a_commit()) {
                        EXPECT_EQ(std::exchange(told, {}), then("是否打印工资表?"));
                        // Not checked after a commit, because a failed read of the slips leaves no
                        // file to find.
                        EXPECT_EQ(std::filesystem::exists(slips), prints);
                    }
                    // Wherever the fault struck, the database must end as it does without one.
                    EXPECT_EQ(stored_state(), undisturbed);
                },
            .tidy =
                [&] {
                    if (wages.is_open())
                        wages.close();
                    told.clear();
                },
        });
        // Guards against a sweep that passes because it hardly met a statement to fail.
        EXPECT_GT(steps, 10);
        EXPECT_THAT(postings(), ElementsAre("202403|张伟|25000", "202403|李娜|0", "202403|王'𠮷~|0",
                                            "202403|新来的|0"));
        EXPECT_THAT(rows_of("SELECT gz2 FROM wage_sheet ORDER BY id"),
                    ElementsAre("25000", "0", "0", "0"));
        // Tables used just for the work in between must be left as they were found.
        EXPECT_THAT(tables_changed_since(before), ElementsAre("payout_doc", "wage_sheet"));
    }
};

TEST_F(SweptSave, ThatFailsAtAnyStepIsToldAsItEndedAndCanBeTriedAgain) {
    sweep([this] { wages.click("cb_3"); }, {});
}

TEST_F(SweptSave, OnClosingThatFailsAtAnyStepKeepsTheWindowUntilItHasStored) {
    sweep([this] { wages.close(); }, {closing_question});
}

TEST_F(SweptSave, WhosePaySlipsCannotBeReadIsToldThatTheTableWasStored) {
    sweep([this] { wages.click("cb_3"); }, {}, true);
}

/// Leaves in `wage_sheet` what another running copy leaves when it saves a month for one employee.
void save_elsewhere(const std::string& period, const std::string& category) {
    Connection other;
    connect_database(other);
    Transaction transaction(other);
    // For a month not stored yet, such as 202404 below, this matches nothing and the INSERT alone
    // takes effect.
    other.execute_statement("DELETE FROM wage_sheet WHERE bh = ? AND gzbh = ?", {period, category});
    other.execute_statement(
        "INSERT INTO wage_sheet (bh, gzbh, empbh, empname) VALUES (?, ?, '001', '张伟')",
        {period, category});
    transaction.commit();
}

TEST_F(Save, OverAMonthThatAnotherCopyHasSavedSinceIsRefused) {
    save_elsewhere("202403", ordinary);
    expect_refusal("已被别处改动");
}

TEST_F(Save, OfANewMonthThatAnotherCopyHasStartedTooIsRefused) {
    // A month saved by the other copy does not stand in the way of saving March.
    save_elsewhere("202405", ordinary);
    save();
    // April opens with 250 for 张伟, carried over from the March just saved; expect_refusal() looks
    // for that figure.
    start("04");
    save_elsewhere("202404", ordinary);
    expect_refusal("已被别处改动");
}

TEST_F(Save, NeverPostsTwiceOrUnderALostName) {
    save_elsewhere("202403", seasonal);
    expect_refusal("“张伟”本月的工资已保存在另一个工资类别中");
    // Removes the first obstacle, so that the next refusal can come from the changed name alone.
    run_sql("DELETE FROM wage_sheet WHERE gzbh = ?", {seasonal});
    // The open table still has the old name, and postings are kept by name.
    run_sql("UPDATE employee SET empname = '李纳' WHERE empname = '李娜'");
    expect_refusal("“李娜”已被改名或删除");
}

} // namespace
} // namespace velquist::test
