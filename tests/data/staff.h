#pragma once

#include "runtime/core/text.h"
#include "runtime/data/data_store.h"
#include "runtime/data/table.h"
#include "tests/support/testing.h"

namespace velquist::test {

inline Table staff_table() {
    return {.name = "d_staff",
            .title = "工资表",
            .columns = {text_column("dept", "部门"), text_column("name", "姓名").limit(8),
                        money_column("pay", "工资").initial(0).total(),
                        computed_column("yearly", "全年", "pay * 12").total()}};
}

/// Four people, in an order that is neither that of their names nor that of their pay.
inline DataStore staff(Table table = staff_table()) {
    DataStore store(make_table(std::move(table)));
    store.load_row({"一车间", "张三", 300});
    store.load_row({"一车间", "阿五", 100});
    store.load_row({"二车间", "李四", 300});
    store.load_row({"二车间", "王六", null});
    return store;
}

/// The shown rows' values of one column: "张三 阿五".
inline std::string shown(const DataStore& store, ColumnRef column = "name") {
    std::vector<std::string> values;
    for (int row = 1; row <= store.row_count(); ++row)
        values.push_back(store.get_item(row, column).to_string());
    return join(values, " ");
}

} // namespace velquist::test
