/*
 * Prices a goods item by matching its stock quantity against its purchase batches, read newest
 * first. `average_stock_cost` and `moving_average_price` both start from `stock_on_hand`, while
 * `next_issue_price` walks the batches itself. All three do their reading inside
 * `reading_at_once`, because a quantity and a batch list from different moments would not fit
 * together.
 */
#include "calvix/services/cost_price.h"

#include "database/scales.h"
#include "runtime/data/data_store.h"
#include "runtime/data/registry.h"
#include "runtime/data/table.h"
#include "runtime/sql/transaction.h"

namespace velquist::calvix {

namespace {

using Number = Nullable<Decimal>;

const Decimal zero;

/// 0 if the goods item has no stock row.
Number stock_quantity(const Nullable<std::string>& goods) {
    // Two cases stay apart here: a goods item without a stock row gives 0, while a row whose `sl`
    // is null gives null.
    Number quantity;
    if (!sqlca.select_into("SELECT sl FROM stock WHERE spbh = ?", {goods}, as_quantity(quantity)))
        return zero;
    return quantity;
}

DataStore purchase_batches(const Nullable<std::string>& goods) {
    DataStore batches(dw_ware_stock_query_mc);
    batches.retrieve(goods);
    return batches;
}

Number bought(const DataStore& batches, int row) {
    return batches.get_item_decimal(row, "jhsl");
}

Number unit_price(const DataStore& batches, int row) {
    return batches.get_item_decimal(row, "spjj");
}

/// What `quantity` of stock cost: the newest batches, the last of them in part, until it is made
/// up. A batch without a quantity prices all that remains.
Number stock_cost(const DataStore& batches, const Number& quantity) {
    // With 12 in stock and batches of 5 at 10 and 10 at 8, the first batch adds 50 and leaves 7;
    // the second is used in part and adds 7 × 8, so the cost is 106.
    Number cost = zero;
    Number remaining = quantity;
    for (int row = 1; row <= batches.row_count(); ++row) {
        const Number after = remaining - bought(batches, row);
        const bool partly = after.is_null() || after < zero;
        cost = cost + (partly ? remaining : bought(batches, row)) * unit_price(batches, row);
        remaining = after;
        if (remaining <= zero)
            break;
    }
    return cost;
}

/// The price of the batch in which `quantity`, counted from the newest batch, runs out; 0 if the
/// batches hold less.
Number price_where_stock_runs_out(const DataStore& batches, Number quantity) {
    for (int row = 1; row <= batches.row_count(); ++row) {
        const Number after = quantity - bought(batches, row);
        // Reaching exactly 0 also ends the search, since the batch that uses up the quantity is
        // the one wanted. With a quantity of 12 and batches of 5 and 10, 7 is left after the first
        // and the second sets the price.
        if (!(after > zero))
            return unit_price(batches, row);
        quantity = after;
    }
    return zero;
}

// A batch without a quantity counts as 0 here; otherwise one null would make the whole total null.
Decimal total_bought(const DataStore& batches) {
    Decimal total;
    for (int row = 1; row <= batches.row_count(); ++row)
        total += bought(batches, row).value_or(zero);
    return total;
}

/// Runs `compute` in one transaction, so that all that it reads is of one moment.
template <class Compute>
auto reading_at_once(Compute compute) {
    // The result is complete before the commit, so `compute` must do all its reading itself and
    // not hand back something that reads later. If it throws, the commit is not reached.
    Transaction transaction;
    auto result = compute();
    transaction.commit();
    return result;
}

struct Stock {
    Number quantity;
    // Stays 0 for stock that is null, zero or negative; `moving_average_price` relies on that when
    // it adds this cost without a test.
    Number cost = zero; ///< if the quantity is above 0
};

Stock stock_on_hand(const Nullable<std::string>& goods) {
    return reading_at_once([&] {
        Stock stock{stock_quantity(goods)};
        if (stock.quantity > zero)
            stock.cost = stock_cost(purchase_batches(goods), stock.quantity);
        return stock;
    });
}

} // namespace

void register_purchase_batches() {
    // `id DESC` settles the order of batches with the same `rq`. The functions above depend on row
    // 1 being the newest.
    register_definition(make_table({
        .name = dw_ware_stock_query_mc,
        .query = "FROM purchase_batch WHERE spbh = ? ORDER BY rq DESC, id DESC",
        .arguments = {{"goods"}},
        .columns = {text_column("spbh", "商品编号"), datetime_column("rq", "进货日期"),
                    quantity_column("jhsl", "进货数量"), quantity_column("spjj", "进货单价")},
        .read_only = true,
    }));
}

Nullable<Decimal> average_stock_cost(const Nullable<std::string>& goods) {
    const auto [quantity, cost] = stock_on_hand(goods);
    if (quantity <= zero) {
        // Shown after the transaction in `stock_on_hand` has ended, so a waiting operator does not
        // keep it open.
        message_box("库存提示", "此货品没有足够库存，成本价将按0.00 计算或者自行填写成本价!",
                    Icon::Exclamation);
        return zero;
    }
    // A null quantity passes the comparison above and gives 0 without the message. After this the
    // divisor is above 0.
    if (quantity.is_null())
        return zero;
    return cost / quantity;
}

Nullable<Decimal> next_issue_price(const Nullable<std::string>& goods) {
    return reading_at_once([&]() -> Number {
        const Number quantity = stock_quantity(goods);
        if (!(quantity > zero))
            return zero;
        const DataStore batches = purchase_batches(goods);
        if (quantity < total_bought(batches))
            return price_where_stock_runs_out(batches, quantity);
        if (batches.row_count() == 0)
            return zero;
        return unit_price(batches, 1);
    });
}

Nullable<Decimal> moving_average_price(const Nullable<std::string>& goods,
                                       const Nullable<Decimal>& quantity,
                                       const Nullable<Decimal>& price) {
    const Stock stock = stock_on_hand(goods);
    // Negative or unknown stock counts as none, so it cannot distort the average. For example, 12
    // in stock that cost 106 plus a receipt of 8 at 10 gives (106 + 80) / 20 = 9.3.
    const Number stocked = stock.quantity > zero ? stock.quantity : zero;
    const Number total = stocked + quantity;
    // A negative quantity can bring the total to 0, as 10 in stock and -10 received do; this test
    // keeps that from becoming a division by zero.
    if (quantity.is_null() || total == zero)
        return zero;
    return (stock.cost + quantity * price) / total;
}

} // namespace velquist::calvix
