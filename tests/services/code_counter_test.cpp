/*
 * Checks how f_income_bh draws the next goods code from the single row of code_counter. A test
 * sets the counter, draws a code and compares both the answer and the stored value, since a code
 * may be given out only if the counter has moved with it.
 */
#include "contracts/functions.h"
#include "tests/support/database/faults.h"
#include "tests/support/database/test_database.h"

namespace velquist::test {
namespace {

class GoodsCode : public DatabaseTest {
protected:
    // Updates without a condition and inserts nothing, so it relies on the row being there
    // already.
    static void set_counter(const std::string& code) {
        run_sql("UPDATE code_counter SET last_code = ?", {code});
    }
    static Rows stored() { return rows_of("SELECT last_code FROM code_counter"); }
};

TEST_F(GoodsCode, CountsOnInTenDigits) {
    // The first ten characters count: 0000000042777 is read as 42 and gives 43. A short code is
    // padded to ten digits, and one with a letter in it starts again at zero.
    const std::pair<std::string, std::string> cases[] = {
        {"0000000000", "0000000001"},    {"0000000009", "0000000010"}, {"0000000199", "0000000200"},
        {"0999999999", "1000000000"},    {"9999999998", "9999999999"}, {"00000000A9", "0000000000"},
        {"0000000042777", "0000000043"}, {"42", "0000000043"},
    };
    for (const auto& [code, next] : cases) {
        set_counter(code);
        EXPECT_EQ(f_income_bh(), next) << code;
        EXPECT_EQ(stored(), Rows{next});
    }
    EXPECT_EQ(f_income_bh(), "0000000044");
}

TEST_F(GoodsCode, AFullCounterIsAnnouncedAndLeftAsItWas) {
    Rows shown;
    // The box must come up outside a transaction, so that none stays open while the user reads it.
    const auto boxes = message_box_seam.replace([&](const MessageBox& box) {
        EXPECT_FALSE(sqlca.in_transaction());
        EXPECT_EQ(box.title, "提示");
        EXPECT_EQ(box.icon, Icon::StopSign);
        shown.push_back(box.text);
        return 1;
    });
    for (const auto* code : {"9999999999", "99999999990"}) {
        set_counter(code);
        EXPECT_EQ(f_income_bh(), "full");
        EXPECT_EQ(stored(), Rows{code});
    }
    EXPECT_EQ(shown, Rows(2, "商品编号超出定义范围!"));
}

TEST_F(GoodsCode, ACallerThatRollsBackTakesTheCodeBack) {
    {
        // Goes out of scope without a commit, which rolls back the counter together with the
        // caller's work.
        const Transaction save;
        EXPECT_EQ(f_income_bh(), "0000000001");
    }
    EXPECT_EQ(stored(), Rows{"0000000000"});
}

TEST_F(GoodsCode, ACodeThatCouldNotBeStoredIsNotGivenOut) {
    Rows drawn;
    const auto draw = [&] {
        try {
            // If the call throws, nothing is appended, so an empty list means that no code was
            // given out.
            drawn.push_back(f_income_bh());
        } catch (const SqlError&) {
        }
    };
    const int steps = sweep_every_fault({
        .arrange = [&] { drawn.clear(); },
        .act = draw,
        .after_failure = [&](const Fault&) { EXPECT_EQ(drawn, Rows{}); },
        .after_retry =
            [&](const Fault&, const Rows& undisturbed) {
                EXPECT_EQ(drawn, Rows{"0000000001"});
                EXPECT_EQ(stored_state(), undisturbed);
            },
    });
    EXPECT_GT(steps, 2);
    EXPECT_EQ(drawn, Rows{"0000000001"});

    // With no row to count from, the call must throw instead of starting a new count.
    run_sql("DELETE FROM code_counter");
    EXPECT_THROW(f_income_bh(), RuntimeError);
}

} // namespace
} // namespace velquist::test
