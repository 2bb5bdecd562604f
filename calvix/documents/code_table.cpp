/*
 * Moves names, details and prices between the rows of a work document and the code tables.
 * `look_up` copies an entry's details into a row; `keep_in_step` goes the other way, trying an
 * update first and adding an entry only if no row matched. Table and column names are joined into
 * the SQL text from the `CodeTable`, while values from the row are bound as parameters.
 */
#include "calvix/documents/code_table.h"

#include "database/catalogues.h"
#include "runtime/core/text.h"
#include "runtime/data/table.h"

namespace velquist::calvix {
namespace {

ColumnType type_of(const DataStore& rows, const std::string& column) {
    return rows.definition().find_column(column)->type;
}

/// Answers whether there is such an entry.
bool update_entry(const CodeTable& codes, const DataStore& rows, int row, const std::string& name) {
    // Both lists grow by one per detail, and the name is bound last because its `?` stands in the
    // WHERE clause. For `product` the SET part becomes "spfl = COALESCE(?, spfl), ggxh =
    // COALESCE(?, ggxh)".
    std::vector<std::string> assignments;
    Parameters parameters;
    for (const std::string& column : codes.details) {
        const Value detail = rows.get_item(row, column);
        assignments.push_back(column + " = COALESCE(?, " + column + ")");
        // The placeholder is bound as null, so COALESCE keeps what the entry already holds.
        parameters.emplace_back(
            Scale{type_of(rows, column).scale}(detail == placeholder ? Value() : detail));
    }
    parameters.emplace_back(name);
    return sqlca.execute_statement("UPDATE " + codes.table + " SET " + join(assignments, ", ") +
                                       " WHERE " + codes.name_column + " = ?",
                                   parameters) > 0;
}

void append_entry(const CodeTable& codes, const std::string& name) {
    // MAX over an empty table is null, so the first entry gets idbh 1; after a highest idbh of 7
    // the next gets 8.
    sqlca.execute_statement("INSERT INTO " + codes.table + " (" + codes.name_column +
                                ", idbh) SELECT ?, COALESCE(MAX(idbh), 0) + 1 FROM " + codes.table,
                            {name});
}

} // namespace

Definition name_list(const CodeTable& codes) {
    const std::string& name = codes.name_column;
    return make_table({
        .name = codes.list_name(),
        .query = "SELECT DISTINCT " + name + " FROM " + codes.table + " WHERE " + name + " <> ?",
        .arguments = {{.name = "placeholder", .bound = placeholder}},
        .columns = {text_column(name, "名称")},
        .sort = name,
    });
}

void look_up(const CodeTable& codes, DataStore& rows, int row) {
    Cursor entry =
        sqlca.open_cursor("SELECT " + join(codes.details, ", ") + " FROM " + codes.table +
                              " WHERE " + codes.name_column + " = ? ORDER BY idbh, id",
                          {rows.get_item_string(row, codes.name_column)});
    if (!entry.fetch())
        return;
    // Result columns count from 1 and follow the order of `details`, as the SELECT list does.
    int position = 0;
    for (const std::string& column : codes.details) {
        const ColumnType type = type_of(rows, column);
        rows.set_item(row, column, entry.value(++position, type.value_type, {type.scale}));
    }
}

void keep_in_step(const CodeTable& codes, const DataStore& rows, int row) {
    const std::string name = *rows.get_item_string(row, codes.name_column);
    if (name == placeholder || update_entry(codes, rows, row, name))
        return;
    append_entry(codes, name);
    // The insert filled in only the name and idbh, so the update runs again to bring in the
    // details.
    update_entry(codes, rows, row, name);
}

} // namespace velquist::calvix
