#pragma once

#include <string>
#include <vector>

namespace velquist::test {

struct ProgramOutput {
    std::string out;
    std::string errors;
};

/// Runs a program found on the search path and waits for it. Throws, with what it wrote to its
/// error stream, unless it succeeds.
ProgramOutput run_program(const std::vector<std::string>& command);

} // namespace velquist::test
