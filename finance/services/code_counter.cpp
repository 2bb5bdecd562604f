/*
 * Draws the next goods code from a counter kept in the database. Reading and advancing it share
 * one transaction, and the message about exhausted codes waits until that has ended.
 */
#include "finance/services/code_counter.h"

#include "runtime/core/text.h"
#include "runtime/sql/transaction.h"

namespace velquist::finance {

namespace {

constexpr int code_digits = 10;

/// Null when every code has been given out.
Nullable<std::string> advance_counter() {
    Transaction transaction;
    std::string last_code;
    if (!sqlca.select_into("SELECT last_code FROM code_counter", {}, last_code))
        throw RuntimeError("数据库中缺少商品编号的记录。");

    auto code = next_serial(last_code, code_digits);
    // With no next code the counter keeps its last value, and the transaction is still committed.
    if (code.has_value())
        sqlca.execute_statement("UPDATE code_counter SET last_code = ?", {code});
    transaction.commit();
    return code;
}

} // namespace

std::string draw_goods_code() {
    const auto code = advance_counter();
    if (code.is_null())
        message_box("提示", "商品编号超出定义范围!", Icon::StopSign);
    return code.value_or("full");
}

} // namespace velquist::finance
