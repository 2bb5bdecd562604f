/*
 * Checks three cost price functions against a stock quantity and a list of purchase batches: the
 * average of the stock on hand, the price of the next issue, and the average after a receipt. Each
 * case replaces the rows of one goods item and compares the result, where null is an answer
 * distinct from zero. Message boxes are collected on the way, because just the plain average
 * announces missing stock.
 */
#include "contracts/functions.h"
#include "database/scales.h"
#include "tests/support/database/faults.h"
#include "tests/support/database/test_database.h"

#include <vector>

namespace velquist::test {
namespace {

const std::string goods = "0000000001";

struct Batch {
    Nullable<Decimal> quantity;
    Nullable<Decimal> price;
};

/// Newest first, as the cost prices take them.
using Batches = std::vector<Batch>;

class CostPrices : public DatabaseTest {
protected:
    /// Replaces the goods item's stock and batches; a null stock is a row without a quantity.
    static void stock(const Nullable<Decimal>& quantity, const Batches& batches = {}) {
        run_sql("DELETE FROM stock");
        run_sql("DELETE FROM purchase_batch");
        run_sql("INSERT INTO stock (spbh, sl) VALUES (?, ?)", {goods, as_quantity(quantity)});
        // Inserted oldest first, so that the key would give the opposite order to the dates.
        for (std::size_t i = batches.size(); i-- > 0;) {
            // Batch 0 is dated 28 March, batch 1 the day before, and so on. The dates stay within
            // the month for up to 28 batches.
            const DateTime bought{{2024, 3, static_cast<int>(28 - i)}};
            run_sql("INSERT INTO purchase_batch (spbh, rq, jhsl, spjj) VALUES (?, ?, ?, ?)",
                    {goods, bought, as_quantity(batches[i].quantity), as_price(batches[i].price)});
        }
    }

    std::vector<MessageBox> notices;

private:
    // Declared after notices, which it writes to, so it is destroyed first. The boxes must come up
    // outside a transaction.
    decltype(message_box_seam)::Replacement boxes_ = message_box_seam.replace([this](auto& box) {
        EXPECT_FALSE(sqlca.in_transaction());
        notices.push_back(box);
        return 1;
    });
};

// Nulls are compared too: an expected null is met by null and not by zero.
#define EXPECT_PRICE(actual, expected)                                                             \
    EXPECT_TRUE(identical(actual, expected)) << ::testing::PrintToString(actual)

TEST_F(CostPrices, AverageTheNewestBatchesThatMakeUpTheStock) {
    // Batches are used from the newest until the stock is made up. For 10 in stock, 6 at 2 and 4
    // of the 8 at 3 come to 24, or 2.4 each. If the batches fall short, the missing part adds no
    // value but still counts in the divisor: 4 at 5 over 10 gives 2.
    const struct {
        Nullable<Decimal> stock;
        Batches batches;
        Nullable<Decimal> average;
    } cases[] = {
        {10_dec, {{6_dec, 2_dec}, {8_dec, 3_dec}}, 2.4_dec},
        {10_dec, {{10_dec, 3.5_dec}, {4_dec, 9_dec}}, 3.5_dec},
        {10_dec, {{4_dec, 5_dec}}, 2_dec},
        {0.5_dec, {{2_dec, 4.25_dec}}, 4.25_dec},
        {3_dec, {{1_dec, 1_dec}, {1_dec, 2_dec}, {5_dec, 2_dec}}, 5_dec / 3_dec},
        {10_dec, {}, 0_dec},
        {10_dec, {{null, 2_dec}}, 2_dec},
        {10_dec, {{null, 2_dec}, {5_dec, 3_dec}}, null},
        {10_dec, {{4_dec, null}}, null},
        {null, {{4_dec, 5_dec}}, 0_dec},
    };
    for (const auto& [quantity, batches, average] : cases) {
        stock(quantity, batches);
        EXPECT_PRICE(f_cbj_info(goods), average);
    }
    // A stock row without a quantity gives zero silently, unlike a stock of zero or less.
    EXPECT_TRUE(notices.empty());
}

TEST_F(CostPrices, SayWhenThereIsNoStockToAverage) {
    stock(5_dec, {{5_dec, 2_dec}});
    EXPECT_PRICE(f_cbj_info("0000000002"), 0_dec);
    for (const auto& quantity : {0_dec, -3_dec}) {
        stock(quantity, {{5_dec, 2_dec}});
        EXPECT_PRICE(f_cbj_info(goods), 0_dec);
    }
    // One notice for the unknown goods item, one for zero stock and one for negative stock.
    ASSERT_EQ(notices.size(), 3U);
    for (const auto& notice : notices) {
        EXPECT_EQ(notice.title, "库存提示");
        EXPECT_EQ(notice.text, "此货品没有足够库存，成本价将按0.00 计算或者自行填写成本价!");
        EXPECT_EQ(notice.icon, Icon::Exclamation);
        EXPECT_EQ(notice.buttons, Buttons::Ok);
    }
}

TEST_F(CostPrices, PriceTheNextIssueFromTheOldestBatchInStock) {
    // Newest first. A stock of 10 is covered exactly by the 4 and the 6, so the next issue costs
    // 2; at 10.5 the third batch is reached and the price is 3.
    const Batches bought{{4_dec, 1_dec}, {6_dec, 2_dec}, {5_dec, 3_dec}};
    const struct {
        Nullable<Decimal> stock;
        Batches batches;
        Nullable<Decimal> price;
    } cases[] = {
        {10_dec, bought, 2_dec},
        {10.5_dec, bought, 3_dec},
        {3_dec, bought, 1_dec},
        {15_dec, bought, 1_dec},
        {40_dec, bought, 1_dec},
        {10_dec, {{null, 2.5_dec}, {20_dec, 3_dec}}, 2.5_dec},
        {40_dec, {{5_dec, null}, {6_dec, 2_dec}}, null},
        {10_dec, {}, 0_dec},
        {0_dec, bought, 0_dec},
        {-2_dec, bought, 0_dec},
        {null, bought, 0_dec},
    };
    for (const auto& [quantity, batches, price] : cases) {
        stock(quantity, batches);
        EXPECT_PRICE(f_cbj_jh(goods), price);
    }
    EXPECT_PRICE(f_cbj_jh("0000000002"), 0_dec);
    // Missing stock gives a price of zero here without a notice.
    EXPECT_TRUE(notices.empty());
}

TEST_F(CostPrices, AverageAReceiptIntoTheStock) {
    const Batches bought{{6_dec, 2_dec}, {8_dec, 3_dec}};
    // The stock is valued at its average and the receipt is added. 10 at 2.4 and 5 at 3 come to 39
    // over 15, or 2.6. A negative quantity takes goods out: 24 less 12 over 6 gives 2. Where the
    // stock is zero, negative or null, a positive receipt sets the average by its own price.
    const struct {
        Nullable<Decimal> stock;
        Batches batches;
        Nullable<Decimal> quantity;
        Nullable<Decimal> price;
        Nullable<Decimal> average;
    } cases[] = {
        {10_dec, bought, 5_dec, 3_dec, 2.6_dec},
        {10_dec, bought, -4_dec, 3_dec, 2_dec},
        {10_dec, bought, -10_dec, 3_dec, 0_dec},
        {10_dec, bought, 5_dec, null, null},
        {10_dec, bought, null, 3_dec, 0_dec},
        {10_dec, {}, 5_dec, 3_dec, 1_dec},
        {10_dec, {{null, 2_dec}, {5_dec, 3_dec}}, 5_dec, 3_dec, null},
        {0_dec, bought, 5_dec, 3.1234_dec, 3.1234_dec},
        {-6_dec, bought, 2_dec, 7_dec, 7_dec},
        {null, bought, 2_dec, 7_dec, 7_dec},
        {0_dec, bought, 0_dec, 7_dec, 0_dec},
    };
    for (const auto& [on_hand, batches, quantity, price, average] : cases) {
        stock(on_hand, batches);
        EXPECT_PRICE(f_cbj_ydjqpj(goods, quantity, price), average);
    }
    EXPECT_TRUE(notices.empty());
}

TEST_F(CostPrices, AFailedReadIsNeverTakenForNoStock) {
    stock(10_dec, {{6_dec, 2_dec}, {8_dec, 3_dec}});
    std::vector<Nullable<Decimal>> prices;
    // A price is recorded only if the call returns. A failed read must throw, since a zero in its
    // place would look like missing stock.
    const auto price = [&] {
        try {
            prices.push_back(f_cbj_info(goods));
        } catch (const SqlError&) {
        }
    };
    const auto expect_the_price = [&] {
        // Stops the lambda here if the list is empty, before front() is used on it.
        ASSERT_EQ(prices.size(), 1U);
        EXPECT_PRICE(prices.front(), 2.4_dec);
    };
    const int steps = sweep_every_fault({
        .arrange = [&] { prices.clear(); },
        .act = price,
        .after_failure = [&](const Fault&) { EXPECT_TRUE(prices.empty()); },
        .after_retry =
            [&](const Fault&, const Rows& undisturbed) {
                expect_the_price();
                EXPECT_EQ(stored_state(), undisturbed);
            },
    });
    EXPECT_GT(steps, 1);
    expect_the_price();
    EXPECT_TRUE(notices.empty());
}

} // namespace
} // namespace velquist::test
