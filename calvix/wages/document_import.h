#pragma once

#include "calvix/wages/formula_pass.h"
#include "calvix/wages/wage_month.h"

#include <optional>
#include <string_view>

namespace velquist::calvix {

/// A kind of work document, and the wage item that receives its totals.
struct WorkKind {
    std::string_view item_name;
    std::string_view documents;
};

inline constexpr WorkKind piece_rate_work{piece_rate_item, "piece_doc"};
inline constexpr WorkKind hourly_work{hourly_item, "hourly_doc"};

/// Gives each row of the unfiltered `table` its employee's total for the month, unless the cell
/// holds something other than 0, and recalculates the row. Documents are found by name alone, so
/// a transfer loses none of them; the exact total is rounded once.
/// Nothing, and no change, if the category has no such item.
std::optional<FormulaFailures> import_totals(DataStore& table, const WageMonth& month,
                                             const WorkKind& work);

} // namespace velquist::calvix
