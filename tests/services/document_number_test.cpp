/*
 * Checks how document numbers are drawn from doc_counter, whose row holds the day and the serial
 * last given out. The tests set that row, draw through f_fph and compare the returned number with
 * what is stored. The clock is held at one day, so the expected numbers are constants. Later tests
 * disturb the draw with a full day, injected faults and a second process.
 */
#include "contracts/functions.h"
#include "runtime/core/clock.h"
#include "runtime/core/text.h"
#include "runtime/platform/files.h"
#include "tests/support/database/faults.h"
#include "tests/support/database/test_database.h"

#include <sys/wait.h>
#include <unistd.h>

#include <set>

namespace velquist::test {
namespace {

class DocumentNumber : public DatabaseTest {
protected:
    static void set_counter(const char* date, const char* serial) {
        run_sql("UPDATE doc_counter SET last_date = ?, last_serial = ?", {date, serial});
    }

private:
    Seam<DateTime()>::Replacement clock_ = clock_seam.replace([] {
        return DateTime{{2024, 3, 7}};
    });
};

TEST_F(DocumentNumber, CountsOnWithinTheDayAndRestartsOnAnyOther) {
    // A stored date of today counts on, 0041 to 0042; an earlier or a later date restarts at 0001.
    // Of 00129 the first four characters count, 0012 to 0013.
    const struct {
        const char* date;
        const char* serial;
        std::string next;
    } cases[] = {
        {"20240307", "0041", "0042"}, {"20240307", "0199", "0200"},  {"20240307", "9998", "9999"},
        {"20240307", "00A9", "0000"}, {"20240307", "00129", "0013"}, {"20240306", "9999", "0001"},
        {"20240308", "0041", "0001"},
    };
    for (const auto& [date, serial, next] : cases) {
        set_counter(date, serial);
        EXPECT_EQ(f_fph(), "20240307-" + next);
        EXPECT_EQ(rows_of("SELECT last_date, last_serial FROM doc_counter"),
                  Rows{"20240307|" + next});
    }
    // The last case left 0001 in the row, so 0002 shows that both functions count on the same row.
    EXPECT_EQ(f_fph_rq(), "20240307-0002");
}

TEST_F(DocumentNumber, AFullDayIsAnnouncedWithoutHoldingTheLock) {
    set_counter("20240307", "9999");
    Rows shown;
    const auto boxes = message_box_seam.replace([&](const MessageBox& box) {
        // A box waits for its reader, and a transaction left open meanwhile would keep other
        // copies from drawing.
        EXPECT_FALSE(sqlca.in_transaction());
        shown.push_back(box.text);
        return 1;
    });
    EXPECT_EQ(f_fph(), "full");
    EXPECT_EQ(f_fph(), "full");
    EXPECT_EQ(shown, Rows(2, "当日开票单号超出设定范围!"));
}

TEST_F(DocumentNumber, ANumberThatCouldNotBeStoredIsNotGivenOut) {
    Rows drawn;
    const auto draw = [&] {
        // The error is swallowed so that drawn stays empty, which is what after_failure looks at.
        try {
            drawn.push_back(f_fph());
        } catch (const SqlError&) {
        }
    };
    const int steps = sweep_every_fault({
        .arrange = [&] { drawn.clear(); },
        .act = draw,
        .after_failure = [&](const Fault&) { EXPECT_EQ(drawn, Rows{}); },
        .after_retry =
            [&](const Fault&, const Rows& undisturbed) {
                EXPECT_EQ(drawn, Rows{"20240307-0001"});
                EXPECT_EQ(stored_state(), undisturbed);
            },
    });
    EXPECT_GT(steps, 2);
    EXPECT_EQ(drawn, Rows{"20240307-0001"});
}

TEST_F(DocumentNumber, TwoRunningCopiesNeverDrawTheSameNumber) {
    constexpr int draws = 20;
    const auto draw_many = [] {
        connect_database();
        // The pause lets the other copy in between reading and writing, if anything does.
        const auto slow = statement_seam.replace([](std::string_view) { usleep(1000); });
        Rows numbers;
        while (numbers.size() < draws)
            numbers.push_back(f_fph());
        return numbers;
    };
    const auto others_numbers = current_installation().folder / "numbers";
    // Closed before the fork, because two processes must not share one link; both open their own
    // in draw_many.
    sqlca.disconnect();

    const pid_t other = fork();
    if (other == 0) {
        // An exception that leaves this lambda ends the child by std::terminate, and _exit skips
        // the exit handlers inherited from the test program.
        [&]() noexcept { write_file(others_numbers, join(draw_many(), " ")); }();
        _exit(0);
    }
    const auto own = draw_many();
    waitpid(other, nullptr, 0);

    std::set<std::string> distinct(own.begin(), own.end());
    for (const auto& number : split(read_file(others_numbers), ' '))
        distinct.insert(number);
    // Two times 20 draws make 40 different numbers; one drawn twice would leave 39.
    EXPECT_EQ(distinct.size(), 2 * draws);
}

} // namespace
} // namespace velquist::test
