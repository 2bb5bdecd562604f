#include "calvix/services/document_number.h"

#include "runtime/core/clock.h"
#include "runtime/core/text.h"
#include "runtime/sql/transaction.h"

namespace velquist::calvix {

namespace {

constexpr int serial_digits = 4;

/// Null when the day has no serial left.
Nullable<std::string> advance_counter() {
    Transaction transaction;
    // Read under the lock: a copy that waited past midnight must not set the counter back a day.
    const auto day = replace_all(today().to_string(), "-", "");
    std::string last_serial;
    std::string last_date;
    if (!sqlca.select_into("SELECT last_serial, last_date FROM doc_counter", {}, last_serial,
                           last_date))
        throw RuntimeError("数据库中缺少单据编号的记录。");

    const auto serial = next_serial(last_date == day ? last_serial : "", serial_digits);
    if (serial.has_value())
        sqlca.execute_statement("UPDATE doc_counter SET last_serial = ?, last_date = ?",
                                {serial, day});
    transaction.commit();
    return Nullable<std::string>(day + "-") + serial;
}

} // namespace

std::string draw_document_number() {
    const auto number = advance_counter();
    if (number.is_null())
        message_box("提示", "当日开票单号超出设定范围!", Icon::StopSign);
    return number.value_or("full");
}

} // namespace velquist::calvix
