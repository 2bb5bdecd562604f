#include "app/libraries.h"
#include "bench/measure.h"
#include "contracts/windows.h"
#include "runtime/core/clock.h"
#include "runtime/ui/data_window.h"
#include "runtime/ui/gui.h"
#include "tests/support/database/test_database.h"
#include "tests/support/gui/off_screen.h"
#include "tests/support/gui/window_driver.h"

namespace velquist::bench {
namespace {

using test::run_sql;

constexpr int months = 24;

/// A works that has posted two years of wages and paid them out month by month: each employee
/// is owed 500.00 and his own number in fen for every month.
class Ledger : test::TestDatabase {
public:
    explicit Ledger(int staff) {
        // One commit: the set-up is no part of the figure, and a commit a statement is slow.
        Transaction whole_ledger;
        run_sql("INSERT INTO employee (empbh, empname, bmmc) WITH RECURSIVE n(i) AS "
                "(SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                "SELECT 100000 + i, '职工' || i, '一车间' FROM n",
                {staff});
        for (int month = 0; month < months; ++month) {
            const Date first{2022 + month / 12, month % 12 + 1, 1};
            const std::string period = std::to_string(first.year() * 100 + first.month());
            const std::string document =
                std::to_string(first.year() * 10'000 + first.month() * 100 + 5) + "-0001";
            run_sql("INSERT INTO payout_doc (bh, rq, types, khmc, empname, ready_money, gzbh)"
                    " SELECT ?, ?, '工资入账', empname, bmmc, 300000 + id, '普通工资'"
                    " FROM employee",
                    {period, DateTime{first}});
            run_sql("INSERT INTO payout_doc (bh, rq, types, khmc, empname, account_rec,"
                    " ready_money) SELECT ?, ?, '领取工资', empname, bmmc, 0, 250000"
                    " FROM employee",
                    {document, DateTime{relative_date(first, 4)}});
            run_sql("INSERT INTO payout_entry (bh, rq, staff_count) VALUES (?, ?, ?)",
                    {document, DateTime{relative_date(first, 4)}, staff});
        }
        whole_ledger.commit();
    }
};

/// The real windows, off screen, late in the last month.
class Clerk {
public:
    Clerk() { register_libraries(); }
    ~Clerk() {
        WindowRegistry::instance().discard_all();
        test::settle();
    }

private:
    int no_arguments_ = 0;
    Gui gui_{no_arguments_, nullptr};
    decltype(clock_seam)::Replacement clock_{clock_seam, [] { return DateTime{{2023, 12, 20}}; }};
};

/// Opens the statistics and a new collection document, which both sum the whole ledger.
double statistics_and_collection(int staff) {
    const Ledger ledger(staff);
    const Clerk clerk;
    const double time = seconds([] {
        open_window(windows::w_report_in_ex);
        open_window(windows::w_finance_outlay);
        test::settle();
    });

    const auto& balances = test::WindowDriver(windows::w_report_in_ex).control<DataWindow>("dw_2");
    const auto& documents = test::WindowDriver(windows::w_report_in_ex).control<DataWindow>("dw_1");
    const auto& payments =
        test::WindowDriver(windows::w_finance_outlay).control<DataWindow>("dw_1");
    const Decimal first_balance = Decimal::from_scaled(months * (50'000 + 1), 2);
    require(balances.row_count() == staff && documents.row_count() == 1 &&
                payments.row_count() == staff,
            "the windows did not show the whole works");
    require(balances.get_item_decimal(1, "ready_money") == first_balance &&
                payments.get_item_decimal(payments.find("khmc = '职工1'"), "account_rec") ==
                    first_balance,
            "a balance is wrong");
    return time;
}

} // namespace
} // namespace velquist::bench

int main() {
    using namespace velquist::bench;
    velquist::test::use_off_screen_display();
    print_growth(
        "balance_growth_10x", [] { return statistics_and_collection(20'000); },
        [] { return statistics_and_collection(2'000); },
        [] { return statistics_and_collection(1); }, at_most(15));
    return exit_status();
}
