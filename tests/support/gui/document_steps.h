#pragma once

#include "tests/support/gui/grid_driver.h"

/// What a clerk does in the document windows and their lists, which must be open. Numbers and dates
/// are the keys that he types.
namespace velquist::test {

/// Picks the employee and fills in his new row; the code tables supply the price.
void add_piece_work(const std::string& employee, const std::string& product,
                    const std::string& process, const std::string& quantity);
void add_hourly_work(const std::string& employee, const std::string& job_type,
                     const std::string& quantity);

/// Types the amount into the employee's row of the collection document.
void pay(const std::string& employee, const std::string& amount);

/// Types "2024/03/01" and the like into a window's pickers `uo_1` and `uo_2`.
void enter_days(const WindowDriver& window, const std::string& first, const std::string& last);

} // namespace velquist::test
