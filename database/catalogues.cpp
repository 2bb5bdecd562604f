/*
 * Fills SQL templates for whichever catalogue is passed in, so that one statement text serves
 * both. Table and column names are pasted into the text, while the names being stored travel as
 * parameters.
 */
#include "database/catalogues.h"

#include "runtime/core/text.h"
#include "runtime/sql/connection.h"

namespace velquist {
namespace {

std::string statement_for(const Catalogue& catalogue, std::string_view pattern) {
    const std::string sql = replace_all(pattern, "{catalogue}", catalogue.table);
    return replace_all(replace_all(sql, "{code_table}", catalogue.code_table), "{name}",
                       catalogue.column);
}

} // namespace

void complete_catalogue(const Catalogue& catalogue) {
    constexpr std::string_view insert_missing =
        "INSERT INTO {catalogue} ({name}) SELECT DISTINCT {name} FROM {code_table}"
        " WHERE {name} NOT IN ('', ?) AND {name} NOT IN (SELECT {name} FROM {catalogue})";
    // The parameter keeps the placeholder out, and the inner SELECT leaves out names already
    // listed, so a second run adds nothing.
    sqlca.execute_statement(statement_for(catalogue, insert_missing), {std::string(placeholder)});
}

void rename_everywhere(const Catalogue& catalogue, const std::string& old_name,
                       const std::string& new_name) {
    // The documents' table is the same for both catalogues, so it has no mark. For
    // `process_categories` the updates reach process_category, process and piece_doc, each in the
    // column gxlb.
    for (const std::string table : {"{catalogue}", "{code_table}", "piece_doc"}) {
        const std::string rename = "UPDATE " + table + " SET {name} = ? WHERE {name} = ?";
        sqlca.execute_statement(statement_for(catalogue, rename), {new_name, old_name});
    }
}

} // namespace velquist
