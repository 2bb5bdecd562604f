#pragma once

#include <functional>
#include <string_view>

/// Each figure is printed as one "name value" line. Every run happens in a forked process of its
/// own, so main() must not itself connect to a database or start the user interface. A run that
/// throws or crashes ends the program with a failure.
namespace velquist::bench {

/// Prepares its data, times the work with `seconds`, checks the outcome, and returns the time.
using Side = std::function<double()>;

/// The time that `work` takes by the wall clock.
double seconds(const std::function<void()>& work);

/// The best of three runs of `numerator` over the best of three of `denominator`.
void print_ratio(std::string_view name, const Side& numerator, const Side& denominator);

/// Ends the run as a failure, saying why, unless `condition` holds: a figure counts only for work
/// that was done right.
void require(bool condition, std::string_view failure);

/// The most memory that a process doing `work` holds at once, in megabytes.
void print_peak_memory(std::string_view name, const std::function<void()>& work);

} // namespace velquist::bench
