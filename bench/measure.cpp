/*
 * Takes timings, reduces them to medians and judges these against their limits. For a ratio or a
 * growth each side runs in a forked child, which sends its one number back through a pipe;
 * `print_figure` then sorts the samples, prints the line and notes a miss in `missed_a_limit`,
 * which `exit_status` reads at the end. A side that breaks ends the program at once through
 * `fail`, whereas a missed limit lets the later figures run. `run_program` stands apart: it starts
 * another program, waits for it and reports its time and memory.
 */
#include "bench/measure.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <stdexcept>

namespace velquist::bench {
namespace {

// Once set it stays set, so a later good figure cannot hide an earlier miss.
bool missed_a_limit = false;

// Leaves without running destructors or exit handlers, because it is also called in a forked
// child, which holds copies of the parent's state.
[[noreturn]] void fail(std::string_view name, std::string_view reason) {
    std::cerr << name << ": " << reason << '\n';
    std::_Exit(EXIT_FAILURE);
}

double in_own_process(std::string_view name, const Side& side) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0)
        fail(name, "no pipe");
    const auto [reading, writing] = ends;

    double result = 0;
    const pid_t child = fork();
    // The child does not leave this block by returning; otherwise it would go on with the parent's
    // measurements.
    if (child == 0) {
        try {
            result = side();
        } catch (const std::exception& error) {
            fail(name, error.what());
        }
        // A double is small enough for a pipe to take in one piece, so a short write counts as a
        // failure.
        std::_Exit(write(writing, &result, sizeof result) == sizeof result ? 0 : EXIT_FAILURE);
    }
    // The parent's copy of the writing end must be closed before the read. With it open, a child
    // that died without an answer would leave the read waiting for ever instead of meeting the end
    // of the pipe.
    close(writing);
    const bool answered = read(reading, &result, sizeof result) == sizeof result;
    close(reading);
    // The child is gone before the next side starts, so that two runs do not share the machine.
    waitpid(child, nullptr, 0);
    if (!answered)
        fail(name, "the run did not finish");
    return result;
}

/// The time of a side with the fixed cost of the work taken off; a fixed cost that is not below
/// the side's whole time leaves nothing to compare.
double growing_part(std::string_view name, double side, double fixed) {
    if (side <= fixed)
        fail(name, "a side took no longer than the least work");
    return side - fixed;
}

// Needs sorted samples and at least one of them. Five samples give the one at index 2, four give
// the mean of those at 1 and 2.
double median(const std::vector<double>& sorted) {
    const std::size_t middle = sorted.size() / 2;
    return sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

std::string number(double value) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(2) << value;
    return text.str();
}

/// A limit as it stands in the code: 20, 1.5.
std::string bound(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

std::string described(Limit limit) {
    switch (limit.bound) {
    case Limit::Bound::AtMost:
        return "limit at most " + bound(limit.value);
    case Limit::Bound::AtLeast:
        return "limit at least " + bound(limit.value);
    case Limit::Bound::None:
        break;
    }
    return "no limit";
}

// Both bounds are inclusive: a figure equal to its limit passes.
bool meets(double figure, Limit limit) {
    switch (limit.bound) {
    case Limit::Bound::AtMost:
        return figure <= limit.value;
    case Limit::Bound::AtLeast:
        return figure >= limit.value;
    case Limit::Bound::None:
        break;
    }
    return true;
}

} // namespace

// Thrown inside a side, the exception is caught in the child by `in_own_process`, which prints it
// under the figure's name.
void require(bool condition, std::string_view failure) {
    if (!condition)
        throw std::logic_error(std::string(failure));
}

// The steady clock does not jump when the system time is set.
double seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void print_figure(std::string_view name, std::vector<double> samples, Limit limit) {
    if (samples.empty())
        fail(name, "nothing was measured");
    // The median needs the order, and the least and the greatest are then simply the two ends.
    std::sort(samples.begin(), samples.end());
    const double figure = median(samples);
    const bool passed = meets(figure, limit);
    missed_a_limit = missed_a_limit || !passed;
    // The line is flushed at once, because `fail` may later end the process without flushing, and
    // a fork would copy whatever is still in the buffer.
    std::cout << name << ' ' << number(figure) << " (min " << number(samples.front()) << ", max "
              << number(samples.back()) << ", " << described(limit) << (passed ? "" : ": missed")
              << ')' << std::endl;
}

void print_ratio(std::string_view name, const Side& numerator, const Side& denominator,
                 Limit limit) {
    std::vector<double> ratios;
    ratios.reserve(pairs);
    for (int pair = 0; pair < pairs; ++pair) {
        // A variable of its own fixes the order; within one division the compiler could run either
        // side first.
        const double above = in_own_process(name, numerator);
        ratios.push_back(above / in_own_process(name, denominator));
    }
    print_figure(name, std::move(ratios), limit);
}

void print_growth(std::string_view name, const Side& larger, const Side& smaller, const Side& least,
                  Limit limit) {
    std::vector<double> above;
    std::vector<double> below;
    std::vector<double> fixed;
    above.reserve(pairs);
    below.reserve(pairs);
    fixed.reserve(pairs);
    for (int pair = 0; pair < pairs; ++pair) {
        above.push_back(in_own_process(name, larger));
        below.push_back(in_own_process(name, smaller));
        fixed.push_back(in_own_process(name, least));
    }
    // One slow run of the least work would swing its pair's ratio, so all take off the median.
    std::sort(fixed.begin(), fixed.end());
    // Larger 10.5, smaller 1.5 and fixed 0.5 give 10 / 1 = 10, where the raw times would give 7.
    // The ratios have to wait for a second loop, since this median needs all pairs.
    const double fixed_cost = median(fixed);
    std::vector<double> ratios;
    ratios.reserve(pairs);
    for (int pair = 0; pair < pairs; ++pair)
        ratios.push_back(growing_part(name, above[pair], fixed_cost) /
                         growing_part(name, below[pair], fixed_cost));
    print_figure(name, std::move(ratios), limit);
}

ProgramRun run_program(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str())); // posix_spawn does not write to them
    argv.push_back(nullptr);

    // The program's output goes to the standard error so that it does not mix with the figures on
    // the standard output.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    // The error comes back as the return value, so freeing the actions first does not disturb it.
    const int failure = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0)
        throw std::runtime_error(arguments[0] + " did not start");
    int status = 0;
    rusage usage{};
    // `wait4` gives the usage of this one child, so an earlier, larger program does not colour the
    // peak.
    if (wait4(child, &status, 0, &usage) != child)
        throw std::runtime_error(arguments[0] + " was lost");
    const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
    // A program ended by a signal has no exit code and counts as failed too.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(arguments[0] + " failed");
    // Linux counts `ru_maxrss` in units of 1024 bytes: 204800 becomes 200.
    return {.seconds = time.count(), .peak_mb = static_cast<double>(usage.ru_maxrss) / 1024};
}

std::string own_program() {
    // The link names the running file whatever argv[0] says and whatever the current folder is.
    return std::filesystem::read_symlink("/proc/self/exe");
}

int exit_status() {
    return missed_a_limit ? EXIT_FAILURE : EXIT_SUCCESS;
}

} // namespace velquist::bench
