#pragma once

#include "calvix/wages/formula_pass.h"
#include "calvix/wages/wage_month.h"

/// Who belongs in a month's wage table: the active staff of its category, except those whose pay
/// for the period is already stored under the other one.
namespace velquist::calvix {

/// Fills the empty `table` with a recalculated row for each of them. The amounts are those of the
/// category's latest stored month before this one, but for the two that come from work documents.
/// If it throws, the table is still empty.
FormulaFailures start_month(DataStore& table, const WageMonth& month);

/// Lists in `missing_staff`, and nobody else, those who have no row in the unfiltered `table`.
/// Gives their number.
int list_missing_staff(const DataStore& table, const WageMonth& month);

/// The staff with the flag and the category given as its arguments, by number.
Definition dw_crm_empquery_gzlb();

} // namespace velquist::calvix
