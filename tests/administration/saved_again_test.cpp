#include "tests/support/database/faults.h"
#include "tests/support/gui/app_test.h"
#include "tests/support/gui/grid_driver.h"

#include <gmock/gmock.h>

namespace velquist::test {
namespace {

using ::testing::StartsWith;

/// A list whose rows are found by a unique name, so that a row stored already is refused.
struct NamedList {
    std::string name;
    WindowHandle<> window;
    std::string add_button;
    std::string save_button;
    std::string typed;          ///< a new row, from its first cell
    std::string count;          ///< how often that row is stored
    std::string close_question; ///< empty if closing asks nothing
};

void PrintTo(const NamedList& list, std::ostream* out) {
    *out << list.name;
}

const std::vector<NamedList> lists{
    {.name = "Staff",
     .window = windows::w_personnel_records,
     .add_button = "cb_1",
     .save_button = "cb_3",
     .typed = "4001\n王芳\n包装车间\n",
     .count = "SELECT COUNT(*) FROM employee WHERE empbh = '4001' OR empname = '王芳'",
     .close_question = "您所修改的信息尚未保存数据，是否保存?"},
    {.name = "Operators",
     .window = windows::w_emp_user,
     .add_button = "cb_7",
     .save_button = "cb_4",
     .typed = "0003\n赵文员\n",
     .count = "SELECT COUNT(*) FROM operator_account WHERE empname = '赵文员'"},
};

class SavedAgain : public AppTest, public ::testing::WithParamInterface<NamedList> {
protected:
    /// The messages since they were last taken: the question, if one was asked, and then one that
    /// says that nothing was stored, since the row is there already.
    void expect_refused(const std::string& question = "") {
        std::vector<MessageBox> boxes = take_boxes();
        if (!question.empty()) {
            ASSERT_FALSE(boxes.empty());
            EXPECT_EQ(boxes.front().text, question);
            boxes.erase(boxes.begin());
        }
        ASSERT_EQ(boxes.size(), 1U);
        EXPECT_EQ(boxes[0].text, "保存失败!");
        EXPECT_THAT(boxes[0].detail, StartsWith("已有相同的记录"));
    }

    const NamedList& list = GetParam();
    const WindowDriver window = open(list.window);
};

TEST_P(SavedAgain, ANewRowWhoseCommitAnswerWasLostIsStoredOnceAndRefusedAfterwards) {
    window.click(list.add_button);
    window.type(list.typed);
    {
        const LostCommitAnswer lost;
        window.click(list.save_button);
    }
    EXPECT_EQ(take_messages(),
              Texts{"不能确定是否已经保存!\n请关闭本窗口后重新打开，查看数据库中保存的内容。"});
    ASSERT_TRUE(window.is_open());
    EXPECT_EQ(rows_of(list.count), Rows{"1"}) << "it was committed";

    window.click(list.save_button);
    expect_refused();
    EXPECT_EQ(rows_of(list.count), Rows{"1"});

    if (!list.close_question.empty()) {
        answer(Answer::Yes);
        window.close();
        expect_refused(list.close_question);
        ASSERT_TRUE(window.is_open());
        EXPECT_EQ(rows_of(list.count), Rows{"1"});
        answer(Answer::No);
    }
    window.close();
    EXPECT_EQ(take_messages(), list.close_question.empty() ? Texts{} : Texts{list.close_question});
    EXPECT_FALSE(window.is_open());
    EXPECT_EQ(rows_of(list.count), Rows{"1"});
}

INSTANTIATE_TEST_SUITE_P(, SavedAgain, ::testing::ValuesIn(lists),
                         ::testing::PrintToStringParamName());

} // namespace
} // namespace velquist::test
