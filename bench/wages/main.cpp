/*
 * Measures a month of wages through the real window: against bare ODBC inserts, against a tenth of
 * the staff, and for single cell edits in a long and a short sheet. Each side fills its own
 * `Works`, then drives the window through a `Clerk` or, for the floor, writes without one; set-up
 * and checks stay outside the time. The `Works` is made before the `Clerk` and so outlives it,
 * which keeps the data in place until the windows are gone.
 */
#include "app/libraries.h"
#include "bench/measure.h"
#include "bench/wages/odbc_floor.h"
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

/// A works with a stored February and ten work documents for each employee in March. The seed's
/// "普通工资" has six formulas.
class Works : test::TestDatabase {
public:
    explicit Works(int staff) : staff_(staff) {
        // One commit: the set-up is no part of the figure, and a commit a statement is slow.
        Transaction whole_works;
        run_sql("INSERT INTO employee (empbh, empname, bmmc) WITH RECURSIVE n(i) AS "
                "(SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                "SELECT 100000 + i, '职工' || i, '一车间' FROM n",
                {staff});
        std::string columns;
        std::string amounts;
        // gz1 differs from employee to employee through the id; the other nineteen items are 5000
        // for everybody.
        for (int item = 1; item <= 20; ++item) {
            columns += ", gz" + std::to_string(item);
            amounts += item == 1 ? ", 300000 + id" : ", 5000";
        }
        run_sql("INSERT INTO wage_sheet (bh, gzbh, empbh, empname, bmmc" + columns +
                ") SELECT '202402', gzbh, empbh, empname, bmmc" + amounts + " FROM employee");
        // Even days go to `piece_doc` and odd days to `hourly_doc`, five documents of each for
        // every employee.
        for (int day = 1; day <= 10; ++day) {
            run_sql(std::string("INSERT INTO ") + (day % 2 == 0 ? "piece_doc" : "hourly_doc") +
                        " (bh, rq, empname, je) SELECT '1', ?, empname, 12345678901 FROM employee",
                    {DateTime{{2024, 3, day}}});
        }
        whole_works.commit();
    }

    // Counts the wage rows that have a posting with the same period, name and amount, and expects
    // one for each employee. The set-up posts nothing for February, so its stored rows drop out of
    // the join. The window's month and the bare ODBC one must both pass this.
    void require_march_stored() const {
        const test::Rows everybody{std::to_string(staff_)};
        require(test::rows_of("SELECT COUNT(*) FROM wage_sheet JOIN payout_doc USING (bh) WHERE "
                              "khmc = wage_sheet.empname AND ready_money = gz20 AND gz3 > 60000 "
                              "AND gz4 > 60000") == everybody,
                "the month was not stored");
    }

private:
    int staff_;
};

/// The real wage window, off screen, with an operator who starts the month and declines to print.
class Clerk {
public:
    // The members are built before this body runs, so the window opens with the interface, the
    // fixed date and the prepared answers already in place.
    Clerk() {
        register_libraries();
        open_window(windows::w_money_data);
    }
    // The body of a destructor runs before the members go, so the windows are discarded while
    // `gui_` still exists.
    ~Clerk() {
        WindowRegistry::instance().discard_all();
        test::settle();
    }

    const test::WindowDriver wages{windows::w_money_data};

private:
    // Must stay above `gui_`, which is constructed from it: members are built in the order of
    // their declaration.
    int no_arguments_ = 0;
    Gui gui_{no_arguments_, nullptr};
    // The last day of March 2024, the month after the stored 202402.
    decltype(clock_seam)::Replacement clock_{clock_seam, [] { return DateTime{{2024, 3, 31}}; }};
    // Just this exact question gets 2 and all other boxes get 1, so a change in its wording
    // changes the answer.
    decltype(message_box_seam)::Replacement answers_{message_box_seam, [](const MessageBox& box) {
                                                         return box.text == "是否打印工资表?" ? 2
                                                                                              : 1;
                                                     }};
};

double whole_month(int staff) {
    const Works works(staff);
    const Clerk clerk;
    const double time = seconds([&] {
        // The four clicks are timed together, in this order.
        for (const char* button : {"cb_4", "cb_5", "cb_6", "cb_3"})
            clerk.wages.click(button);
    });
    works.require_march_stored();
    return time;
}

// The same works and the same check as `whole_month`, but no window, so the ratio of the two shows
// what the program adds to the bare inserts.
double odbc_floor(int staff) {
    const Works works(staff);
    const double time = write_month_with_bare_odbc(staff);
    works.require_march_stored();
    return time;
}

// Edits the fifty rows after the middle, so `staff` must be at least 100: with 100 these are rows
// 51 to 100, with 10'000 rows 5001 to 5050.
double cell_edits(int staff) {
    constexpr int edits = 50;
    const Works works(staff);
    const Clerk clerk;
    clerk.wages.click("cb_4");
    auto& grid = clerk.wages.control<DataWindow>("dw_1");
    grid.set_focus();
    test::settle();
    const double time = seconds([&] {
        for (int edit = 1; edit <= edits; ++edit) {
            grid.scroll_to_row(staff / 2 + edit);
            grid.set_column("gz1");
            clerk.wages.type("1000\n");
        }
    });
    // Looks at the last edited row: a column that was not typed in must have its calculated value.
    require(grid.get_item(staff / 2 + edits, "gz12") == 80, "the row was not recalculated");
    return time;
}

} // namespace
} // namespace velquist::bench

int main() {
    using namespace velquist::bench;
    // Set before any side runs, so that the forked children inherit it.
    velquist::test::use_off_screen_display();
    print_ratio(
        "month_vs_odbc_floor", [] { return whole_month(10'000); },
        [] { return odbc_floor(10'000); }, at_most(8));
    print_growth(
        "month_growth_10x", [] { return whole_month(30'000); }, [] { return whole_month(3'000); },
        [] { return whole_month(1); }, at_most(15));
    // Both sides make the same edits, so there is no fixed cost to take off.
    print_ratio(
        "edit_growth_100x", [] { return cell_edits(10'000); }, [] { return cell_edits(100); },
        at_most(2));
    return exit_status();
}
