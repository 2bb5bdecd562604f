/*
 * Exercises the window in which wage items get their names, formulas and print flags, separately
 * for each wage category. The fixture opens it on the ordinary category, and the tests edit rows,
 * save them with the button or by switching category, and compare the table, the messages and
 * wage_item. Two tests run the same edit and save under every fault of a sweep, to show that a
 * failure loses no edits. The last one evaluates the examples of the help page on a real wage
 * table.
 */
#include "runtime/core/text.h"
#include "tests/support/database/faults.h"
#include "tests/wages/wage_test.h"

#include <QTextEdit>

#include <regex>

namespace velquist::test {
namespace {

constexpr char question[] = "是否保存修改过的工资表计算公式?";

class ItemEditor : public WageTest {
protected:
    // A code has one row for each category; ordered by id, the ordinary one comes first and the
    // seasonal one second.
    static Rows stored(const std::string& code) {
        return rows_of("SELECT gzitemname, gzitemexp, gzprintflag FROM wage_item "
                       "WHERE gzitemcode = ? ORDER BY id",
                       {code});
    }

    const WindowDriver editor = open(windows::w_money_itemexp);
    // Built from editor, so it must be declared after it: members are initialised in the order of
    // their declaration.
    const GridDriver items{editor};
};

TEST_F(ItemEditor, ShapesTheWageTable) {
    editor.screenshot();
    // Enter steps from the name to the formula and on to the print flag, so one string fills three
    // cells.
    items.fill(9, "gzitemname", "车间'补~贴\nif(bmmc='一车间',80,30)\n显示\n");
    items.choose(2, "gzprintflag", "隐藏不打印");
    editor.click("cb_2");
    // Only the ordinary row changes; the seasonal one keeps its name and flag.
    EXPECT_THAT(stored("gz9"),
                ElementsAre("车间'补~贴|if(bmmc='一车间',80,30)|100", "备用收入3||200"));

    start("03");
    // Nothing else has been entered, so the net pay is just the new allowance: 80 for 一车间 and 30
    // elsewhere.
    EXPECT_THAT(shown({"gz20"}), ElementsAre("80", "80", "30"));
    // 岗位工资 is missing after 基本工资 because row 2 was hidden, and the new item stands before 应发工资.
    EXPECT_THAT(
        join(GridDriver(wages).headings(), " "),
        HasSubstr(
            "部门 基本工资 计件工资 计时工资 加班工资 奖金 工龄津贴 伙食补贴 车间'补~贴 应发工资"));
}

TEST_F(ItemEditor, OffersToSaveBeforeItShowsTheOtherCategory) {
    items.fill(1, "gzitemname", "底薪");
    answer(Answer::No);
    editor.choose("ddlb_2", seasonal);
    // The second item is 计件工资 only in the seasonal list, which proves that the switch went through
    // after the No.
    EXPECT_EQ(items->get_item(2, "gzitemname"), "计件工资");

    items.fill(1, "gzitemname", "保底\nnot a formula");
    answer(Answer::Yes);
    editor.choose("ddlb_2", ordinary);
    EXPECT_THAT(take_messages(), ElementsAre(question, question));
    // The declined 底薪 has left no trace, while the accepted edit went to the seasonal row. The
    // editor stores a formula without checking that it can be read.
    EXPECT_THAT(stored("gz1"), ElementsAre("基本工资||100", "保底|not a formula|100"));
    EXPECT_EQ(editor.text("ddlb_2"), ordinary);
}

TEST_F(ItemEditor, KeepsTheEditsAndTheirCategoryWhenASaveFailsAndSaysWhenTheyAreStored) {
    const auto edit = [&] {
        editor.close();
        open(windows::w_money_itemexp);
        items.fill(1, "gzitemname", "底薪\n");
        // Left without Enter, so the switch must also take in a cell that is still being edited;
        // the count of 2 below depends on it.
        items.fill(2, "gzitemname", "职务工资");
    };
    const Rows before = stored_state();
    // What each run told and showed, the undisturbed one first.
    std::vector<Texts> told;
    std::vector<Texts> shown;
    const auto switch_category = [&] {
        answer(Answer::Yes);
        editor.choose("ddlb_2", seasonal);
        told.push_back(take_messages());
        shown.push_back(items.rows());
    };

    const int steps = sweep_every_fault({
        .arrange = edit,
        .act = switch_category,
        .after_failure =
            [&](const Fault& fault) {
                EXPECT_EQ(editor.text("ddlb_2"), ordinary);
                // Before the commit nothing is stored, so both edits must still count as modified.
                // After it only the reading of the other category has failed, and the message must
                // say that the items are saved.
                if (!fault.after_a_commit()) {
                    EXPECT_THAT(told.back(), ElementsAre(question, "保存失败!"));
                    EXPECT_EQ(items->modified_count(), 2);
                    return;
                }
                EXPECT_THAT(told.back(),
                            ElementsAre(question, "“" + ordinary +
                                                      "”的工资项目及计算公式已保存，但“" +
                                                      seasonal +
                                                      "”的工资项目未能读出，请重新选择工资类别。"));
                EXPECT_EQ(items->modified_count(), 0);
                EXPECT_EQ(items->get_item(1, "gzitemname"), "底薪");
                editor.choose("ddlb_2", seasonal);
                // With nothing left modified, choosing the category again asks no question.
                EXPECT_EQ(take_messages(), Texts{});
                EXPECT_EQ(items.rows(), shown.front());
            },
        .after_retry =
            [&](const Fault&, const Rows& undisturbed) {
                EXPECT_THAT(told.back(), ElementsAre(question));
                EXPECT_EQ(shown.back(), shown.front());
                EXPECT_EQ(stored_state(), undisturbed);
            },
    });

    // Guards against a sweep that found hardly any step to break and so checked nothing.
    EXPECT_GT(steps, 3);
    EXPECT_THAT(told.front(), ElementsAre(question));
    EXPECT_EQ(stored("gz1").front(), "底薪||100");
    EXPECT_EQ(stored("gz2").front(), "职务工资||100");
    EXPECT_EQ(items->get_item(2, "gzitemname"), "计件工资");
    EXPECT_THAT(tables_changed_since(before), ElementsAre("wage_item"));
}

TEST_F(ItemEditor, KeepsTheEditsWhenTheSaveButtonFails) {
    const auto edit = [&] {
        editor.close();
        open(windows::w_money_itemexp);
        items.fill(3, "gzitemexp", "gz1*0.1");
    };
    std::vector<Texts> told;
    const int steps = sweep_every_fault({
        .arrange = edit,
        .act =
            [&] {
                editor.click("cb_2");
                told.push_back(take_messages());
            },
        .after_failure =
            [&](const Fault& fault) {
                // The button reads nothing after storing, unlike the switch of category, so a
                // failure here means that nothing was saved.
                EXPECT_FALSE(fault.after_a_commit()) << "nothing follows the commit";
                EXPECT_EQ(told.back(), Texts{"保存失败!"});
                EXPECT_EQ(items->get_item(3, "gzitemexp"), "gz1*0.1");
                EXPECT_EQ(items->modified_count(), 1);
            },
        .after_retry =
            [&](const Fault&, const Rows& undisturbed) {
                EXPECT_EQ(told.back(), Texts{});
                EXPECT_EQ(items->modified_count(), 0);
                EXPECT_EQ(stored_state(), undisturbed);
            },
    });
    EXPECT_GT(steps, 2);
    EXPECT_EQ(told.front(), Texts{});
    EXPECT_EQ(stored("gz3").front(), "计件工资|gz1*0.1|100");
}

TEST_F(ItemEditor, GivesOnlyExamplesThatWork) {
    editor.click("cb_3");
    const WindowDriver help = drive(WindowName("w_formula_help"));
    help.screenshot();
    // The cast to a reference throws std::bad_cast if the control is not a text edit, so the test
    // cannot go on with a null page.
    const auto& page = dynamic_cast<QTextEdit&>(help.control("page_1").widget());
    const std::string text = page.toPlainText().toStdString();

    start("07");
    // Takes whole lines that start with a small letter and name a wage item, bmmc or bh further
    // on, such as if(gz1>0,1,0). The final newline is only looked at, not consumed, because it
    // must also serve as the first character of the next match; otherwise every second of several
    // adjacent examples would be skipped.
    const std::regex example(R"(\n([a-z][^\n]*(gz\d|bmmc|bh)[ -~][^\n]*)(?=\n))");
    int examples = 0;
    for (std::sregex_iterator at(text.begin(), text.end(), example), end; at != end; ++at) {
        EXPECT_EQ(grid().evaluate(at->str(1), 1).type(), ValueType::Number) << at->str(1);
        ++examples;
    }
    // Without a minimum the test would pass on a page where the pattern matches nothing.
    EXPECT_GE(examples, 8);
}

} // namespace
} // namespace velquist::test
