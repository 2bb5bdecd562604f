#include "app/libraries.h"
#include "contracts/windows.h"
#include "runtime/core/clock.h"
#include "runtime/core/message_box.h"
#include "runtime/ui/data_window.h"
#include "runtime/ui/gui.h"
#include "runtime/ui/window_registry.h"
#include "tests/support/database/test_database.h"
#include "tests/support/gui/off_screen.h"
#include "tests/support/gui/window_driver.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <iostream>
#include <random>
#include <thread>

namespace velquist::test {
namespace {

constexpr int staff = 4000;
constexpr char period[] = "202403";

/// The clerk of a child process: loads March, gives everybody the same new pay, saves, and again,
/// until he is killed. Before each save he writes a byte to `signal_fd`.
int save_forever(int signal_fd) {
    use_off_screen_display();
    int no_arguments = 0;
    const Gui gui(no_arguments, nullptr);
    register_libraries();
    connect_database();
    const decltype(clock_seam)::Replacement clock(clock_seam, [] {
        return DateTime{{2024, 3, 31}};
    });
    // He declines to print, and keeps the pay as he set it rather than as the formulas give it.
    const decltype(message_box_seam)::Replacement answers(
        message_box_seam, [](const MessageBox& box) {
            const bool declined =
                box.text == "是否打印工资表?" || box.text.starts_with("按当前的计算公式");
            return declined ? 2 : 1;
        });

    for (int round = 1;; ++round) {
        open_window(windows::w_money_data);
        const WindowDriver wages(windows::w_money_data);
        wages.click("cb_4");
        auto& grid = wages.control<DataWindow>("dw_1");
        const Decimal pay(round * 100);
        for (int row = 1; row <= grid.row_count(); ++row) {
            grid.set_item(row, "gz1", pay);
            grid.set_item(row, "gz20", pay);
        }
        const char saving = 's';
        if (write(signal_fd, &saving, 1) != 1)
            return EXIT_FAILURE;
        wages.click("cb_3");
        settle();
    }
}

/// How March stands: "none", or the one pay that every row and every posting holds; anything
/// else is a mixed or a doubled month, and says what it holds.
std::string march() {
    const Rows sheet = rows_of("SELECT COUNT(*), COUNT(DISTINCT gz1), MIN(gz1), MAX(gz20), "
                               "MIN(gz20) FROM wage_sheet WHERE bh = ?",
                               {period});
    const Rows postings = rows_of("SELECT COUNT(*), COUNT(DISTINCT khmc), MIN(ready_money), "
                                  "MAX(ready_money) FROM payout_doc WHERE bh = ? AND types = ?",
                                  {period, std::string(posting_type)});
    if (sheet == Rows{"0|0|null|null|null"} && postings == Rows{"0|0|null|null"})
        return "none";
    const std::string count = std::to_string(staff);
    const std::string pay = sheet.front().substr(sheet.front().rfind('|') + 1);
    if (sheet == Rows{count + "|1|" + pay + "|" + pay + "|" + pay} &&
        postings == Rows{count + "|" + count + "|" + pay + "|" + pay})
        return pay;
    return "wage rows " + sheet.front() + ", postings " + postings.front();
}

class KilledSave : public ::testing::Test {
protected:
    /// Neither the clerk nor the checks keep a connection open while the other works.
    KilledSave() {
        connect_database();
        run_sql("INSERT INTO employee (empbh, empname, bmmc) WITH RECURSIVE n(i) AS "
                "(SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                "SELECT 100000 + i, '职工' || i, '一车间' FROM n",
                {staff});
        sqlca.disconnect();
    }

    /// Starts the clerk, lets him begin his `saves`-th save, and kills him `delay` later.
    static void kill_during_save(int saves, std::chrono::microseconds delay) {
        int pipe_ends[2];
        ASSERT_EQ(pipe(pipe_ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipe_ends[0]);
            const std::string fd = std::to_string(pipe_ends[1]);
            execl("/proc/self/exe", "killed_save", "--save-forever", fd.c_str(), nullptr);
            _exit(127);
        }
        close(pipe_ends[1]);
        char signal = 0;
        for (int save = 1; save <= saves; ++save)
            ASSERT_EQ(read(pipe_ends[0], &signal, 1), 1) << "the clerk stopped before his save";
        std::this_thread::sleep_for(delay);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(pipe_ends[0]);
        EXPECT_TRUE(WIFSIGNALED(status));
    }

    TestInstallation installation_;
};

TEST_F(KilledSave, LeavesTheMonthWhollyOldOrWhollyNewWithItsPostings) {
    std::mt19937 random(20241231);
    std::uniform_int_distribution<int> microseconds(0, 400'000);
    int unchanged = 0;
    std::string before = "none";
    for (int kill = 1; kill <= 8; ++kill) {
        const int saves = 1 + kill % 2;
        kill_during_save(saves, std::chrono::microseconds(microseconds(random)));
        connect_database();
        const std::string after = march();
        sqlca.disconnect();
        ASSERT_TRUE(after == "none" || after.find_first_not_of("0123456789") == std::string::npos)
            << "after kill " << kill << ": " << after;
        // The clerk's n-th save is of n times 100.00, and all before the killed one are stored.
        const long long saved = after == "none" ? 0 : std::stoll(after) / 10000;
        EXPECT_GE(saved, saves - 1) << "after kill " << kill;
        unchanged += after == before;
        before = after;
    }
    std::cout << unchanged << " of the 8 kills left the month as it was\n";
}

} // namespace
} // namespace velquist::test

int main(int argument_count, char** arguments) {
    if (argument_count == 3 && std::strcmp(arguments[1], "--save-forever") == 0)
        return velquist::test::save_forever(std::atoi(arguments[2]));
    testing::InitGoogleTest(&argument_count, arguments);
    return RUN_ALL_TESTS();
}
