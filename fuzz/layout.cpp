// A report of any shape exports to a whole workbook, or is refused with a message; the export
// never crashes, never throws, and never announces a file that is not there.

#include "fuzz/random_report.h"
#include "fuzz/scratch_folder.h"
#include "fuzz/workbook_check.h"
#include "runtime/core/message_box.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velquist;
    const std::filesystem::path& folder = fuzz::scratch_folder();
    int messages = 0;
    const auto counted = message_box_seam.replace([&](const MessageBox& box) {
        ++messages;
        return box.buttons == Buttons::Ok ? 1 : 2;
    });

    fuzz::RandomReport report = fuzz::random_report(data, size);
    const auto book = folder / "报表.xls";
    std::filesystem::remove(book);
    if (report.converter.of_export(report.store, book) == 1) {
        fuzz::check_workbook(book);
    } else if (messages == 0 || std::filesystem::exists(book)) {
        std::fprintf(stderr, "a refused export told nothing or left a file\n");
        std::abort();
    }
    return 0;
}
