#pragma once

#include "database/stored_texts.h"
#include "runtime/data/data_store.h"

#include <string>
#include <vector>

/// The lists of names that many windows offer. System defines them.
namespace velquist {

namespace definitions {

/// `empname` of the operators, the system administrator first.
inline constexpr char dw_emp[] = "dw_emp";
/// `bmmc` of the departments, in pinyin order.
inline constexpr char dw_bmmc_query[] = "dw_bmmc_query";
/// `empname`, `empbh` and `bmmc` of the staff, in pinyin order. Takes `flag_yes` for the active.
inline constexpr char dw_crm_empquery[] = "dw_crm_empquery";
/// The same for one department; takes its name, then the flag.
inline constexpr char dw_crm_empquery_bmmc[] = "dw_crm_empquery_bmmc";

} // namespace definitions

/// The first column of a definition's rows.
inline std::vector<std::string> names_from(std::string_view definition,
                                           std::vector<Value> arguments = {}) {
    DataStore list(definition);
    list.retrieve_with(std::move(arguments));
    std::vector<std::string> names;
    for (int row = 1; row <= list.row_count(); ++row)
        names.push_back(list.get_item(row, 1).to_string());
    return names;
}

inline std::vector<std::string> operator_names() {
    return names_from(definitions::dw_emp);
}

inline std::vector<std::string> department_names() {
    return names_from(definitions::dw_bmmc_query);
}

inline std::vector<std::string> active_staff_names() {
    return names_from(definitions::dw_crm_empquery, {flag_yes});
}

} // namespace velquist
