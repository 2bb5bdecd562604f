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

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <iostream>
#include <iterator>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace velquist::test {
namespace {

constexpr int staff = 4000;
constexpr char period[] = "202403";

/// Loads March in the wage window, gives everybody `pay` yuan, and saves, declining to print.
/// `step` sees each step on the database from the click on 保存 until the window has closed.
void save_march(int pay, const std::function<void(std::string_view)>& step) {
    open_window(windows::w_money_data);
    const WindowDriver wages(windows::w_money_data);
    wages.click("cb_4");
    auto& grid = wages.control<DataWindow>("dw_1");
    for (int row = 1; row <= grid.row_count(); ++row) {
        grid.set_item(row, "gz1", Decimal(pay));
        grid.set_item(row, "gz20", Decimal(pay));
    }
    const auto watched = statement_seam.replace(step);
    wages.click("cb_3");
    settle();
}

/// The clerk of a child process, with the program's windows on a display in memory.
class Clerk {
public:
    Clerk() {
        register_libraries();
        connect_database();
    }

private:
    static int off_screen() {
        use_off_screen_display();
        return 0;
    }

    int no_arguments_ = off_screen();
    const Gui gui_{no_arguments_, nullptr};
    const decltype(clock_seam)::Replacement clock_{clock_seam, [] {
                                                       return DateTime{{2024, 3, 31}};
                                                   }};
    // He declines to print, and keeps the pay as he set it rather than as the formulas give it.
    const decltype(message_box_seam)::Replacement answers_{
        message_box_seam, [](const MessageBox& box) {
            const bool declined =
                box.text == "是否打印工资表?" || box.text.starts_with("按当前的计算公式");
            return declined ? 2 : 1;
        }};
};

/// The steps of one save, by their place among all steps from the click on 保存 (from 0).
struct SaveSteps {
    std::vector<std::string> steps;
    /// Those of the transaction that stores the month.
    std::size_t begin = 0;
    /// Its DELETE of the stored month, which its copy of the working rows and the postings follow.
    std::size_t replacing = 0;
    std::size_t commit = 0;
};

SaveSteps steps_of_a_save(int pay) {
    SaveSteps save;
    save_march(pay, [&](std::string_view sql) { save.steps.emplace_back(sql); });
    const auto& steps = save.steps;
    const auto replacing = std::ranges::find_if(steps, [](const std::string& sql) {
        return sql.starts_with("DELETE FROM wage_sheet WHERE");
    });
    save.begin = std::find(std::make_reverse_iterator(replacing), steps.rend(), "BEGIN").base() -
                 steps.begin() - 1;
    save.replacing = replacing - steps.begin();
    save.commit = std::find(replacing, steps.end(), "COMMIT") - steps.begin();
    return save;
}

/// A step of the save at which the clerk's process is killed, before the step runs, with the
/// texts with which the step before it and the step itself must begin.
struct KillPoint {
    const char* name;
    std::function<std::size_t(const SaveSteps&)> step;
    std::string_view previous_text;
    std::string_view text;
    /// Whether the month must then hold the new pay, with its postings.
    bool stored;
};

const KillPoint kill_points[] = {
    {"the first statement after BEGIN", [](const SaveSteps& s) { return s.begin + 1; }, "BEGIN", "",
     false},
    {"a posting halfway", [](const SaveSteps& s) { return (s.replacing + s.commit) / 2; }, "",
     "INSERT INTO payout_doc", false},
    {"the last statement before COMMIT", [](const SaveSteps& s) { return s.commit - 1; }, "", "",
     false},
    // The hook runs before its step, so that the COMMIT is never sent.
    {"the COMMIT, before it is sent", [](const SaveSteps& s) { return s.commit; }, "", "COMMIT",
     false},
    {"the first step after COMMIT", [](const SaveSteps& s) { return s.commit + 1; }, "COMMIT", "",
     true},
};

/// The clerk of `--die-at`: saves March at `old_pay` to learn the steps of a save, then at
/// `new_pay`, and kills himself at the kill point's step of that second save, after writing to
/// `report_fd` the text of the step before it and of the step itself, a line each, and its place
/// among the steps ("4 of 8011"). Without a kill point he saves once and ends.
int die_at(int kill_point, int old_pay, int new_pay, int report_fd) {
    const Clerk clerk;
    const SaveSteps rehearsal = steps_of_a_save(old_pay);
    if (kill_point < 0)
        return EXIT_SUCCESS;
    const std::size_t fatal = kill_points[kill_point].step(rehearsal);
    if (rehearsal.begin >= rehearsal.commit || fatal >= rehearsal.steps.size())
        return 3;
    std::size_t step = 0;
    std::string previous;
    save_march(new_pay, [&](std::string_view sql) {
        if (step++ == fatal) {
            // A save that goes otherwise than its rehearsal would be killed somewhere else.
            if (sql != rehearsal.steps[fatal])
                _exit(5);
            const std::string report = previous + "\n" + std::string(sql) + "\n" +
                                       std::to_string(step) + " of " +
                                       std::to_string(rehearsal.steps.size());
            if (write(report_fd, report.data(), report.size()) == ssize_t(report.size()))
                raise(SIGKILL);
        }
        previous = sql;
    });
    return 4;
}

/// The clerk of `--save-forever`: saves March at 100, 200, ... yuan until he is killed, writing a
/// byte to `signal_fd` as each save begins.
int save_forever(int signal_fd) {
    const Clerk clerk;
    for (int round = 1;; ++round) {
        bool begun = false;
        save_march(round * 100, [&](std::string_view) {
            const char saving = 's';
            if (!std::exchange(begun, true) && write(signal_fd, &saving, 1) != 1)
                _exit(EXIT_FAILURE);
        });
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

std::string stored_march() {
    connect_database();
    std::string month = march();
    sqlca.disconnect();
    return month;
}

/// In fen, as the database prints it.
std::string fen(int yuan) {
    return std::to_string(yuan * 100);
}

/// The program itself, as a clerk of the kind that `arguments` name, who writes to a pipe.
struct Child {
    explicit Child(std::vector<std::string> arguments) {
        int pipe_ends[2];
        if (pipe(pipe_ends) != 0)
            throw std::runtime_error("no pipe");
        pid = fork();
        if (pid == 0) {
            close(pipe_ends[0]);
            arguments.insert(arguments.begin(), "killed_save");
            arguments.push_back(std::to_string(pipe_ends[1]));
            std::vector<char*> argv;
            for (auto& argument : arguments)
                argv.push_back(argument.data());
            argv.push_back(nullptr);
            execv("/proc/self/exe", argv.data());
            _exit(127);
        }
        close(pipe_ends[1]);
        from_child = pipe_ends[0];
    }

    /// Waits for the end, and gives the status; `written` gets what was left in the pipe.
    int wait_for_end(std::string* written = nullptr) const {
        char buffer[512];
        for (ssize_t got; (got = read(from_child, buffer, sizeof buffer)) > 0;)
            if (written != nullptr)
                written->append(buffer, got);
        close(from_child);
        int status = 0;
        waitpid(pid, &status, 0);
        return status;
    }

    pid_t pid = -1;
    int from_child = -1;
};

bool killed(int status) {
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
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

    TestInstallation installation_;
};

TEST_F(KilledSave, AtEachChosenStepLeavesTheMonthWhollyOldOrWhollyNewWithItsPostings) {
    // So that each rehearsal starts from a stored month, as the save that is killed does.
    const int first = Child({"--die-at", "-1", "100", "0"}).wait_for_end();
    ASSERT_TRUE(WIFEXITED(first) && WEXITSTATUS(first) == EXIT_SUCCESS);
    ASSERT_EQ(stored_march(), fen(100));

    int pay = 100;
    for (int point = 0; point < int(std::size(kill_points)); ++point) {
        const KillPoint& kill = kill_points[point];
        SCOPED_TRACE(std::string("killed at ") + kill.name);
        const int old_pay = pay + 100;
        const int new_pay = pay + 200;
        std::string report;
        const int status = Child({"--die-at", std::to_string(point), std::to_string(old_pay),
                                  std::to_string(new_pay)})
                               .wait_for_end(&report);
        ASSERT_TRUE(killed(status)) << "the clerk ended otherwise, with status " << status;
        std::istringstream lines(report);
        std::string previous, text, place;
        std::getline(lines, previous);
        std::getline(lines, text);
        std::getline(lines, place);
        std::cout << "killed at " << kill.name << ", step " << place << ": \"" << text.substr(0, 40)
                  << "\", after \"" << previous.substr(0, 40) << "\"\n";
        EXPECT_TRUE(previous.starts_with(kill.previous_text)) << previous;
        EXPECT_TRUE(text.starts_with(kill.text)) << text;

        pay = kill.stored ? new_pay : old_pay;
        EXPECT_EQ(stored_march(), fen(pay));
    }
}

TEST_F(KilledSave, AtAnyMomentLeavesTheMonthWhollyOldOrWhollyNewWithItsPostings) {
    // Kills at random moments also land inside a statement or the writing of a commit, where no
    // hook reaches.
    std::mt19937 random(20241231);
    std::uniform_int_distribution<int> microseconds(0, 400'000);
    int unchanged = 0;
    std::string before = "none";
    for (int kill = 1; kill <= 8; ++kill) {
        const int saves = 1 + kill % 2;
        const Child clerk({"--save-forever"});
        char signal = 0;
        for (int save = 1; save <= saves; ++save)
            ASSERT_EQ(read(clerk.from_child, &signal, 1), 1) << "the clerk stopped before his save";
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
        ::kill(clerk.pid, SIGKILL);
        EXPECT_TRUE(killed(clerk.wait_for_end()));
        const std::string after = stored_march();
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
    if (argument_count == 6 && std::strcmp(arguments[1], "--die-at") == 0)
        return velquist::test::die_at(std::atoi(arguments[2]), std::atoi(arguments[3]),
                                      std::atoi(arguments[4]), std::atoi(arguments[5]));
    testing::InitGoogleTest(&argument_count, arguments);
    return RUN_ALL_TESTS();
}
