#pragma once

#include "runtime/data/data_store.h"
#include "system/key_columns.h"

namespace velquist::system {

/// The editable list of the operators. The system administrator's row is read-only.
Definition dw_emp_user();

/// The login finds an operator by name.
inline const std::vector<RequiredColumn> operator_requirements{
    {.name = "empname", .caption = "操作员姓名", .unique = true}};

/// Whether the row was retrieved as the system administrator's; typing his name does not make one.
bool is_administrator(const DataStore& operators, int row);

/// Writes the list inside the caller's transaction. A renamed operator keeps his rights, and a
/// deleted one's go with him.
void store_operators(DataStore& operators);

} // namespace velquist::system
