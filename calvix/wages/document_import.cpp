/*
 * Carries the month's totals from the work documents into the wage table. `import_totals` finds
 * the receiving item, sums the documents per employee name in one query, and then fills and
 * recalculates the table row by row with a single `FormulaPass`.
 */
#include "calvix/wages/document_import.h"

#include "database/scales.h"
#include "runtime/sql/connection.h"

#include <unordered_map>

namespace velquist::calvix {
namespace {

std::unordered_map<std::string, Decimal> totals_by_name(const WageMonth& month,
                                                        const WorkKind& work) {
    // A table name cannot be a bound parameter, so it is joined into the statement; the dates are
    // bound.
    auto rows = sqlca.open_cursor("SELECT empname, CAST(COALESCE(SUM(je), 0) AS BIGINT) FROM " +
                                      std::string(work.documents) +
                                      " WHERE rq >= ? AND rq <= ? GROUP BY empname",
                                  {month.start(), month.end()});
    std::unordered_map<std::string, Decimal> totals;
    std::string name;
    for (Decimal total; rows.fetch(name, as_amount(total));)
        totals.emplace(name, total);
    return totals;
}

} // namespace

std::optional<FormulaFailures> import_totals(DataStore& table, const WageMonth& month,
                                             const WorkKind& work) {
    const WageItems items = read_wage_items(month.category);
    const WageItem* target = find_item(items, work.item_name);
    // Left before the query and before any cell is touched.
    if (!target)
        return std::nullopt;
    const int column = table.column_number(target->code);
    const auto totals = totals_by_name(month, work);

    FormulaPass pass(table, items);
    for (int row = 1; row <= table.row_count(); ++row) {
        const auto total = totals.find(table.get_item_string(row, "empname").value_or(""));
        if (total != totals.end() && table.get_item_decimal(row, column) == Decimal(0))
            table.set_item(row, column, total->second);
        // Runs for rows without a total too, and after the cell is set so that formulas see the
        // imported amount. The result per row is dropped because the pass keeps its own tally,
        // returned below.
        pass.recalculate(row);
    }
    return pass.failures();
}

} // namespace velquist::calvix
