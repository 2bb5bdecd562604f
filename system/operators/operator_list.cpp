#include "system/operators/operator_list.h"

#include "database/stored_texts.h"
#include "runtime/data/table.h"
#include "runtime/sql/connection.h"

namespace velquist::system {

Definition dw_emp_user() {
    const auto* const locked = "administrator = 1";
    return make_table({
        .name = "dw_emp_user",
        .query = "FROM operator_account ORDER BY id",
        .arguments = {{.name = "administrator_id", .bound = administrator_id},
                      {.name = "administrator_name", .bound = administrator_name}},
        .update = {"operator_account"},
        .columns =
            {text_column("empid", "操作员编号", 140).limit(20).initial("").protect_when(locked),
             text_column("empname", "操作员姓名", 260).limit(20).protect_when(locked),
             data_column("emppass"),
             data_column("administrator", integer_type)
                 .from("CASE WHEN empid = :administrator_id AND empname = :administrator_name"
                       " THEN 1 ELSE 0 END")
                 .initial(0)},
    });
}

bool is_administrator(const DataStore& operators, int row) {
    return operators.get_item(row, "administrator") == 1;
}

void store_operators(DataStore& operators) {
    // The rights rows follow a new name or a deletion by their foreign key.
    update_with_swaps(operators, operator_requirements);
    sqlca.execute_statement("UPDATE operator_right SET empid = (SELECT empid FROM operator_account"
                            " WHERE operator_account.empname = operator_right.empname)");
}

} // namespace velquist::system
