#include "tests/reports/reports_test.h"

namespace velquist::test {
namespace {

const std::string hide_question = "是否隐藏工资累计结存金额为 0.00 的职工?";
const std::string no_right = "您没有工资领取操作权限!";

/// A ledger from the edges of March, and documents on and just beyond them. 张伟 is owed
/// 500.00 + 4,150.50 − 700.00 − 300.00, 李娜 300.00 − 100.00, the one who has left 80.00;
/// 王'芳~ has had 50.00 in advance, and 陈新 has nothing.
class Statistics : public ReportsTest {
protected:
    Statistics() {
        book("2023-12-31 18:00:00", "累计结存", "累计结存", "张伟", 50'000);
        book("2024-02-29 23:59:59", "202402", "工资入账", "张伟", 415'050);
        book("2024-02-29 23:59:59", "202402", "工资入账", "李娜", 30'000);
        book("2024-02-29 23:59:59", "202402", "工资入账", "周退休", 8'000);
        for (const auto& [moment, payments] :
             {std::pair{DateTime{{2024, 2, 29}, {23, 59, 59}}, Payments{{"李娜", "100"}}},
              {DateTime{{2024, 3, 1}}, Payments{{"张伟", "700"}}},
              {DateTime{{2024, 3, 31}, {23, 59, 59}}, Payments{{awkward_name, "50"}}},
              {DateTime{{2024, 4, 1}}, Payments{{"张伟", "300"}}}}) {
            clock = moment;
            collect(payments);
        }
        clock = {{2024, 4, 2}, {9, 0}};
    }

    using Payments = std::vector<std::pair<std::string, std::string>>;

    /// Counts again for March, and answers the question about balances of 0.00.
    void count_march(Answer hide) {
        enter_days(statistics, "2024/03/01", "2024/03/31");
        answer(hide);
        statistics.click("cb_1");
        EXPECT_EQ(take_messages(), Texts{hide_question});
    }

    const WindowDriver statistics = drive(windows::w_report_in_ex);
    const GridDriver balances{statistics, "dw_2"};
    const GridDriver documents{statistics, "dw_1"};
    const Texts all_balances{"陈新|005|二车间|0.00", "李娜|002|一车间|200.00",
                             "王'芳~|003|二车间|-50.00", "张伟|001|一车间|3,650.50",
                             "周退休|004|一车间|80.00"};
    const Texts march{"20240301-0001|2024-03-01|4|700.00|系统管理员",
                      "20240331-0001|2024-03-31|4|50.00|系统管理员"};
};

TEST_F(Statistics, OpenWithEveryBalanceAndTheDocumentsOfThisMonthSoFar) {
    open(windows::w_report_in_ex);
    EXPECT_EQ(take_messages(), Texts{});
    EXPECT_EQ(balances.rows(), all_balances);
    EXPECT_EQ(balances.total("ready_money"), "3,880.50");
    EXPECT_EQ(documents.rows(), Texts{"20240401-0001|2024-04-01|4|300.00|系统管理员"});
    EXPECT_FALSE(statistics.control("sle_4").visible());

    enter_days(statistics, "2024/03/01", "2024/03/31");
    answer(Answer::No);
    statistics.click("cb_1");
    const auto boxes = take_boxes();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].text, hide_question);
    EXPECT_EQ(boxes[0].default_button, 2);
    EXPECT_EQ(documents.rows(), march);
    EXPECT_EQ(balances.rows(), all_balances);
    EXPECT_EQ(rows_of("SELECT COUNT(*) FROM balance_work"), Rows{"0"});
    statistics.screenshot();
}

TEST_F(Statistics, HideTheBalancesOfNothingUntilTheWindowCloses) {
    open(windows::w_report_in_ex);
    count_march(Answer::Yes);
    EXPECT_EQ(balances->row_count(), 4);
    EXPECT_EQ(balances.rows().front(), "李娜|002|一车间|200.00");
    book("2024-04-02 08:00:00", "202403", "工资入账", "陈新", 1);
    count_march(Answer::No);
    EXPECT_EQ(balances.rows().front(), "陈新|005|二车间|0.01");
}

TEST_F(Statistics, AFailedCountIsToldAndNeverShownAsBalances) {
    open(windows::w_report_in_ex);
    book("2024-04-02 08:00:00", "202403", "工资入账", "陈新", 1);
    Texts told;
    const auto clerk = message_box_seam.replace([&](const MessageBox& box) {
        told.push_back(box.text);
        return static_cast<int>(Answer::No);
    });
    for (int step = 1;; ++step) {
        bool failed = false;
        {
            const FailingStatement fault(step);
            statistics.click("cb_1");
            failed = fault.has_failed();
        }
        const bool counted = told.at(0) == hide_question;
        EXPECT_EQ(std::exchange(told, {}).size(), failed ? 1U + counted : 1U) << "at " << step;
        EXPECT_EQ(balances->row_count(), counted ? 5 : 0) << "at step " << step;
        EXPECT_FALSE(windows::w_tipsabc.is_open());
        EXPECT_EQ(rows_of("SELECT COUNT(*) FROM balance_work"), Rows{"0"});
        if (!failed)
            break;
    }
    EXPECT_EQ(balances.rows().front(), "陈新|005|二车间|0.01");
    EXPECT_EQ(documents->row_count(), 1);
}

TEST_F(Statistics, DeleteADocumentAndNothingElseOfTheLedger) {
    open(windows::w_report_in_ex);
    count_march(Answer::No);
    const Rows others = rows_of("SELECT bh, khmc, ready_money FROM payout_doc"
                                " WHERE bh <> '20240331-0001' ORDER BY id");
    gstr_rights.wage_payout = right_refused;
    documents.click(2);
    statistics.click("cb_3");
    EXPECT_EQ(take_boxes().at(0).title + "|" + no_right, "提示|" + no_right);

    gstr_rights.wage_payout = right_granted;
    const std::string question = "您确定要删除单据 20240331-0001 ？";
    answer(Answer::No);
    statistics.click("cb_3");
    EXPECT_EQ(take_messages(), Texts{question});
    EXPECT_EQ(documents.rows(), march);

    // The range is read when the button is pressed.
    const Texts remaining{march[0], "20240401-0001|2024-04-01|4|300.00|系统管理员"};
    const int steps = sweep_every_fault({
        .arrange =
            [&] {
                count_march(Answer::No);
                documents.click(2);
                enter_days(statistics, "2024/03/01", "2024/04/01");
                statistics.control("uo_2").set_focus();
            },
        .act =
            [&] {
                answer(Answer::Yes);
                statistics.click("cb_3");
            },
        .after_failure =
            [&](const Fault& fault) {
                if (!fault.after_a_commit()) {
                    EXPECT_EQ(take_messages(), (Texts{question, "删除失败!"}));
                    EXPECT_EQ(documents.rows(), march);
                    EXPECT_EQ(balances.rows(), all_balances);
                    return;
                }
                EXPECT_EQ(take_messages(),
                          (Texts{question, "单据已删除，但单据列表未能刷新，请稍后重新统计。"}));
                EXPECT_EQ(documents.rows(), Texts{march[0]});
                EXPECT_EQ(balances.rows(), all_balances);
                answer(Answer::No);
                statistics.click("cb_1");
                EXPECT_EQ(take_messages(), Texts{hide_question});
                EXPECT_EQ(documents.rows(), remaining);
            },
        .after_retry =
            [&](const Fault&, const Rows& undisturbed) {
                EXPECT_EQ(take_messages(), Texts{question});
                EXPECT_EQ(documents.rows(), remaining);
                EXPECT_EQ(stored_state(), undisturbed);
            },
        .tidy = [&] { take_messages(); },
    });
    EXPECT_EQ(steps, 6);
    EXPECT_EQ(documents.rows(), remaining);
    EXPECT_EQ(rows_of("SELECT bh, khmc, ready_money FROM payout_doc ORDER BY id"), others);
    EXPECT_EQ(rows_of("SELECT COUNT(*) FROM payout_entry_line WHERE bh = '20240331-0001'"),
              Rows{"0"});
}

TEST_F(Statistics, OpenADocumentOrAnEmployeesLedgerByDoubleClicking) {
    open(windows::w_report_in_ex);
    count_march(Answer::No);
    gstr_rights.wage_payout = right_refused;
    documents.double_click(2);
    const auto boxes = take_boxes();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].title, "");
    EXPECT_EQ(boxes[0].text, no_right);
    EXPECT_FALSE(windows::w_finance_outlay.is_open());

    gstr_rights.wage_payout = right_granted;
    documents.double_click(2);
    EXPECT_EQ(drive(windows::w_finance_outlay).text("st_2"), "单据编号：20240331-0001");
    answer(Answer::No);
    EXPECT_TRUE(close_window(windows::w_finance_outlay));
    EXPECT_EQ(take_messages(), Texts{closing_question});

    balances.click_below_rows();
    balances.double_click(3);
    const GridDriver ledger{drive(windows::w_report_debt)};
    EXPECT_EQ(ledger.rows().at(2),
              "2024-03-31 23:59:59|20240331-0001|预支工资|二车间|-50.00|系统管理员");
}

/// 张伟's ledger, from its first row to its last.
class Ledger : public Statistics {
protected:
    Ledger() { open(windows::w_report_debt, "张伟"); }

    /// The numbers of the rows on show.
    Texts numbers() const {
        Texts shown;
        for (int row = 1; row <= grid->row_count(); ++row)
            shown.push_back(grid.text(row, "bh"));
        return shown;
    }

    const WindowDriver ledger = drive(windows::w_report_debt);
    const GridDriver grid{ledger};
};

TEST_F(Ledger, ListsEverythingAtFirstWithTheBalanceAsItsTotal) {
    EXPECT_EQ(grid.rows(),
              (Texts{"2023-12-31 18:00:00|累计结存|累计结存||500.00|",
                     "2024-02-29 23:59:59|202402|工资入账||4,150.50|",
                     "2024-02-29 23:59:59|20240229-0001|领取工资|一车间|0.00|系统管理员",
                     "2024-03-01 00:00:00|20240301-0001|领取工资|一车间|-700.00|系统管理员",
                     "2024-03-31 23:59:59|20240331-0001|领取工资|一车间|0.00|系统管理员",
                     "2024-04-01 00:00:00|20240401-0001|领取工资|一车间|-300.00|系统管理员"}));
    EXPECT_EQ(grid.total("amount"), "3,650.50");
    ledger.screenshot();
}

TEST_F(Ledger, ShowsTheWholeDaysAskedForReadAfresh) {
    const struct {
        std::string first, last;
        Texts numbers;
    } queries[] = {
        {"2024/02/29", "2024/02/29", {"202402", "20240229-0001"}},
        {"2023/12/31", "2023/12/31", {"累计结存"}},
        {"2024/03/02", "2024/03/01", {}},
        {"2023/01/01",
         "2024/12/31",
         {"累计结存", "202402", "20240229-0001", "20240301-0001", "20240331-0001",
          "20240401-0001"}},
        {"2024/03/01", "2024/03/31", {"20240301-0001", "20240331-0001"}},
    };
    for (const auto& query : queries) {
        enter_days(ledger, query.first, query.last);
        ledger.click("cb_3");
        EXPECT_EQ(numbers(), query.numbers) << query.first << " " << query.last;
    }
    book("2024-03-31 23:59:59", "20240331-0009", "领取工资", "张伟", 1);
    ledger.click("cb_3");
    EXPECT_EQ(numbers(), (Texts{"20240301-0001", "20240331-0001", "20240331-0009"}));
}

} // namespace
} // namespace velquist::test
