#pragma once

#include "runtime/data/definition.h"

#include <string>

/// The saved wage tables, as the wage report reads them.
namespace velquist::report {

/// The rows of `wage_sheet` of one category and period, its two arguments in that order.
Definition stored_wages();

/// How many rows are stored for the period and category.
int count_stored_wages(const std::string& period, const std::string& category);

} // namespace velquist::report
