/*
 * Checks that initialising through w_system either returns the stored data to what it was before
 * use or leaves it as it stood. The test takes one snapshot before the tables are filled and one
 * after. Refusing the question must keep the second, and confirming must bring back the first. The
 * confirmed run is repeated with a fault at one step after another, each failure being followed by
 * a retry.
 */
#include "database/schema.h"
#include "tests/support/database/faults.h"
#include "tests/support/gui/app_test.h"

namespace velquist::test {
namespace {

using Initialisation = AppTest;

const std::string question = "初始化操作将会清除数据库中所有数据，是否继续?";

// Updates alter rows that are there from the start and inserts add new ones, so the comparison at
// the end notices both a counter that is not reset and a row that is not removed.
void use_every_table() {
    for (
        const auto* sql : {
            "UPDATE operator_account SET emppass = 'YWJj'",
            "INSERT INTO operator_account (empname) VALUES ('王会计')",
            "INSERT INTO operator_right (empname) VALUES ('王会计')",
            "UPDATE doc_counter SET last_serial = '0042'",
            "UPDATE code_counter SET last_code = '0000000042'",
            "UPDATE wage_category SET posting_code = 'gz11'",
            "UPDATE wage_item SET gzitemexp = '1'",
            "INSERT INTO department (bmmc) VALUES ('a')",
            "INSERT INTO employee (empbh, empname, bmmc) VALUES ('a', 'a', 'a')",
            "INSERT INTO wage_sheet (bh, gzbh, empbh, empname) VALUES ('a', 'a', 'a', 'a')",
            "INSERT INTO product_class (spfl) VALUES ('a')",
            "INSERT INTO process_category (gxlb) VALUES ('a')",
            "INSERT INTO product (splb) VALUES ('a')",
            "INSERT INTO process (gxmc) VALUES ('a')",
            "INSERT INTO job_type (gzmc) VALUES ('a')",
            "INSERT INTO piece_doc (bh, rq, empname) VALUES ('a', '2024-03-07', 'a')",
            "INSERT INTO hourly_doc (bh, rq, empname) VALUES ('a', '2024-03-07', 'a')",
            "INSERT INTO payout_doc (bh, rq, types, khmc, ready_money) VALUES ('a', '2024-03-07', '领取工资', 'a', 1)",
            "INSERT INTO payout_entry (bh, rq) VALUES ('a', '2024-03-07')",
            "INSERT INTO payout_entry_line (bh) VALUES ('a')",
            "INSERT INTO stock (spbh) VALUES ('a')",
            "INSERT INTO purchase_batch (spbh, rq) VALUES ('a', '2024-03-07')",
        })
        run_sql(sql);
}

TEST_F(Initialisation, LeavesAFreshInstallationOrChangesNothing) {
    const auto fresh = stored_state();
    use_every_table();
    const auto used = stored_state();
    const auto window = open(windows::w_system);
    window.screenshot();
    const auto initialise = [&](Answer confirmation) {
        answer(confirmation);
        window.click("cb_2");
    };

    initialise(Answer::No);
    EXPECT_EQ(take_messages(), Texts{question});
    EXPECT_EQ(stored_state(), used);

    // One entry per confirmed run: the front is the undisturbed run, the back the latest.
    std::vector<Texts> told;
    const int steps = sweep_every_fault({
        .arrange =
            [&] {
                // A successful run closes the window and a failed one leaves it open, so it is
                // opened only when needed.
                if (!window.is_open())
                    open(windows::w_system);
            },
        .act =
            [&] {
                initialise(Answer::Yes);
                told.push_back(take_messages());
            },
        .after_failure =
            [&](const Fault& fault) {
                EXPECT_FALSE(fault.after_a_commit()) << "nothing follows the commit";
                EXPECT_EQ(told.back(), (Texts{question, "初始化失败!"}));
                EXPECT_TRUE(window.is_open());
            },
        .after_retry =
            [&](const Fault&, const Rows& undisturbed) {
                EXPECT_EQ(told.back(), (Texts{question, "请关闭软件重新登录！"}));
                EXPECT_FALSE(window.is_open());
                EXPECT_EQ(stored_state(), undisturbed);
            },
    });

    // With more steps than tables, a sweep that stopped early cannot pass.
    EXPECT_GT(steps, std::ssize(stored_tables()));
    EXPECT_EQ(told.front(), (Texts{question, "请关闭软件重新登录！"}));
    EXPECT_FALSE(window.is_open());
    // Emptied tables would not be enough: the values overwritten by the updates must be back too.
    EXPECT_EQ(stored_state(), fresh);
}

} // namespace
} // namespace velquist::test
