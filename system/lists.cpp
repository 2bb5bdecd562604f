#include "system/lists.h"

#include "contracts/lists.h"
#include "runtime/data/registry.h"
#include "runtime/data/table.h"

namespace velquist::system {

namespace {

Definition staff_list(std::string name, const std::string& condition,
                      std::vector<Argument> arguments) {
    return make_table({
        .name = std::move(name),
        .query = "FROM employee WHERE " + condition,
        .arguments = std::move(arguments),
        .columns = {text_column("empname", "职工姓名"), text_column("empbh", "职工编号"),
                    text_column("bmmc", "部门名称")},
        .sort = "empname",
    });
}

} // namespace

void register_lists() {
    register_definition(make_table({
        .name = definitions::dw_emp,
        .query = "FROM operator_account ORDER BY id",
        .columns = {text_column("empname", "操作员姓名")},
    }));
    register_definition(make_table({
        .name = definitions::dw_bmmc_query,
        .query = "FROM department",
        .columns = {text_column("bmmc", "部门名称")},
        .sort = "bmmc",
    }));
    register_definition(staff_list(definitions::dw_crm_empquery, "empflag = ?", {{"flag"}}));
    register_definition(staff_list(definitions::dw_crm_empquery_bmmc, "bmmc = ? AND empflag = ?",
                                   {{"department"}, {"flag"}}));
}

} // namespace velquist::system
