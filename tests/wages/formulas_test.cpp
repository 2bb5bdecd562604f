#include "tests/support/database/faults.h"
#include "tests/wages/wage_test.h"

namespace velquist::test {
namespace {

constexpr char stale_question[] = "按当前的计算公式，有 4 行的金额与表中的不同：\n"
                                  "\n"
                                  "李娜：gz8 伙食补贴、gz11 应发工资、gz20 实发工资\n"
                                  "王'𠮷~：gz8 伙食补贴、gz11 应发工资、gz20 实发工资\n"
                                  "陈晓燕：gz8 伙食补贴、gz11 应发工资、gz20 实发工资\n"
                                  "……\n"
                                  "\n"
                                  "下列工资项目的公式无法计算，金额保持不变：\n"
                                  "\n"
                                  "gz7 工龄津贴（张伟等 5 人）：除数为零\n"
                                  "\n"
                                  "是否先按当前公式重新计算这些行，再保存?\n"
                                  "选“否”则按表中现有的金额保存。";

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
        EXPECT_THAT(take_messages(), ElementsAre(HasSubstr("gz7 工龄津贴（张伟）：除数为零")));
    }

    /// Saves with that answer to the question, and declines to print.
    void save_answering(Answer answer_to_question) {
        answer(answer_to_question);
        answer(Answer::No);
        wages.click("cb_3");
        const auto boxes = take_boxes();
        ASSERT_EQ(boxes.size(), 2U);
        EXPECT_EQ(boxes[0].text, stale_question);
        EXPECT_EQ(boxes[0].icon, Icon::Question);
        EXPECT_EQ(boxes[0].buttons, Buttons::YesNo);
        EXPECT_EQ(boxes[0].default_button, 1) << "Yes";
        EXPECT_EQ(boxes[1].text, "是否打印工资表?");
        EXPECT_FALSE(wages.is_open());
    }

    static Rows stored() {
        return rows_of("SELECT empname, gz7, gz8, gz11, gz20 FROM wage_sheet ORDER BY id");
    }
};

TEST_F(StaleFormulas, YesStoresEveryRowAsTheCurrentFormulasGiveItFilteredOrNot) {
    wages.choose("ddlb_3", "张伟");
    save_answering(Answer::Yes);
    EXPECT_THAT(stored(), ElementsAre("张伟|0|8000|108000|97500", "李娜|0|8000|8000|8000",
                                      "王'𠮷~|0|3000|3000|3000", "陈晓燕|0|3000|3000|3000",
                                      "欧阳建国|0|8000|8000|8000"));
    EXPECT_THAT(postings(),
                ElementsAre("202403|张伟|97500", "202403|李娜|8000", "202403|王'𠮷~|3000",
                            "202403|陈晓燕|3000", "202403|欧阳建国|8000"));
}

TEST_F(StaleFormulas, NoStoresTheTableAsShown) {
    save_answering(Answer::No);
    EXPECT_THAT(stored(), ElementsAre("张伟|0|8000|108000|97500", "李娜|0|0|0|0", "王'𠮷~|0|0|0|0",
                                      "陈晓燕|0|0|0|0", "欧阳建国|0|0|0|0"));
    EXPECT_THAT(postings(), ElementsAre("202403|张伟|97500", "202403|李娜|0", "202403|王'𠮷~|0",
                                        "202403|陈晓燕|0", "202403|欧阳建国|0"));
}

TEST_F(StaleFormulas, FormulasThatCannotBeReadFailTheSaveAndKeepTheTable) {
    const Rows before = stored_state();
    {
        const FailingStatement fault("FROM wage_item");
        wages.click("cb_3");
        EXPECT_TRUE(fault.has_failed());
    }
    EXPECT_THAT(take_messages(), ElementsAre("保存失败!"));
    EXPECT_TRUE(wages.is_open());
    EXPECT_EQ(stored_state(), before);
    EXPECT_THAT(shown({"gz8", "gz20"}), ElementsAre("80|975", "0|0", "0|0", "0|0", "0|0"));

    save_answering(Answer::Yes);
    EXPECT_EQ(stored()[1], "李娜|0|8000|8000|8000");
}

} // namespace
} // namespace velquist::test
