#pragma once

#include "contracts/wage_items.h"
#include "runtime/data/data_store.h"
#include "runtime/expr/expression.h"

#include <optional>
#include <string>
#include <vector>

namespace velquist::calvix {

/// One item's formula has failed, for one reason, in one or more rows.
struct FormulaFailure {
    std::string item;
    std::string reason;
    /// The first for whom it failed; empty if the formula cannot even be read.
    std::string employee;
    int rows = 1;

    bool operator==(const FormulaFailure&) const = default;
};

using FormulaFailures = std::vector<FormulaFailure>;

/// Recalculates rows of a wage table. The formulas are parsed once, however many rows follow.
///
/// A row gets one pass in item order: a formula sees the new amounts of earlier items, rounded to
/// the fen, and the old amounts of later ones. Where a formula fails, the cell keeps its amount.
class FormulaPass {
public:
    FormulaPass(DataStore& table, const WageItems& items);

    /// Gives the formulas that failed for this row, in item order. Does nothing for row 0.
    FormulaFailures recalculate(int row);

    /// At most one for each item: the first that it met.
    FormulaFailures failures() const;
    /// Those that cannot even be read, and so are computed for no row.
    FormulaFailures unreadable() const;

private:
    struct Formula {
        std::string item;
        int column = 0;
        std::optional<Expression> expression;
        std::optional<FormulaFailure> failure;
    };

    std::optional<FormulaFailure> apply(Formula& formula, int row);

    DataStore& table_;
    std::vector<Formula> formulas_;
};

/// What the operator is told of them.
std::string describe_failures(const FormulaFailures& failures);

/// An amount that an item's formula gives now, in place of the one that a row holds.
struct RecomputedAmount {
    int row = 0;
    int column = 0;
    Decimal amount;
    /// For the operator: "张伟", "gz6 奖金".
    std::string employee;
    std::string item;
};

/// What the current formulas make of every row of a table, in row order and item order.
struct Recalculation {
    std::vector<RecomputedAmount> amounts;
    /// The formulas that cannot be read, then one for each row and item where a formula failed.
    FormulaFailures failures;
};

/// Runs the pass over a copy of each row that `table` shows, so that the table itself stays as it
/// is: a row whose amounts came from an earlier formula shows up beside one from the current.
Recalculation recalculate_copy(const DataStore& table, const WageItems& items);

/// Writes the recomputed amounts into the rows that they came from.
void write_amounts(DataStore& table, const Recalculation& recalculation);

/// "有 2 行……": how many rows differ, and the first few with their items.
std::string describe_differences(const Recalculation& recalculation);

/// "有 2 处无法计算……": how many amounts the formulas could not give, and the first few, each
/// with its item, employee and reason.
std::string describe_uncomputed(const Recalculation& recalculation);

} // namespace velquist::calvix
