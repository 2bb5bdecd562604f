/*
 * Computes wage items from their formulas and words the outcome for the operator. A `FormulaPass`
 * compiles the formulas once, then evaluates them row by row, writing each amount into its table
 * at once and remembering the first failure of each item. `recalculate_copy` runs such a pass over
 * a copy and lists where the results differ from the original, which `write_amounts` can then put
 * into the table. The describe functions turn failures and differences into short messages.
 */
#include "calvix/wages/formula_pass.h"

#include "runtime/core/text.h"

#include <algorithm>
#include <iterator>

namespace velquist::calvix {
namespace {

/// So many rows, and so many items of each, name a difference well enough for a question.
constexpr std::size_t rows_named = 3;
constexpr std::size_t items_named = 4;
/// And so many failures, each on a line of its own.
constexpr std::size_t failures_named = 3;

std::string item_text(const WageItem& item) {
    return item.code + " " + item.name.value_or("");
}

// An empty cell counts as different from whatever was computed, 0 included.
bool same_amount(const Nullable<Decimal>& shown, Decimal computed) {
    return !shown.is_null() && *shown == computed;
}

/// The rows that `table` shows, numbered as there, without its changes or its filtered rows.
DataStore copy_of_rows(const DataStore& table) {
    DataStore copy(table.definition());
    const int columns = static_cast<int>(table.definition().columns.size());
    for (int row = 1; row <= table.row_count(); ++row) {
        std::vector<Value> values;
        values.reserve(columns);
        for (int column = 1; column <= columns; ++column)
            values.push_back(table.get_item(row, column));
        copy.load_row(std::move(values));
    }
    return copy;
}

// Accepts a decimal, or a result whose text reads as one. Null and other text throw, so `apply`
// records a failure instead of writing a made-up amount.
Decimal amount_from(const Value& result) {
    if (result.is_null())
        throw ExpressionError("没有算出金额，公式用到的项目可能是空的");
    if (const auto* number = result.get_if<Decimal>())
        return *number;
    const auto spelt = Decimal::parse(result.to_string());
    if (spelt.is_null())
        throw ExpressionError("算出的结果不是金额");
    return *spelt;
}

std::string affected_staff(const FormulaFailure& failure) {
    if (failure.employee.empty())
        return {};
    // The count includes the employee named, so a failure in three rows reads "等 3 人" after the
    // first name.
    const auto others = failure.rows > 1 ? "等 " + std::to_string(failure.rows) + " 人" : "";
    return "（" + failure.employee + others + "）";
}

std::string failure_text(const FormulaFailure& failure) {
    return failure.item + affected_staff(failure) + "：" + failure.reason;
}

} // namespace

// Keeps a reference to `table`, which must outlive the pass. The order of `items` becomes the
// order of calculation, and items without a formula are left out.
FormulaPass::FormulaPass(DataStore& table, const WageItems& items) : table_(table) {
    for (const WageItem& item : items) {
        if (item.formula.empty())
            continue;
        Formula formula{.item = item_text(item), .column = table.column_number(item.code)};
        try {
            formula.expression = table.compile(item.formula);
        } catch (const ExpressionError& error) {
            // Caught for each item, so one unreadable formula does not stop the others. The
            // expression then stays empty and the failure is set; `unreadable` depends on that
            // pairing.
            formula.failure = {.item = formula.item, .reason = error.what()};
        }
        formulas_.push_back(std::move(formula));
    }
}

FormulaFailures FormulaPass::recalculate(int row) {
    FormulaFailures failed;
    if (row <= 0)
        return failed;
    for (Formula& formula : formulas_) {
        // An unreadable formula is not reported again for each row; its one failure dates from the
        // constructor.
        if (!formula.expression)
            continue;
        if (auto failure = apply(formula, row))
            failed.push_back(std::move(*failure));
    }
    return failed;
}

std::optional<FormulaFailure> FormulaPass::apply(Formula& formula, int row) {
    try {
        const Decimal amount = amount_from(table_.evaluate(*formula.expression, row));
        // Reached only when evaluation and conversion have both succeeded, which is why a failed
        // formula leaves the cell as it was. Later formulas in the same row already read this
        // amount.
        table_.set_item(row, formula.column, amount);
        return std::nullopt;
    } catch (const RuntimeError& error) {
        FormulaFailure failure{.item = formula.item,
                               .reason = error.what(),
                               .employee = table_.get_item_string(row, "empname").value_or("")};
        // The stored failure keeps the first reason and employee and merely counts further ones,
        // even if their reasons differ. The one returned describes this row alone. Recalculating a
        // failing row twice counts it twice.
        if (formula.failure)
            ++formula.failure->rows;
        else
            formula.failure = failure;
        return failure;
    }
}

FormulaFailures FormulaPass::failures() const {
    FormulaFailures failures;
    for (const Formula& formula : formulas_) {
        if (formula.failure)
            failures.push_back(*formula.failure);
    }
    return failures;
}

FormulaFailures FormulaPass::unreadable() const {
    FormulaFailures unreadable;
    for (const Formula& formula : formulas_) {
        if (!formula.expression)
            unreadable.push_back(*formula.failure);
    }
    return unreadable;
}

std::string describe_failures(const FormulaFailures& failures) {
    std::string text = "下列工资项目的公式无法计算，金额保持不变：\n";
    for (const FormulaFailure& failure : failures)
        text += "\n" + failure_text(failure);
    return text;
}

// The unreadable formulas go in first, once each, since the row passes skip them. Every row is
// then computed in full before its amounts are compared with those in `table`.
Recalculation recalculate_copy(const DataStore& table, const WageItems& items) {
    DataStore copy = copy_of_rows(table);
    FormulaPass pass(copy, items);
    Recalculation recalculation{.failures = pass.unreadable()};
    for (int row = 1; row <= copy.row_count(); ++row) {
        std::ranges::move(pass.recalculate(row), std::back_inserter(recalculation.failures));
        for (const WageItem& item : items) {
            if (item.formula.empty())
                continue;
            // The copy shares the table's definition, so the number fits both.
            const int column = table.column_number(item.code);
            const auto computed = copy.get_item_decimal(row, column);
            // A formula that failed has left the copy's amount alone.
            if (computed.is_null() || same_amount(table.get_item_decimal(row, column), *computed))
                continue;
            recalculation.amounts.push_back(
                {.row = row,
                 .column = column,
                 .amount = *computed,
                 .employee = table.get_item_string(row, "empname").value_or(""),
                 .item = item_text(item)});
        }
    }
    return recalculation;
}

// Rows are addressed by number, so `table` must still show the same rows in the same order as when
// the recalculation was made.
void write_amounts(DataStore& table, const Recalculation& recalculation) {
    for (const RecomputedAmount& amount : recalculation.amounts)
        table.set_item(amount.row, amount.column, amount.amount);
}

std::string describe_differences(const Recalculation& recalculation) {
    struct Row {
        std::string employee;
        std::vector<std::string> items;
    };
    std::vector<Row> rows;
    int last_row = 0;
    for (const RecomputedAmount& amount : recalculation.amounts) {
        // Amounts of one row stand next to each other, so a change of number starts a new entry.
        // Rows count from 1, so the initial 0 makes the first amount start one too.
        if (amount.row != last_row)
            rows.push_back({amount.employee, {}});
        last_row = amount.row;
        rows.back().items.push_back(amount.item);
    }
    std::string text =
        "按当前的计算公式，有 " + std::to_string(rows.size()) + " 行的金额与表中的不同：\n";
    for (std::size_t place = 0; place < rows.size() && place < rows_named; ++place) {
        const Row& row = rows[place];
        const std::size_t named = std::min(row.items.size(), items_named);
        text += "\n" + row.employee + "：" +
                join(std::vector(row.items.begin(), row.items.begin() + named), "、");
        // Gives the full number of items, not the number left out: with six items, four are named
        // and "等 6 项" follows.
        if (named < row.items.size())
            text += " 等 " + std::to_string(row.items.size()) + " 项";
    }
    if (rows.size() > rows_named)
        text += "\n……";
    return text;
}

// Counts entries, not formulas: one that fails in five rows counts five times, while one that
// cannot be read counts once.
std::string describe_uncomputed(const Recalculation& recalculation) {
    const FormulaFailures& failures = recalculation.failures;
    std::string text =
        "按当前的计算公式，有 " + std::to_string(failures.size()) + " 处无法计算：\n";
    for (std::size_t place = 0; place < failures.size() && place < failures_named; ++place)
        text += "\n" + failure_text(failures[place]);
    if (failures.size() > failures_named)
        text += "\n……";
    return text;
}

} // namespace velquist::calvix
