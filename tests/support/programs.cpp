/*
 * Runs a command through std::system with both streams sent to files in a temporary folder, which
 * are read back before that folder goes out of scope.
 */
#include "tests/support/programs.h"

#include "runtime/core/text.h"
#include "runtime/platform/files.h"
#include "tests/support/folders.h"

#include <cstdlib>

namespace velquist::test {
namespace {

std::string shell_word(const std::string& text) {
    // Inside single quotes the shell takes everything literally but the quote itself, so it's
    // becomes 'it'\''s'.
    return " '" + replace_all(text, "'", R"('\'')") + "'";
}

} // namespace

ProgramOutput run_program(const std::vector<std::string>& command) {
    const TemporaryFolder folder;
    const auto out = folder.path() / "out";
    const auto errors = folder.path() / "errors";
    std::string line = "LC_ALL=C.UTF-8";
    for (const auto& word : command)
        line += shell_word(word);
    const int status =
        std::system((line + " >" + shell_word(out) + " 2>" + shell_word(errors)).c_str());
    if (status != 0)
        throw std::runtime_error(line + " failed:\n" + read_file(errors));
    return {.out = read_file(out), .errors = read_file(errors)};
}

} // namespace velquist::test
