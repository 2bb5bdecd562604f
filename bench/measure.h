#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Each figure is printed as one line, "name median (min least, max greatest, limit ...)", from
/// `pairs` samples. Every side of a ratio runs in a forked process of its own, the two sides in
/// turn (A B A B ...), so that a change in the machine's load falls on both; main() must therefore
/// not itself connect to a database or start the user interface. A run that throws or crashes ends
/// the program with a failure; a median that misses its limit makes `exit_status` a failure.
namespace velquist::bench {

/// How many times each side of a figure runs.
constexpr int pairs = 5;

/// Prepares its data, times the work with `seconds`, checks the outcome, and returns the time.
using Side = std::function<double()>;

/// What a figure's median must be. A figure without a limit is shown for comparison only.
struct Limit {
    enum class Bound { AtMost, AtLeast, None };
    Bound bound = Bound::None;
    double value = 0;
};
constexpr Limit at_most(double value) {
    return {Limit::Bound::AtMost, value};
}
constexpr Limit at_least(double value) {
    return {Limit::Bound::AtLeast, value};
}
constexpr Limit no_limit() {
    return {};
}

/// The time that `work` takes by the wall clock.
double seconds(const std::function<void()>& work);

/// The median of the ratios of `numerator` to `denominator`, each pair run in turn.
void print_ratio(std::string_view name, const Side& numerator, const Side& denominator,
                 Limit limit);

/// The same for a growth: after each pair `least` does the same work on the least it can take (no
/// row, or one), and the median of its times is taken off both sides of every pair, so that the
/// figure compares only the cost that grows with the work: a fixed cost cannot hide a growth
/// faster than the work's.
void print_growth(std::string_view name, const Side& larger, const Side& smaller, const Side& least,
                  Limit limit);

/// Prints the median of `samples` with their range and `limit`.
void print_figure(std::string_view name, std::vector<double> samples, Limit limit);

/// Ends the run as a failure, saying why, unless `condition` holds: a figure counts only for work
/// that was done right.
void require(bool condition, std::string_view failure);

/// A whole program, from its start to its exit.
struct ProgramRun {
    double seconds = 0;
    /// The most memory that it held at once.
    double peak_mb = 0;
};

/// Runs `arguments` (the first is looked up in PATH) with the standard input closed and the
/// standard output on the standard error. Throws when it cannot start or does not exit with 0.
ProgramRun run_program(const std::vector<std::string>& arguments);

/// This program's own file, to run it again as a whole program.
std::string own_program();

/// What main() returns: a failure when a figure missed its limit.
int exit_status();

} // namespace velquist::bench
