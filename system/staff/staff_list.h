#pragma once

#include "runtime/data/data_store.h"
#include "system/key_columns.h"

namespace velquist::system {

/// All the staff, active or not, by number.
Definition dw_personnel();

inline const std::vector<RequiredColumn> staff_requirements{
    {.name = "empbh", .caption = "职工编号", .unique = true},
    {.name = "empname", .caption = "职工姓名", .unique = true},
    {.name = "bmmc", .caption = "部门名称"},
    {.name = "gzbh", .caption = "工资类别"},
};

/// Stored wages and documents refer to people by name, so someone who has any must keep it. This is
/// the stored name of the row's employee if he has any, and otherwise null.
Nullable<std::string> name_in_use(const DataStore& staff, int row);

/// What to tell an operator who would rename or delete such an employee.
std::string must_keep_name(const std::string& name);

/// Writes the list inside the caller's transaction, and has `department` follow the names used.
/// Throws `RuntimeError` if that takes the name from someone who must keep it.
void store_staff(DataStore& staff);

} // namespace velquist::system
