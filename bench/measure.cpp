#include "bench/measure.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <stdexcept>
#include <string>

namespace velquist::bench {
namespace {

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
    if (child == 0) {
        try {
            result = side();
        } catch (const std::exception& error) {
            fail(name, error.what());
        }
        std::_Exit(write(writing, &result, sizeof result) == sizeof result ? 0 : EXIT_FAILURE);
    }
    close(writing);
    const bool answered = read(reading, &result, sizeof result) == sizeof result;
    close(reading);
    waitpid(child, nullptr, 0);
    if (!answered)
        fail(name, "the run did not finish");
    return result;
}

double best_of_three(std::string_view name, const Side& side) {
    return std::min(
        {in_own_process(name, side), in_own_process(name, side), in_own_process(name, side)});
}

void print(std::string_view name, double figure) {
    std::cout << name << ' ' << std::fixed << std::setprecision(2) << figure << std::endl;
}

} // namespace

void require(bool condition, std::string_view failure) {
    if (!condition)
        throw std::logic_error(std::string(failure));
}

double seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void print_ratio(std::string_view name, const Side& numerator, const Side& denominator) {
    print(name, best_of_three(name, numerator) / best_of_three(name, denominator));
}

void print_peak_memory(std::string_view name, const std::function<void()>& work) {
    print(name, in_own_process(name, [&] {
              work();
              rusage usage{};
              getrusage(RUSAGE_SELF, &usage);
              return static_cast<double>(usage.ru_maxrss) / 1024;
          }));
}

} // namespace velquist::bench
