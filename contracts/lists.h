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
std::vector<std::string> names_from(std::string_view definition, std::vector<Value> arguments = {});

std::vector<std::string> operator_names();
std::vector<std::string> department_names();
std::vector<std::string> active_staff_names();

} // namespace velquist
