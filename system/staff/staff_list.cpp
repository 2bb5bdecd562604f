/*
 * Describes the staff grid and stores it without breaking the names that wages and documents refer
 * to. `name_in_use` serves as an early check while someone edits, and `store_staff` repeats the
 * check on what the database holds after the write. It runs in the caller's transaction, so its
 * exception has to reach the caller for the write to be undone.
 */
#include "system/staff/staff_list.h"

#include "contracts/lists.h"
#include "runtime/data/table.h"
#include "runtime/sql/connection.h"

#include <map>

namespace velquist::system {

namespace {

bool has_records(const std::string& name) {
    // `LIMIT 1` ends the whole union at the first hit, as one record is enough; `payout_doc` keeps
    // the name in `khmc`.
    const auto* const any_record = "SELECT 1 FROM payout_doc WHERE khmc = ?"
                                   " UNION ALL SELECT 1 FROM piece_doc WHERE empname = ?"
                                   " UNION ALL SELECT 1 FROM hourly_doc WHERE empname = ?"
                                   " UNION ALL SELECT 1 FROM wage_sheet WHERE empname = ? LIMIT 1";
    return sqlca.select_into(any_record, {name, name, name, name});
}

std::map<std::int64_t, std::string> stored_names() {
    std::map<std::int64_t, std::string> names;
    auto rows = sqlca.open_cursor("SELECT id, empname FROM employee");
    std::int64_t id = 0;
    for (std::string name; rows.fetch(id, name);)
        names[id] = name;
    return names;
}

void align_departments() {
    sqlca.execute_statement("DELETE FROM department WHERE bmmc NOT IN (SELECT bmmc FROM employee)");
    // `EXCEPT` yields a missing department once, however many employees share it.
    sqlca.execute_statement("INSERT INTO department (bmmc)"
                            " SELECT bmmc FROM employee EXCEPT SELECT bmmc FROM department");
}

} // namespace

Definition dw_personnel() {
    return make_table({
        .name = "dw_personnel",
        .title = "人事档案",
        .query = "FROM employee",
        .update = {"employee"},
        .columns =
            {row_number_column(), text_column("empbh", "职工编号", 110).limit(20),
             text_column("empname", "职工姓名", 140).limit(20),
             text_column("bmmc", "部门名称", 170)
                 .limit(20)
                 .drop_down(definitions::dw_bmmc_query, "bmmc")
                 .allow_typing(),
             text_column("gzbh", "工资类别", 120)
                 .choices({ordinary_category, new_type_category})
                 .initial(ordinary_category),
             text_column("empflag", "在职", 64).check_box(flag_yes, flag_no).initial(flag_yes)},
        .sort = "empbh",
    });
}

Nullable<std::string> name_in_use(const DataStore& staff, int row) {
    std::string name;
    // Reads the stored name, not the one in the grid, so a name already retyped is still
    // recognised; a row not yet stored finds nothing.
    const bool is_stored = sqlca.select_into("SELECT empname FROM employee WHERE id = ?",
                                             {Scale{}(staff.get_item(row, "id"))}, name);
    if (is_stored && has_records(name))
        return name;
    return null;
}

std::string must_keep_name(const std::string& name) {
    return "职工“" + name + "”已有工资或单据记录，不能改名或删除；如已离职，请取消“在职”。";
}

void store_staff(DataStore& staff) {
    const auto names_before = stored_names();
    update_with_swaps(staff, staff_requirements);
    // Records may have been saved, here or in another copy, since the rename or deletion was made.
    auto names_after = stored_names();
    for (const auto& [id, name] : names_before) {
        // `names_after[id]` gives an empty string for a deleted id, so deleting a stored "Li"
        // compares "" with "Li" and is checked like a rename.
        if (names_after[id] != name && has_records(name))
            throw RuntimeError(must_keep_name(name));
    }
    align_departments();
}

} // namespace velquist::system
