/*
 * Carries a workbook from opening to a finished file. Opening creates the storage; sheets and
 * formats then gather in memory. Closing assembles the sheets, writes the globals into their
 * buffer, and streams the globals followed by the sheets in order. A FileError while streaming is
 * kept for close_failure, and the result of closing is remembered.
 */
#include "xls/writer/workbook.h"

#include "runtime/core/message_box.h"
#include "runtime/core/text.h"
#include "runtime/platform/compound_file.h"

namespace velquist::xls {
namespace {

int refuse_to_open(std::string text) {
    message_box("提示", std::move(text), Icon::StopSign);
    return -1;
}

n_xls_format hyperlink_format() {
    n_xls_format format;
    format.of_set_font_color_name("blue");
    format.of_set_underline(1);
    return format;
}

} // namespace

n_xls_workbook::n_xls_workbook() {
    // Registered first, so the default format takes position 1, which is XF 15.
    of_register_format(iuo_default_format);
    auto url_format = hyperlink_format();
    of_register_format(url_format);
}

// Defined here because the header only declares Storage, and unique_ptr needs the full type to
// delete it.
n_xls_workbook::~n_xls_workbook() = default;

int n_xls_workbook::of_open_file(const std::filesystem::path& path) {
    if (path.empty())
        return refuse_to_open("必须指定文件名称!");
    if (was_opened_)
        return refuse_to_open("当前文件还没有被保存!");
    try {
        iole_storage = std::make_unique<Storage>(path);
    } catch (const FileError& error) {
        return refuse_to_open("可能其它程序正在打开该文件!\r\n打开文件失败!\n" +
                              std::string(error.what()));
    }
    // Set only once the storage exists, so a failed opening can be tried again. Closing does not
    // clear it.
    was_opened_ = true;
    of_reset_palette();
    return 1;
}

int n_xls_workbook::of_close_file() {
    // Moving the storage out leaves null behind, so a second call skips the block and repeats the
    // result.
    if (const auto storage = std::move(iole_storage)) {
        close_result_ = -1; // Stands if storing throws.
        close_result_ = of_store_workbook(*storage);
    }
    return close_result_;
}

int n_xls_workbook::of_store_workbook(Storage& storage) {
    if (iuo_sheets.empty())
        of_add_worksheet();
    // An index without a sheet throws here, before anything is written.
    iuo_sheets.at(ii_active_sheet)->of_select();
    // The cells register their formats and texts now, so the globals must wait for them.
    for (const auto& sheet : iuo_sheets)
        sheet->of_assemble();
    write_globals();
    return of_write_stream(storage);
}

int n_xls_workbook::of_write_stream(Storage& storage) {
    try {
        auto stream = storage.open_stream("Workbook");
        iuo_globals.of_write_chunks(stream);
        for (const auto& sheet : iuo_sheets)
            sheet->of_write_buffers(stream);
        stream.close_stream();
        storage.close_storage();
        return 1;
    } catch (const FileError& failure) {
        close_failure_ = failure;
        return -1;
    }
}

int n_xls_workbook::of_find_format_position(n_xls_format format) const {
    return iuo_formats.of_find_xf_key(format.of_xf_key());
}

int n_xls_workbook::of_find_xf(const n_xls_format& format) const {
    const int position = of_find_format_position(format);
    // Position 2 gives XF 16; the -1 of an unregistered format falls to the default.
    return position > 0 ? n_xls_formats::xf_offset + position : default_xf;
}

bool n_xls_workbook::of_is_digits(std::string_view text) {
    return is_digits(trim(text));
}

bool n_xls_workbook::of_is_digits_ending_zero(std::string_view text) {
    const auto trimmed = trim(text);
    // "-120" passes, as only "120" must be digits. A lone "0" has nothing after its first
    // character, so it is tested by itself.
    return trimmed == "0" || (trimmed.ends_with('0') && is_digits(mid(trimmed, 2)));
}

} // namespace velquist::xls
