#include "system/operators/stored_rights.h"

#include "runtime/core/text.h"
#include "runtime/sql/connection.h"

namespace velquist::system {

namespace {

std::string flag_columns(std::string_view suffix = "") {
    std::vector<std::string> columns;
    columns.reserve(all_rights.size());
    for (const auto& right : all_rights)
        columns.push_back(std::string(right.column).append(suffix));
    return join(columns, ", ");
}

} // namespace

RightFlags uniform_flags(bool granted) {
    RightFlags flags;
    flags.fill(std::string(granted ? right_granted : right_refused));
    return flags;
}

RightFlags load_rights(const std::string& operator_name) {
    auto flags = uniform_flags(false);
    auto row = sqlca.open_cursor(
        "SELECT " + flag_columns() + " FROM operator_right WHERE empname = ?", {operator_name});
    if (row.fetch()) {
        for (int column = 0; auto& flag : flags)
            row.read(++column, flag);
    }
    return flags;
}

void store_rights(const std::string& operator_name, const RightFlags& flags) {
    sqlca.execute_statement("INSERT INTO operator_right (empid, empname)"
                            " SELECT empid, empname FROM operator_account WHERE empname = ?"
                            " ON CONFLICT DO NOTHING",
                            {operator_name});
    Parameters values(flags.begin(), flags.end());
    values.emplace_back(operator_name);
    const auto update = "UPDATE operator_right SET " + flag_columns(" = ?") + " WHERE empname = ?";
    if (sqlca.execute_statement(update, values) == 0)
        throw RuntimeError("操作员“" + operator_name + "”已被删除或改名。");
}

} // namespace velquist::system
