/*
 * Checks what saving a month does when the amounts on show no longer agree with the current
 * formulas, or when a formula cannot be computed. The save reads the formulas afresh and first
 * asks about amounts that cannot be computed, then about rows that differ, and last whether to
 * print. Two fixtures store March and load it again, one with formulas changed after the save and
 * one with a formula that divides by gz2. The table shows yuan while the database holds fen, so
 * the same row appears as 3200 in one check and 320000 in the other.
 */
#include "tests/support/database/faults.h"
#include "tests/wages/wage_test.h"

namespace velquist::test {
namespace {

constexpr char recalculate[] = "\n"
                               "\n"
                               "是否先按当前公式重新计算这些行，再保存?\n"
                               "选“否”则按表中现有的金额保存。";
constexpr char keep_as_shown[] = "\n"
                                 "\n"
                                 "这些金额将按表中现有的数保存，是否仍然保存?\n"
                                 "选“否”则不保存，表中的修改都会保留。";

// Builds the whole text of the box, so a caller gives only the count and the failure lines. The
// count is a string because the box may count more failures than it lists.
std::string uncomputed_question(const std::string& count, const std::string& failures) {
    return "按当前的计算公式，有 " + count + " 处无法计算：\n\n" + failures + keep_as_shown;
}

// Four rows differ but the box names three and puts …… for 欧阳建国. 张伟 is not counted, since editing
// his row has already brought it up to the formulas.
const std::string stale_question =
    std::string("按当前的计算公式，有 4 行的金额与表中的不同：\n"
                "\n"
                "李娜：gz8 伙食补贴、gz11 应发工资、gz20 实发工资\n"
                "王'𠮷~：gz8 伙食补贴、gz11 应发工资、gz20 实发工资\n"
                "陈晓燕：gz8 伙食补贴、gz11 应发工资、gz20 实发工资\n"
                "……") +
    recalculate;
// Division by zero is counted once for each row: gz2 is 0 for all five, and again only three are
// listed.
const std::string failing_seniority = uncomputed_question("5", "gz7 工龄津贴（张伟）：除数为零\n"
                                                               "gz7 工龄津贴（李娜）：除数为零\n"
                                                               "gz7 工龄津贴（王'𠮷~）：除数为零\n"
                                                               "……");

void expect_question(const MessageBox& box, const std::string& text, Icon icon,
                     int default_button) {
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.icon, icon);
    EXPECT_EQ(box.buttons, Buttons::YesNo);
    EXPECT_EQ(box.default_button, default_button) << "1 is Yes, 2 No";
}

/// March has been stored for five employees. Then the meal allowance has got a formula, and the
/// seniority allowance one that cannot be computed; March is on show again, and only 张伟's row,
/// which has been edited, follows them.
class StaleFormulas : public WageTest {
protected:
    StaleFormulas() {
        hire("005", "陈晓燕", "二车间");
        hire("006", "欧阳建国", "一车间");
        start("03");
        save();
        set_formula("gz8", "if(bmmc='一车间',80,30)");
        set_formula("gz7", "100 / gz2");
        load("03");
        type_at("张伟", "gz1", "1000\n");
        // Taking the message here keeps it out of the boxes that save_answering counts. It has to
        // be an EXPECT, because a fatal ASSERT returns from its function and does not compile in a
        // constructor.
        EXPECT_THAT(take_messages(), ElementsAre(HasSubstr("gz7 工龄津贴（张伟）：除数为零")));
    }

    /// Saves, keeping the seniority allowances, with that answer to the recalculation, and
    /// declines to print.
    void save_answering(Answer answer_to_question) {
        // Replies are used up in the order of the boxes: amounts that cannot be computed, rows
        // that differ, printing.
        answer(Answer::Yes);
        answer(answer_to_question);
        answer(Answer::No);
        wages.click("cb_3");
        const auto boxes = take_boxes();
        // Stops the function before boxes are indexed that never came up.
        ASSERT_EQ(boxes.size(), 3U);
        // The default differs between the two: No where amounts cannot be computed, so a stray
        // Enter does not save, and Yes for the recalculation.
        expect_question(boxes[0], failing_seniority, Icon::Exclamation, 2);
        expect_question(boxes[1], stale_question, Icon::Question, 1);
        EXPECT_EQ(boxes[2].text, "是否打印工资表?");
        EXPECT_FALSE(wages.is_open());
    }

    static Rows stored() {
        return rows_of("SELECT empname, gz7, gz8, gz11, gz20 FROM wage_sheet ORDER BY id");
    }
};

TEST_F(StaleFormulas, YesStoresEveryRowAsTheCurrentFormulasGiveItFilteredOrNot) {
    // The filter leaves one row on show, yet all five must be recalculated, stored and posted.
    wages.choose("ddlb_3", "张伟");
    save_answering(Answer::Yes);
    // 一车间 gets 80 and the other workshops 30. 张伟 has 1000 + 80 = 1080, less 105, which leaves 975
    // or 97500 fen.
    EXPECT_THAT(stored(), ElementsAre("张伟|0|8000|108000|97500", "李娜|0|8000|8000|8000",
                                      "王'𠮷~|0|3000|3000|3000", "陈晓燕|0|3000|3000|3000",
                                      "欧阳建国|0|8000|8000|8000"));
    EXPECT_THAT(postings(),
                ElementsAre("202403|张伟|97500", "202403|李娜|8000", "202403|王'𠮷~|3000",
                            "202403|陈晓燕|3000", "202403|欧阳建国|8000"));
}

TEST_F(StaleFormulas, NoStoresTheTableAsShown) {
    save_answering(Answer::No);
    // Only 张伟 carries the allowance, from the edit in the fixture; the other rows go back with the
    // zeros they were loaded with.
    EXPECT_THAT(stored(), ElementsAre("张伟|0|8000|108000|97500", "李娜|0|0|0|0", "王'𠮷~|0|0|0|0",
                                      "陈晓燕|0|0|0|0", "欧阳建国|0|0|0|0"));
    EXPECT_THAT(postings(), ElementsAre("202403|张伟|97500", "202403|李娜|0", "202403|王'𠮷~|0",
                                        "202403|陈晓燕|0", "202403|欧阳建国|0"));
}

TEST_F(StaleFormulas, FormulasThatCannotBeReadFailTheSaveAndKeepTheTable) {
    const Rows before = stored_state();
    {
        // Breaks the save where it reads the formulas. has_failed proves that the statement was
        // reached, and the end of the block lifts the fault so that the later save can succeed.
        const FailingStatement fault("FROM wage_item");
        wages.click("cb_3");
        EXPECT_TRUE(fault.has_failed());
    }
    EXPECT_THAT(take_messages(), ElementsAre("保存失败!"));
    EXPECT_TRUE(wages.is_open());
    EXPECT_EQ(stored_state(), before);
    // The edited row and the old zeros are both still there, so the clerk can save again without
    // typing anything twice.
    EXPECT_THAT(shown({"gz8", "gz20"}), ElementsAre("80|975", "0|0", "0|0", "0|0", "0|0"));

    save_answering(Answer::Yes);
    EXPECT_EQ(stored()[1], "李娜|0|8000|8000|8000");
}

/// March has been stored for the three permanent employees, each row as the formulas give it,
/// among them one for the meal allowance that divides by the post wage. March is on show again.
class UncomputedAmounts : public WageTest {
protected:
    UncomputedAmounts() {
        start("03");
        // Gives 200, 300 and 400 for post wages of 3000, 2000 and 1500. It is set before the
        // typing, because an edit is what computes a row.
        set_formula("gz8", "round(600000 / gz2, 2)");
        type_at("张伟", "gz2", "3000\n");
        type_at("李娜", "gz2", "2000\n");
        type_at("王'𠮷~", "gz2", "1500\n");
        save();
        load("03");
    }

    static Rows stored() {
        return rows_of("SELECT empname, gz2, gz7, gz8, gz11, gz20 FROM wage_sheet ORDER BY id");
    }

    // Same columns in the same order as stored(), so that a row on show and a stored row can be
    // compared field by field.
    const std::vector<std::string> columns{"empname", "gz2", "gz7", "gz8", "gz11", "gz20"};
};

TEST_F(UncomputedAmounts, AreAskedAboutBeforeTheAmountsThatDiffer) {
    type_at("李娜", "gz2", "0\n");
    EXPECT_THAT(take_messages(), ElementsAre(HasSubstr("gz8 伙食补贴（李娜）：除数为零")));
    // Changed after the edit, so no row on show follows it yet: 张伟 would now get 300 instead of
    // 200 and 王'𠮷~ 600 instead of 400. 李娜 still divides by zero, and is therefore left out of the
    // rows that differ.
    set_formula("gz8", "round(900000 / gz2, 2)");

    answer(Answer::Yes);
    answer(Answer::Yes);
    answer(Answer::No);
    wages.click("cb_3");
    EXPECT_THAT(take_messages(),
                ElementsAre(uncomputed_question("1", "gz8 伙食补贴（李娜）：除数为零"),
                            std::string("按当前的计算公式，有 2 行的金额与表中的不同：\n"
                                        "\n"
                                        "张伟：gz8 伙食补贴、gz11 应发工资、gz20 实发工资\n"
                                        "王'𠮷~：gz8 伙食补贴、gz11 应发工资、gz20 实发工资") +
                                recalculate,
                            "是否打印工资表?"));
    // Her row keeps what it shows: the recalculation writes only what the formulas could give.
    EXPECT_THAT(stored(),
                ElementsAre("张伟|300000|0|30000|330000|330000", "李娜|0|0|30000|30000|30000",
                            "王'𠮷~|150000|0|60000|210000|210000"));
}

/// What the clerk does in 李娜's row of March, and the formula that then fails there.
struct Uncomputed {
    const char* name;
    // Left empty, gz7 keeps having no formula.
    std::string formula_of_gz7;
    std::string column;
    std::string keys;
    // The failure line alone; the message after typing and the question at the save each put their
    // own text around it.
    std::string failure;
    /// Her row as it is on show, and then stored.
    std::string shown;
    // In fen, where shown is in yuan.
    std::string stored;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Uncomputed. Failures then print the case name instead of raw bytes.
void PrintTo(const Uncomputed& typed, std::ostream* out) {
    *out << typed.name;
}

class UncomputedCases : public UncomputedAmounts,
                        public ::testing::WithParamInterface<Uncomputed> {};

TEST_P(UncomputedCases, AreStoredAsShownOnlyWhenTheClerkSaysSo) {
    const Uncomputed& typed = GetParam();
    if (!typed.formula_of_gz7.empty())
        set_formula("gz7", typed.formula_of_gz7);
    type_at("李娜", typed.column, typed.keys + "\n");
    EXPECT_THAT(take_messages(),
                ElementsAre("下列工资项目的公式无法计算，金额保持不变：\n\n" + typed.failure));
    const Rows before = stored_state();
    // The other two rows agree with the formulas throughout, which is why no question about
    // differing rows turns up below.
    const Rows on_show{"张伟|3000|0|200|3200|3200", typed.shown, "王'𠮷~|1500|0|400|1900|1900"};
    EXPECT_EQ(shown(columns), on_show);
    const std::string question = uncomputed_question("1", typed.failure);

    // The refusal comes first, since it must leave the window, the table and the database as they
    // were; the second save then starts from the very same edits.
    answer(Answer::No);
    wages.click("cb_3");
    const auto boxes = take_boxes();
    ASSERT_EQ(boxes.size(), 1U);
    expect_question(boxes[0], question, Icon::Exclamation, 2);
    EXPECT_TRUE(wages.is_open());
    EXPECT_EQ(stored_state(), before);
    EXPECT_EQ(shown(columns), on_show);
    EXPECT_TRUE(grid().has_changes());

    answer(Answer::Yes);
    answer(Answer::No);
    wages.click("cb_3");
    EXPECT_THAT(take_messages(), ElementsAre(question, "是否打印工资表?"));
    EXPECT_FALSE(wages.is_open());
    EXPECT_THAT(stored(), ElementsAre("张伟|300000|0|20000|320000|320000", typed.stored,
                                      "王'𠮷~|150000|0|40000|190000|190000"));
    // The net pay is the last field: 李娜|0|0|30000|30000|30000 gives 30000.
    const std::string net_pay = typed.stored.substr(typed.stored.rfind('|') + 1);
    EXPECT_THAT(postings(), ElementsAre("202403|张伟|320000", "202403|李娜|" + net_pay,
                                        "202403|王'𠮷~|190000"));
}

// A failed formula keeps its old amount and the sums go on from there: with gz2 at 0, gz8 stays
// 300 and so does the net pay. In the second case 999999999999.99 + 2000 + 300 needs 13 digits, so
// gz11 and gz20 keep 2300. A formula that cannot be read counts once and names no employee,
// although it concerns three rows.
INSTANTIATE_TEST_SUITE_P(
    InHerRow, UncomputedCases,
    ::testing::Values(
        Uncomputed{.name = "DivisionByZero",
                   .column = "gz2",
                   .keys = "0",
                   .failure = "gz8 伙食补贴（李娜）：除数为零",
                   .shown = "李娜|0|0|300|300|300",
                   .stored = "李娜|0|0|30000|30000|30000"},
        Uncomputed{
            .name = "AmountOverTwelveDigits",
            .column = "gz7",
            .keys = "999999999999.99",
            .failure = "gz11 应发工资（李娜）：数值 1000000002299.99 过大，整数部分最多 12 位!",
            .shown = "李娜|2000|999999999999.99|300|2300|2300",
            .stored = "李娜|200000|99999999999999|30000|230000|230000"},
        Uncomputed{.name = "FormulaThatCannotBeRead",
                   .formula_of_gz7 = "gz1 +",
                   .column = "gz6",
                   .keys = "10",
                   .failure = "gz7 工龄津贴：公式末尾缺少数值或名称",
                   .shown = "李娜|2000|0|300|2310|2310",
                   .stored = "李娜|200000|0|30000|231000|231000"}),
    [](const ::testing::TestParamInfo<Uncomputed>& info) { return std::string(info.param.name); });

} // namespace
} // namespace velquist::test
