/*
 * Retrieves a stored definition and copies the first column of its rows into a list, keeping the
 * order in which they arrive.
 */
#include "contracts/lists.h"

namespace velquist {

std::vector<std::string> names_from(std::string_view definition, std::vector<Value> arguments) {
    DataStore list(definition);
    list.retrieve_with(std::move(arguments));
    std::vector<std::string> names;
    // Rows and columns count from 1; a result without rows gives an empty list.
    for (int row = 1; row <= list.row_count(); ++row)
        names.push_back(list.get_item(row, 1).to_string());
    return names;
}

std::vector<std::string> operator_names() {
    return names_from(definitions::dw_emp);
}

std::vector<std::string> department_names() {
    return names_from(definitions::dw_bmmc_query);
}

std::vector<std::string> active_staff_names() {
    return names_from(definitions::dw_crm_empquery, {flag_yes});
}

} // namespace velquist
