#pragma once

#include "runtime/data/data_store.h"
#include "runtime/data/table.h"

namespace velquist::fuzz {

/// A packed table with a title, subtotals by department, a computed column and a drop-down, and
/// four rows: enough that a property or an assignment finds something of every kind.
inline DataStore staff_report() {
    DataStore store(
        make_table({.name = "d_staff",
                    .title = "工资表",
                    .subtitle = "二〇二四年三月",
                    .columns = {text_column("dept", "部门"), text_column("name", "姓名").limit(8),
                                money_column("pay", "工资").initial(0).total().format("#,##0.00"),
                                text_column("kind", "类别").codes({{"1", "计件"}, {"2", "计时"}}),
                                date_column("day", "日期"),
                                computed_column("yearly", "全年", "pay * 12").total()},
                    .subtotals_by = {"dept"}}));
    store.load_row({"一车间", "张三", 300, "1", Date(2024, 3, 1)});
    store.load_row({"一车间", "阿五", 100, "2"});
    store.load_row({"二车间", "李四", -300, "3", Date(2024, 2, 29)});
    store.load_row({"二车间", "王六", null});
    return store;
}

} // namespace velquist::fuzz
