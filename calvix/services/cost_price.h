#pragma once

#include "runtime/core/decimal.h"

#include <string>

/// Cost prices of a goods item from its stock quantity and its purchase batches, which are taken
/// newest first, so that the stock on hand is made up of the latest of them. Nothing is rounded: a
/// price is the quotient as the division gives it. A null operand makes a sum or a product null.
/// Each function reads one state of the database, and throws `SqlError` if it cannot.
namespace velquist::calvix {

/// The batches of one goods item, newest first: `spbh`, `rq`, `jhsl` (quantity) and `spjj`
/// (unit price). Takes the goods code.
inline constexpr char dw_ware_stock_query_mc[] = "dw_ware_stock_query_mc";

void register_purchase_batches();

/// `f_cbj_info`: what the stock on hand cost, divided by its quantity. Stock that no batch covers
/// counts at 0. If there is no stock, it says so and gives 0.
Nullable<Decimal> average_stock_cost(const Nullable<std::string>& goods);

/// `f_cbj_jh`: the price of the batch in which the stock runs out, which is the oldest still in
/// stock. Stock beyond all the batches takes the latest purchase price; 0 without stock or batch.
Nullable<Decimal> next_issue_price(const Nullable<std::string>& goods);

/// `f_cbj_ydjqpj`: the average price of the stock with a receipt of `quantity` at `price` added.
/// Without stock that is `price`; it is 0 if no quantity is given or none is left afterwards.
Nullable<Decimal> moving_average_price(const Nullable<std::string>& goods,
                                       const Nullable<Decimal>& quantity,
                                       const Nullable<Decimal>& price);

} // namespace velquist::calvix
