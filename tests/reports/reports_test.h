#pragma once

#include "tests/support/database/faults.h"
#include "tests/support/gui/app_test.h"
#include "tests/support/gui/document_steps.h"

namespace velquist::test {

/// A name that breaks a filter or a statement unless it is quoted.
inline const std::string awkward_name = "王'芳~";
inline const std::string closing_question = "您所修改的信息尚未保存数据，是否保存?";

/// Four of the staff, one who has left and one who is new, in two departments.
class ReportsTest : public AppTest {
protected:
    ReportsTest() {
        hire("001", "张伟", "一车间");
        hire("002", "李娜", "一车间");
        hire("003", awkward_name, "二车间");
        hire("004", "周退休", "一车间");
        hire("005", "陈新", "二车间");
        run_sql("UPDATE employee SET empflag = '200' WHERE empname = '周退休'");
    }

    /// A ledger row such as another window writes it.
    static void book(const std::string& moment, const std::string& number, const std::string& type,
                     const std::string& name, int fen) {
        run_sql("INSERT INTO payout_doc (bh, rq, types, khmc, ready_money) VALUES (?, ?, ?, ?, ?)",
                {number, DateTime::parse(moment), type, name, fen});
    }

    /// A collection document saved through its window at the clock's moment, without printing.
    void collect(const std::vector<std::pair<std::string, std::string>>& payments) {
        const WindowDriver document = open(windows::w_finance_outlay);
        for (const auto& [employee, amount] : payments)
            pay(employee, amount);
        answer(Answer::Yes);
        answer(Answer::No);
        document.click("cb_1");
        EXPECT_EQ(take_messages(), (Texts{"是否确认保存单据?", "是否打印工资领取单?"}));
    }
};

} // namespace velquist::test
