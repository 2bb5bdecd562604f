// Any file may be offered as a picture: it is refused with a message or embedded, and a workbook
// that holds it is whole. The first bytes choose where it goes and how it is scaled.

#include "fuzz/bytes.h"
#include "fuzz/scratch_folder.h"
#include "fuzz/workbook_check.h"
#include "runtime/core/message_box.h"
#include "xls/writer/workbook.h"
#include "xls/writer/worksheet.h"

#include <cstddef>
#include <cstdint>
#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velquist;
    const std::filesystem::path& folder = fuzz::scratch_folder();
    const auto quiet = message_box_seam.replace([](const MessageBox&) { return 1; });

    fuzz::Bytes choices(data, size);
    const int row = choices.length(), column = choices.length();
    const int x_offset = choices.length(), y_offset = choices.length();
    const double x_scale = choices.length() / 16.0, y_scale = choices.length() / 16.0;
    const auto picture = folder / "picture.bmp";
    {
        const std::string_view bytes = choices.rest();
        std::ofstream(picture, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    const auto book = folder / "book.xls";
    xls::n_xls_workbook workbook;
    if (workbook.of_open_file(book) != 1)
        return 0;
    workbook.of_add_worksheet()->of_add_bitmap(row, column, picture, x_offset, y_offset, x_scale,
                                               y_scale);
    if (workbook.of_close_file() == 1)
        fuzz::check_workbook(book);
    return 0;
}
