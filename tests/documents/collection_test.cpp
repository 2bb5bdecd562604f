/*
 * Drives the payment window as a clerk would, by typing, clicking and answering message boxes,
 * then compares the grid, the messages and the stored rows. The fixture books a ledger and opens a
 * new document on it; tests edit that one or open another by its number. Answers are queued before
 * the action that raises the questions, and take_messages hands back the texts shown. The grid
 * shows 3,650.50 where the tables hold 365050 fen.
 */
#include "tests/documents/documents_test.h"
#include "tests/support/gui/pdf_reader.h"

#include <gmock/gmock.h>

namespace velquist::test {
namespace {

using ::testing::HasSubstr;

const std::string save_question = "是否确认保存单据?";
const std::string print_question = "是否打印工资领取单?";

/// 李娜 is owed 300.00, 张伟 3,650.50, and the one who has left 80.00.
class Collection : public DocumentsTest {
protected:
    // The 3,650.50 due is 500.00 carried over plus 4,150.50 posted, less 700.00 collected and
    // 300.00 advanced. The window opens last, so that it finds these entries.
    Collection() {
        book("累计结存", "累计结存", "张伟", 50'000);
        book("202402", "工资入账", "张伟", 415'050);
        book("20240215-0001", "领取工资", "张伟", 70'000);
        book("20240220-0001", "预支工资", "张伟", 30'000);
        book("202402", "工资入账", "李娜", 30'000);
        book("202402", "工资入账", "周退休", 8'000);
        open(windows::w_finance_outlay);
    }

    // The 99999 in account_rec must not count in what is due.
    static void book(const std::string& number, const std::string& type, const std::string& name,
                     int fen) {
        run_sql("INSERT INTO payout_doc (bh, rq, types, khmc, account_rec, ready_money)"
                " VALUES (?, '2024-02-29 12:00:00', ?, ?, 99999, ?)",
                {number, type, name, fen});
    }

    // Agrees to the save, gives the chosen answer about printing and expects the window to close.
    // A message left over from an earlier step would fail the comparison.
    void save(Answer print = Answer::No) {
        answer(Answer::Yes);
        answer(print);
        collection.click("cb_1");
        EXPECT_EQ(take_messages(), (Texts{save_question, print_question}));
        EXPECT_FALSE(collection.is_open());
    }

    static Rows stored(const std::string& columns) {
        return rows_of("SELECT " + columns + " FROM payout_doc WHERE bh = ? ORDER BY id",
                       {first_number});
    }

    const GridDriver grid{collection};
};

TEST_F(Collection, StartsWithWhatIsDueToEachOfTheActiveStaff) {
    // One person is listed although nothing is due, while the one who has left is missing in spite
    // of the 80.00.
    EXPECT_EQ(grid.rows(), (Texts{"1|一车间|李娜|300.00|0.00|领取工资|系统管理员",
                                  "2|二车间|王'芳~|0.00|0.00|领取工资|系统管理员",
                                  "3|一车间|张伟|3,650.50|0.00|领取工资|系统管理员"}));
    EXPECT_EQ(grid.choices(1, "types"), (Texts{"领取工资", "预支工资"}));
    grid.fill(1, "types", "工资入账\n");
    EXPECT_THAT(take_messages(), ::testing::ElementsAre(HasSubstr("不在列表中")));
    collection.press(Qt::Key_Escape);

    const Rows before = stored_state();
    answer(Answer::No);
    collection.click("cb_2");
    EXPECT_EQ(take_messages(), Texts{closing_question});
    EXPECT_FALSE(collection.is_open());
    EXPECT_EQ(stored_state(), before);
}

// The steps build on one another in row 1. A payment of 300 equals what is due and stays ordinary;
// 300.01 becomes an advance, and choosing the ordinary type has no effect while the payment is too
// high. Lowering it to 200 leaves the type alone but lets the clerk change it. A new name brings
// its own department and amount due: 200 exceeds 80.00, and an unknown name has 0.00.
TEST_F(Collection, PayingMoreThanIsDueMakesAnAdvance) {
    const struct {
        std::string column, keys, row;
    } steps[] = {
        {"ready_money", "300\n", "一车间|李娜|300.00|300.00|领取工资"},
        {"ready_money", "300.01\t", "一车间|李娜|300.00|300.01|预支工资"},
        {"types", "领取工资\n", "一车间|李娜|300.00|300.01|预支工资"},
        {"ready_money", "200\n", "一车间|李娜|300.00|200.00|预支工资"},
        {"types", "领取工资\n", "一车间|李娜|300.00|200.00|领取工资"},
        {"khmc", "周退休\n", "一车间|周退休|80.00|200.00|预支工资"},
        {"khmc", "无此人\n", "|无此人|0.00|200.00|预支工资"},
    };
    for (const auto& step : steps) {
        grid.fill(1, step.column, step.keys);
        EXPECT_EQ(grid.rows().front(), "1|" + step.row + "|系统管理员") << step.keys;
    }
}

// The blank row is hidden by the filter, yet the save finds it and refuses. Afterwards it can be
// clicked as row 4, so the hidden rows are back. The last save is made with a filter on and stores
// all three rows, including the one paid nothing.
TEST_F(Collection, ASaveChecksAndStoresTheRowsThatAFilterHides) {
    collection.click("cb_4");
    collection.choose("ddlb_2", "一车间");
    EXPECT_EQ(grid->row_count(), 2);
    pay("张伟", "1000");
    collection.choose("ddlb_3", awkward_name);
    EXPECT_EQ(grid->row_count(), 1);

    answer(Answer::Yes);
    collection.click("cb_1");
    EXPECT_EQ(take_messages(), (Texts{save_question, "部门名称、职工姓名、领取类型不能空缺!"}));
    grid.click(4);
    collection.click("cb_3");
    collection.choose("ddlb_2", "二车间");
    grid.fill(1, "ready_money", "50");
    save();

    EXPECT_EQ(stored("khmc, empname, types, account_rec, ready_money"),
              (Rows{"李娜|一车间|领取工资|30000|0", "王'芳~|二车间|预支工资|0|5000",
                    "张伟|一车间|领取工资|365050|100000"}));
}

// The reopened document still has 3,650.50 due, although it has itself paid that out. Its entry
// becomes 3000.00 + 20.00, or 302000 fen, in place of the first 3,700.50, and keeps the first date
// despite the later clock.
TEST_F(Collection, ACorrectionLeavesItsOwnPaymentsOutOfWhatIsDueAndReplacesItsEntries) {
    pay("张伟", "3650.50");
    pay(awkward_name, "50");
    save();
    clock = {{2024, 4, 2}};
    gstr_login.username = "出纳";
    open(windows::w_finance_outlay, first_number);
    pay("张伟", "3000");
    grid.click(2);
    collection.click("cb_3");
    collection.click("cb_4");
    grid.choose(3, "khmc", awkward_name);
    pay(awkward_name, "20");
    save();

    EXPECT_EQ(stored("rq, ywy, types, account_rec, ready_money"),
              (Rows{"2024-03-07 09:30:00|出纳|领取工资|30000|0",
                    "2024-03-07 09:30:00|系统管理员|领取工资|365050|300000",
                    "2024-03-07 09:30:00|出纳|预支工资|0|2000"}));
    EXPECT_EQ(
        rows_of("SELECT bh, rq, je, ready_money, ywy, cashier, staff_count FROM payout_entry"),
        Rows{"20240307-0001|2024-03-07 09:30:00|302000|302000|出纳|出纳|3"});
    EXPECT_EQ(rows_of("SELECT bmmc, ready_money FROM payout_entry_line ORDER BY ready_money"),
              (Rows{"二车间|2000", "一车间|300000"}));

    // A new document does count the stored payments: 0 - 20.00 and 3,650.50 - 3000.00.
    open(windows::w_finance_outlay);
    EXPECT_EQ(grid.text(2, "account_rec"), "-20.00");
    EXPECT_EQ(grid.text(3, "account_rec"), "650.50");
}

TEST_F(Collection, AStoredOneAlwaysAsksOnClosingAndStaysOpenIfTheSaveIsDeclined) {
    save();
    open(windows::w_finance_outlay, first_number);
    answer(Answer::Yes);
    answer(Answer::No);
    collection.close();
    EXPECT_EQ(take_messages(), (Texts{closing_question, save_question}));
    EXPECT_TRUE(collection.is_open());
}

TEST_F(Collection, NeverShowsOrOverwritesPostingsAndOpeningBalances) {
    // This answer is for the fixture's window, which asks before the other document opens.
    answer(Answer::No);
    open(windows::w_finance_outlay, "202402");
    EXPECT_EQ(take_messages(), Texts{closing_question});
    EXPECT_EQ(grid->row_count(), 0);

    // The number 202402 belongs to postings, so a payment saved under it must fail and leave them
    // as they are.
    const Rows before = stored_state();
    collection.click("cb_4");
    grid.choose(1, "khmc", "李娜");
    pay("李娜", "10");
    answer(Answer::Yes);
    answer(Answer::Yes);
    collection.close();
    EXPECT_THAT(take_messages(),
                ::testing::ElementsAre(closing_question, save_question, "保存失败!"));
    EXPECT_EQ(stored_state(), before);
}

TEST_F(Collection, AFailedSaveStoresNothingAndCanBeRepeated) {
    answer(Answer::No);
    collection.click("cb_2");
    EXPECT_EQ(take_messages(), Texts{closing_question});
    const Rows before = stored_state();
    Texts typed;
    // The script cannot know beforehand which attempt will get as far as the second question.
    Texts told;
    const auto clerk = message_box_seam.replace([&](const MessageBox& box) {
        told.push_back(box.text);
        const bool yes = box.text != print_question && box.text != closing_question;
        return static_cast<int>(yes ? Answer::Yes : Answer::No);
    });
    // Each round opens the window, types a payment and saves. A failure must leave the grid and
    // its changes as typed, so that the same click can be repeated and reach the state of an
    // undisturbed run. No failure may follow a commit, because the clerk is told that the save
    // failed.
    const int steps = sweep_every_fault({
        .arrange =
            [&] {
                open(windows::w_finance_outlay);
                pay("李娜", "300");
                typed = grid.rows();
            },
        .act = [&] { collection.click("cb_1"); },
        .after_failure =
            [&](const Fault& fault) {
                EXPECT_FALSE(fault.after_a_commit());
                EXPECT_EQ(std::exchange(told, {}), (Texts{save_question, "保存失败!"}));
                EXPECT_EQ(grid.rows(), typed);
                EXPECT_TRUE(grid->has_changes());
            },
        .after_retry =
            [&](const Fault&, const Rows& undisturbed) {
                EXPECT_EQ(std::exchange(told, {}), (Texts{save_question, print_question}));
                EXPECT_FALSE(collection.is_open());
                EXPECT_EQ(stored_state(), undisturbed);
            },
        .tidy =
            [&] {
                EXPECT_TRUE(close_window(windows::w_finance_outlay));
                told.clear();
            },
    });
    EXPECT_GT(steps, 8);
    // The fixture's discarded window has used up 0001.
    const std::string number = "20240307-0002";
    EXPECT_EQ(rows_of("SELECT ready_money FROM payout_doc WHERE bh = ? ORDER BY id", {number}),
              (Rows{"30000", "0", "0"}));
    EXPECT_EQ(rows_of("SELECT bh, je, ready_money, ywy, cashier, staff_count FROM payout_entry"),
              Rows{number + "|30000|30000|系统管理员|系统管理员|3"});
    EXPECT_EQ(rows_of("SELECT bh, bmmc, ready_money FROM payout_entry_line ORDER BY ready_money"),
              (Rows{number + "|二车间|0", number + "|一车间|30000"}));
    EXPECT_EQ(tables_changed_since(before),
              (Texts{"doc_counter", "payout_doc", "payout_entry", "payout_entry_line"}));
}

// The printing fails after the commit, so the message must differ from that of a failed save and
// the window must close; a clerk who took the document for unsaved might enter the payments again.
TEST_F(Collection, AStoredDocumentWhoseFormCannotBePrintedIsToldAsStored) {
    pay("李娜", "300");
    answer(Answer::Yes);
    answer(Answer::Yes);
    {
        // The form's own query, read after the document has been committed.
        const FailingStatement fault("AND types IN (?, ?) ORDER BY id");
        collection.click("cb_1");
        EXPECT_TRUE(fault.has_failed());
    }
    EXPECT_EQ(take_messages(),
              (Texts{save_question, print_question, "单据已保存，但工资领取单未能打印。"}));
    EXPECT_FALSE(collection.is_open());
    EXPECT_EQ(stored("ready_money"), (Rows{"30000", "0", "0"}));
    EXPECT_EQ(rows_of("SELECT bh, ready_money FROM payout_entry"), Rows{first_number + "|30000"});
}

TEST_F(Collection, TheFormListsThePaymentsForSigning) {
    pay("李娜", "300");
    pay(awkward_name, "500");
    pay("张伟", "3650.50");
    collection.screenshot();
    const auto file = artifact_path("print/collection.pdf");
    // A PDF left by an earlier run could otherwise pass for the new one. The dialogs appear during
    // the save, so their answers are queued before it.
    std::filesystem::remove(file);
    confirm_print_setup();
    answer_file(file);
    save(Answer::Yes);

    const Texts pages = pdf_pages(file);
    ASSERT_EQ(pages.size(), 1U);
    // The total is 300.00 + 500.00 + 3,650.50 = 4,450.50; the advance counts although nothing was
    // due.
    for (const char* line :
         {"工资领取单", "单据编号：20240307-0001", "日期：2024-03-07", "实领金额 领款人签字",
          "1 一车间 李娜 领取工资 300.00 300.00", "2 二车间 王'芳~ 预支工资 0.00 500.00",
          "3 一车间 张伟 领取工资 3,650.50 3,650.50", "合计 4,450.50", "第 1 页，共 1 页"})
        EXPECT_THAT(pages[0], HasSubstr(line));
}

} // namespace
} // namespace velquist::test
