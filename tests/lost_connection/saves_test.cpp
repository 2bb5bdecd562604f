/*
 * Breaks the link to the database while a wage sheet or a document is being saved, and checks that
 * the month or document is stored wholly or not at all. Two tests hand `sweep_every_fault`
 * callbacks that prepare a window, click save, and check the window and the tables after the
 * failure and after another try. The other two use `LostCommitAnswer`, where the data is committed
 * but the program does not learn of it, so a second save must be refused instead of storing again.
 * Throughout, what the operator typed has to stay in the window until he agrees to drop it.
 */
#include "tests/documents/documents_test.h"
#include "tests/support/database/faults.h"
#include "tests/support/database/server.h"
#include "tests/wages/wage_test.h"

#include <optional>
#include <utility>

namespace velquist::test {
namespace {

using ::testing::StartsWith;

// The two openings differ from their first character, so `StartsWith` tells a save that surely
// stored nothing from one whose COMMIT went unanswered.
const std::string link_broken = "与数据库服务器的连接断开了";
const std::string outcome_open = "提交修改时与数据库服务器的连接断开了";
const std::string print_question = "是否打印工资表?";

/// What a failed save or read says of its cause: "保存失败!" above it, or itself, when the read
/// that failed was one of the entry's.
std::string cause_of(const MessageBox& box) {
    return box.text == "保存失败!" ? box.detail : box.text;
}

/// Ends the program's session just before the step is sent, which then meets the broken link.
void end_session(std::string_view) {
    server::end_sessions();
}

/// The message boxes shown while it lives, each question answered No.
class Told {
public:
    // The handler captures `this`, so a `Told` has to stay where it was built.
    Told()
        : replacement_(message_box_seam.replace([this](const MessageBox& box) {
              boxes_.push_back(box);
              // No declines the print question, so a successful save goes on without printing.
              return static_cast<int>(Answer::No);
          })) {}

    // Empties the list as it hands it over, so each check sees only the boxes shown since the last
    // take.
    std::vector<MessageBox> take() { return std::exchange(boxes_, {}); }
    Texts take_texts() {
        Texts texts;
        for (const MessageBox& box : take())
            texts.push_back(box.text);
        return texts;
    }

private:
    // Declared before `replacement_`, and so destroyed after it: the handler that appends here is
    // gone before the vector is.
    std::vector<MessageBox> boxes_;
    decltype(message_box_seam)::Replacement replacement_;
};

/// March has been stored, and a raise for 张伟 is being typed into it again.
class LostWageSave : public WageTest {
protected:
    // Stores March with a `gz2` of 100, so that the saves under test replace a stored month. The
    // skip for other databases stands in the sweep and not here, because the lost answer test does
    // not ask for PostgreSQL.
    void SetUp() override {
        start("03");
        type_at("张伟", "gz2", "100");
        save();
    }

    void type_the_raise() {
        load("03");
        type_at("张伟", "gz2", "250");
    }

    static Rows stored() { return rows_of("SELECT empname, gz2 FROM wage_sheet ORDER BY id"); }

    // `gz20` is not typed, but follows `gz2` in the window: 250 typed into one shows as 250 in
    // both.
    const std::vector<std::string> columns{"empname", "gz2", "gz20"};
    const Rows typed{"张伟|250|250", "李娜|0|0", "王'𠮷~|0|0"};
};

// The `ASSERT_` macros in the callbacks leave only the lambda they stand in, not the whole test,
// which is also why those lambdas return nothing.
TEST_F(LostWageSave, EndedAtAnyStepStoresAllOrNothingAndTheSameWindowStoresItOnTheNextTry) {
    SKIP_UNLESS_ON_POSTGRESQL();
    Told told;
    int unconfirmed = 0;
    const int steps = sweep_every_fault(
        {
            .arrange =
                [&] {
                    type_the_raise();
                    // Drops anything that loading and typing showed, so that the count of one box
                    // below is about the save alone.
                    told.take();
                },
            .act = [&] { wages.click("cb_3"); },
            .after_failure =
                [&](const Fault& fault) {
                    const auto heard = told.take();
                    ASSERT_EQ(heard.size(), 1U);
                    // Has to be asked before the COMMIT branch: from here on the month is stored
                    // and the window shut, so the checks for a window kept open would fail.
                    if (fault.after_a_commit()) {
                        // Only the working rows were left to clear, and the next link has none.
                        EXPECT_EQ(heard[0].text, print_question);
                        EXPECT_FALSE(wages.is_open());
                        return;
                    }
                    // The session ended before the COMMIT could be answered, so the program cannot
                    // tell whether the month was stored and must say so, rather than report a
                    // plain failure.
                    if (fault.statement == "COMMIT") {
                        ++unconfirmed;
                        EXPECT_THAT(heard[0].text, StartsWith("不能确定工资表是否已经保存!\n"));
                        EXPECT_THAT(heard[0].detail, StartsWith(outcome_open));
                    } else {
                        // The broken step may be one of the save or one of the entry's reads,
                        // which word their boxes differently; `cause_of` evens that out.
                        EXPECT_THAT(cause_of(heard[0]), StartsWith(link_broken));
                    }
                    ASSERT_TRUE(wages.is_open());
                    EXPECT_EQ(shown(columns), typed);
                    EXPECT_TRUE(grid().has_changes());
                },
            .retry =
                [&] {
                    // After a fault that followed the commit the window is already shut, and there
                    // is nothing left to save.
                    if (wages.is_open())
                        wages.click("cb_3");
                },
            .after_retry =
                [&](const Fault& fault, const Rows& undisturbed) {
                    // The print question comes once per stored month: a fault after the commit has
                    // already brought it, so the retry must stay silent.
                    EXPECT_EQ(told.take_texts(),
                              fault.after_a_commit() ? Texts{} : Texts{print_question});
                    EXPECT_FALSE(wages.is_open());
                    EXPECT_EQ(stored_state(), undisturbed);
                },
            .tidy =
                [&] {
                    if (wages.is_open())
                        wages.close();
                    told.take();
                },
        },
        end_session);
    // Guards against a sweep that ends after a few steps and so proves little.
    EXPECT_GT(steps, 10);
    EXPECT_EQ(unconfirmed, 1);
    // The tables hold hundredths, so the 250 typed is 25000 here. One row and one posting for each
    // employee show that the repeated saves doubled nothing.
    EXPECT_THAT(stored(), ElementsAre("张伟|25000", "李娜|0", "王'𠮷~|0"));
    EXPECT_THAT(postings(), ElementsAre("202403|张伟|25000", "202403|李娜|0", "202403|王'𠮷~|0"));
}

TEST_F(LostWageSave, WhoseCommitAnswerIsLostIsStoredOnceAndReloadedOnRequest) {
    type_the_raise();
    {
        // Lives only for this click, so that the statements and saves that follow get their
        // answers again.
        const LostCommitAnswer lost;
        wages.click("cb_3");
    }
    const auto heard = take_boxes();
    ASSERT_EQ(heard.size(), 1U);
    EXPECT_EQ(heard[0].text, "不能确定工资表是否已经保存!\n重新加载即可看到保存的工资表。"
                             "要留下本窗口的修改，请先再按一次“保存”：没有存入的，这次会存入；"
                             "已经存入的，不会再存一次。");
    EXPECT_THAT(heard[0].detail, StartsWith(outcome_open));
    ASSERT_TRUE(wages.is_open());
    EXPECT_EQ(shown(columns), typed);
    EXPECT_THAT(stored(), ElementsAre("张伟|25000", "李娜|0", "王'𠮷~|0")) << "it was committed";
    // Kept for comparison: neither the refused save nor the reload may change anything stored.
    const Rows committed = stored_state();

    // The month has changed since it was loaded, most likely by that save itself.
    type_at("李娜", "gz2", "40");
    // The 40 for 李娜 is in the window but not in the database, so it shows whether the window kept
    // its own rows or loaded the stored ones.
    const Rows edited{"张伟|250|250", "李娜|40|40", "王'𠮷~|0|0"};
    answer(Answer::No);
    wages.click("cb_3");
    const auto refused = take_boxes();
    ASSERT_EQ(refused.size(), 1U);
    EXPECT_EQ(refused[0].text,
              "2024年03月的工资表在您打开之后已有改动，本次没有保存。\n"
              "这多半是本窗口上一次的保存：当时不能确定是否已经保存，看来已经存入。"
              "\n是否放弃本窗口的修改，加载已保存的工资表?\n"
              "选“否”则本窗口的修改都会保留。");
    EXPECT_EQ(refused[0].buttons, Buttons::YesNo);
    EXPECT_EQ(refused[0].default_button, 2) << "No";
    EXPECT_EQ(stored_state(), committed) << "not stored twice";
    EXPECT_EQ(shown(columns), edited);
    EXPECT_TRUE(grid().has_changes());

    // Loading the month again would also drop the edits, so this button asks as well, and No must
    // keep them just as it does for the save.
    answer(Answer::No);
    wages.click("cb_4");
    EXPECT_THAT(take_messages(),
                ElementsAre("2024年03月的工资表已有改动，多半是本窗口上一次的保存，"
                            "本窗口的修改无法再保存。\n是否放弃本窗口的修改，加载已保存的工资表?"));
    EXPECT_EQ(shown(columns), edited);

    // Only Yes gives up the edits: the 40 goes back to 0, while the raise of 250 stays because the
    // first save did store it.
    answer(Answer::Yes);
    wages.click("cb_3");
    EXPECT_THAT(take_messages(), ElementsAre(StartsWith("2024年03月的工资表在您打开之后已有改动")));
    EXPECT_EQ(shown(columns), typed) << "loaded as stored";
    EXPECT_FALSE(grid().has_changes());
    EXPECT_EQ(stored_state(), committed);
    EXPECT_THAT(postings(), ElementsAre("202403|张伟|25000", "202403|李娜|0", "202403|王'𠮷~|0"));
}

class LostDocumentSave : public DocumentsTest {
protected:
    void SetUp() override { SKIP_UNLESS_ON_POSTGRESQL(); }

    void type_the_document() {
        open(windows::w_ware_stock_data_jj);
        add_piece_work("张伟", "法兰盘", "钻孔", "1");
        add_piece_work("李娜", "弯头", "攻丝", "2");
    }

    static Rows stored() {
        return rows_of("SELECT bh, idbh, empname, sl FROM piece_doc ORDER BY idbh, id");
    }

    const GridDriver grid{piece_rate};
};

TEST_F(LostDocumentSave, EndedAtAnyStepStoresAllOrNothingAndTheSameWindowStoresItOnTheNextTry) {
    // Opened before the sweep and kept open during it, because a save also brings this list up to
    // date, and that step can fail too.
    const WindowDriver list = open(windows::w_ware_stock_data_jj_query);
    const GridDriver listed(list);
    Told told;
    Texts typed;
    int unconfirmed = 0;
    const int steps = sweep_every_fault(
        {
            .arrange =
                [&] {
                    list.click("cb_6");
                    type_the_document();
                    // Read from the grid after typing, as the window fills in more columns than
                    // were typed.
                    typed = grid.rows();
                    told.take();
                },
            .act = [&] { piece_rate.click("cb_3"); },
            .after_failure =
                [&](const Fault& fault) {
                    const auto heard = told.take();
                    ASSERT_EQ(heard.size(), 1U);
                    if (fault.after_a_commit()) {
                        // The document is stored and its window shut, so the box may not speak of
                        // a failed save; the broken link appears only as the detail.
                        EXPECT_EQ(heard[0].text, stored_but_not_listed);
                        EXPECT_THAT(heard[0].detail, StartsWith(link_broken));
                        EXPECT_FALSE(piece_rate.is_open());
                        return;
                    }
                    if (fault.statement == "COMMIT") {
                        ++unconfirmed;
                        EXPECT_THAT(heard[0].text, StartsWith("不能确定单据是否已经保存!\n"));
                        EXPECT_THAT(heard[0].detail, StartsWith(outcome_open));
                    } else {
                        EXPECT_EQ(heard[0].text, "保存失败!");
                        EXPECT_THAT(heard[0].detail, StartsWith(link_broken));
                    }
                    ASSERT_TRUE(piece_rate.is_open());
                    EXPECT_EQ(grid.rows(), typed);
                    EXPECT_TRUE(grid->has_changes());
                },
            .after_retry =
                [&](const Fault&, const Rows& undisturbed) {
                    EXPECT_EQ(told.take_texts(), Texts{});
                    EXPECT_FALSE(piece_rate.is_open());
                    EXPECT_EQ(stored_state(), undisturbed);
                },
            .shown_later =
                [&] {
                    // Queries again, so that the rows returned come from the database and not from
                    // what the list showed before.
                    list.click("cb_6");
                    return listed.rows();
                },
            .tidy =
                [&] {
                    if (piece_rate.is_open())
                        piece_rate.close();
                    told.take();
                },
        },
        end_session);
    EXPECT_GT(steps, 10);
    EXPECT_EQ(unconfirmed, 1);
    // Quantities are stored in ten-thousandths: the 1 and 2 typed are 10000 and 20000. Only one
    // document is left, under the first number.
    EXPECT_THAT(stored(),
                ElementsAre(first_number + "|1|张伟|10000", first_number + "|2|李娜|20000"));
}

/// A document whose first save has lost its COMMIT answer, and what the clerk then types into it.
struct LostDocument {
    const char* name;
    WindowName window;
    std::string save_button;
    /// Asked before a save.
    std::string before;
    // `type` fills the window before the save whose answer is lost. `edit` then adds something the
    // stored document lacks, so that keeping the edits and reading the document again give
    // different rows.
    std::function<void()> type, edit;
    /// Changes that a stored document shows as it is opened: a collection names who opens it.
    int changes_on_opening = 0;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// `LostDocument`; without it a failure would print the parameter as raw bytes.
void PrintTo(const LostDocument& document, std::ostream* out) {
    *out << document.name;
}

// The members call `GetParam()` while the fixture is being built, which GoogleTest allows, and
// `grid` needs `window` to be declared before it.
class LostDocumentCommit : public DocumentsTest,
                           public ::testing::WithParamInterface<LostDocument> {
protected:
    /// Clicks 保存, answering Yes to what is asked before and `then` to what follows, and gives the
    /// messages that follow.
    std::vector<MessageBox> save(std::optional<Answer> then = std::nullopt) {
        const LostDocument& document = GetParam();
        // Answers are lined up before the click, in the order in which the questions come: first
        // the one asked before the save, then the one that may follow.
        if (!document.before.empty())
            answer(Answer::Yes);
        if (then)
            answer(*then);
        window.click(document.save_button);
        auto boxes = take_boxes();
        if (!document.before.empty()) {
            EXPECT_EQ(boxes.at(0).text, document.before);
            // Removed so that callers can count the same boxes for both kinds of document.
            boxes.erase(boxes.begin());
        }
        return boxes;
    }

    const WindowDriver window = drive(GetParam().window);
    const GridDriver grid{window};
};

TEST_P(LostDocumentCommit, IsNeverStoredTwiceAndIsReadAgainOnRequest) {
    const LostDocument& document = GetParam();
    open(document.window);
    document.type();
    const Texts typed = grid.rows();
    // Compared with the state after the save to prove that the commit did happen, although the
    // window could not confirm it.
    const Rows before = stored_state();
    {
        const LostCommitAnswer lost;
        const auto heard = save();
        ASSERT_EQ(heard.size(), 1U);
        EXPECT_EQ(heard[0].text, "不能确定单据是否已经保存!\n请在单据列表中重新查询，即可看到已经"
                                 "保存的单据。再按“保存”不会把它存入两次。");
    }
    ASSERT_TRUE(window.is_open());
    const Rows committed = stored_state();
    EXPECT_NE(committed, before) << "it was committed";

    document.edit();
    const Texts edited = grid.rows();
    // Run twice, since a refusal answered No must leave the window as wary as before: the next
    // save has to be refused with the same question.
    const auto save_again = [&](Answer reread) {
        const auto refused = save(reread);
        ASSERT_EQ(refused.size(), 1U);
        EXPECT_EQ(refused[0].title, "错误信息");
        EXPECT_EQ(refused[0].text, "保存失败!\n数据库中的这张单据已有改动。\n"
                                   "这多半是本窗口上一次的保存：当时不能确定是否已经保存，看来已经"
                                   "存入。\n是否放弃本窗口的修改，重新读出已保存的单据?\n"
                                   "选“否”则本窗口的修改都会保留。");
        EXPECT_EQ(refused[0].buttons, Buttons::YesNo);
        EXPECT_EQ(refused[0].default_button, 2) << "No";
        EXPECT_EQ(stored_state(), committed) << "not stored twice";
        ASSERT_TRUE(window.is_open());
    };
    save_again(Answer::No);
    EXPECT_EQ(grid.rows(), edited);
    EXPECT_TRUE(grid->has_changes());

    save_again(Answer::Yes);
    EXPECT_EQ(grid.rows(), typed) << "read as stored";
    // Rows just read count as unmodified, apart from what opening itself changes: 0 for the
    // piece-rate document, 1 for the collection.
    EXPECT_EQ(grid->modified_count(), document.changes_on_opening);
    // An answer is lined up only if there are changes that closing could ask about, as with the
    // collection.
    if (grid->has_changes())
        answer(Answer::No);
    window.close();
    take_messages();
}

// Designated initializers must keep the order of the members. Those left out take their defaults,
// so the piece-rate document has an empty `before` and `save` expects no question first.
INSTANTIATE_TEST_SUITE_P(
    OfEachKind, LostDocumentCommit,
    ::testing::Values(LostDocument{
                          .name = "PieceRate",
                          .window = windows::w_ware_stock_data_jj,
                          .save_button = "cb_3",
                          .type =
                              [] {
                                  add_piece_work("张伟", "法兰盘", "钻孔", "1");
                                  add_piece_work("李娜", "弯头", "攻丝", "2");
                              },
                          .edit = [] { add_piece_work(awkward_name, "法兰盘", "钻孔", "3"); }},
                      LostDocument{.name = "Collection",
                                   .window = windows::w_finance_outlay,
                                   .save_button = "cb_1",
                                   .before = "是否确认保存单据?",
                                   .type = [] { pay("张伟", "100"); },
                                   .edit = [] { pay("李娜", "50"); },
                                   .changes_on_opening = 1}),
    [](const ::testing::TestParamInfo<LostDocument>& info) {
        // Becomes part of the test's name, so `name` may hold only letters, digits and
        // underscores, and must be unique.
        return std::string(info.param.name);
    });

} // namespace
} // namespace velquist::test
