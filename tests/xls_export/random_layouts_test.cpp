#include "fuzz/random_report.h"
#include "runtime/platform/files.h"
#include "tests/xls_export/fixture.h"

#include <algorithm>

namespace velquist::test {
namespace {

/// The saved inputs of the layout fuzzer, each of which builds a report of another shape.
std::vector<std::filesystem::path> layout_cases() {
    std::vector<std::filesystem::path> cases{
        std::filesystem::directory_iterator(source_path("fuzz/cases/layout")), {}};
    std::sort(cases.begin(), cases.end());
    return cases;
}

using RandomLayouts = ExportTest;

TEST_F(RandomLayouts, ExportToFilesThatAnIndependentReaderAccepts) {
    const auto cases = layout_cases();
    ASSERT_FALSE(cases.empty());
    int exported = 0;
    for (const std::filesystem::path& input : cases) {
        SCOPED_TRACE(input.filename().string());
        const std::string bytes = read_file(input);
        fuzz::RandomReport report =
            fuzz::random_report(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        const auto file = folder.path() / "报表.xls";
        std::filesystem::remove(file);
        messages.clear();
        if (report.converter.of_export(report.store, file) != 1) {
            EXPECT_FALSE(messages.empty());
            continue;
        }
        ++exported;
        EXPECT_NO_THROW(EXPECT_FALSE(read_xls(file).empty()));
    }
    // Most shapes export; a suite that refused them all would prove nothing.
    EXPECT_GT(exported * 2, static_cast<int>(cases.size()));
}

} // namespace
} // namespace velquist::test
