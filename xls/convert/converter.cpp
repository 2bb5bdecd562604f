/*
 * Takes an export from the operator's call to the finished file and reports the outcome in message
 * boxes. Both of_export variants choose a current row and hand over to run, which settles the
 * questions about the path, opens the workbook, has the report written and announces success.
 * Failures further down travel as RuntimeError up to run, where they become a message and the
 * answer -1. The setters fill options_, which an export reads but does not change.
 */
#include "xls/convert/converter.h"

#include "runtime/core/message_box.h"
#include "runtime/core/text.h"
#include "runtime/platform/files.h"
#include "runtime/platform/launch.h"
#include "runtime/ui/busy_pointer.h"
#include "runtime/ui/data_window.h"
#include "runtime/ui/notice.h"
#include "xls/convert/run/run.h"
#include "xls/writer/colors.h"
#include "xls/writer/workbook.h"

namespace velquist::xls {
namespace {

constexpr int exported = 1;
constexpr int refused = -1;
// The button numbers that message_box answers with.
constexpr int yes = 1;
constexpr int no = 2;

int refuse_with(std::string text) {
    message_box("提示", std::move(text), Icon::StopSign);
    return refused;
}

// The overload with an error code does not throw. A path that cannot be examined counts as no
// file, so no question is asked and can_write is left to judge it.
bool may_replace(const std::filesystem::path& path) {
    std::error_code unreadable;
    return !is_regular_file(path, unreadable) ||
           message_box("提示", "文件 " + path.string() + " 已经存在,是否继续?", Icon::Question,
                       Buttons::YesNo) == yes;
}

/// Whether a file can be written at `path`; if not, the operator has been told why.
bool can_write(const std::filesystem::path& path) {
    std::string refusal = "指定的文件路径不能写入数据,请检查!";
    try {
        // An empty path throws nothing and falls through to the refusal without a system reason,
        // while a FileError adds its own text.
        if (!path.empty()) {
            check_replaceable(path);
            return true;
        }
    } catch (const FileError& error) {
        refusal += "\n" + std::string(error.what());
    }
    refuse_with(std::move(refusal));
    return false;
}

/// The disk is blamed only when the system blames it.
std::string write_failure(const FileError* failure) {
    std::string text = "写入文件失败,报表没有导出!";
    if (failure == nullptr)
        return text;
    if (failure->is_disk_full())
        text += "请检查磁盘空间。";
    return text + "\n" + failure->what();
}

/// The progress window is gone by the time that this returns or throws.
void write_workbook(DataStore& source, int current_row, const ExportOptions& options,
                    n_xls_workbook& workbook) {
    const BusyPointer hourglass;
    const std::string window = trim(options.is_progress_window);
    std::optional<Notice> progress;
    // A name that is blank after trimming opens no window.
    if (!window.empty())
        progress.emplace(WindowName(window), options.is_progress_text);

    write_report(source, current_row, options, workbook);
    // The close reports failure by its return value. Turning it into an exception gives run a
    // single way to handle errors.
    if (workbook.of_close_file() != 1)
        throw RuntimeError(write_failure(workbook.close_failure()));
}

} // namespace

void n_cst_vo2dezer::of_set_title_row(bool on, std::string title_object) {
    options_.ib_title_row = on;
    options_.is_title_object = std::move(title_object);
}

void n_cst_vo2dezer::of_set_frame_range(bool on, std::string first_object,
                                        std::string last_object) {
    // The same switch as in of_set_frame, so the later call of the two decides; of_set_frame
    // leaves the object names as they are.
    options_.ib_frame = on;
    options_.is_frame_first_object = std::move(first_object);
    options_.is_frame_last_object = std::move(last_object);
}

void n_cst_vo2dezer::of_set_tolerance(int horizontal, int vertical) {
    if (horizontal > 0)
        options_.ii_x_tolerance = horizontal;
    if (vertical > 0)
        options_.ii_y_tolerance = vertical;
}

void n_cst_vo2dezer::of_set_progress_window(std::string window, std::string text) {
    options_.is_progress_window = std::move(window);
    options_.is_progress_text = std::move(text);
}

int n_cst_vo2dezer::of_export(DataWindow* source, const std::filesystem::path& path) const {
    if (source == nullptr || !source->window().is_open())
        return refuse_with("数据窗口未指定或数据窗口已被关闭!");
    // Text that is refused stays in its cell, and the row is exported as it was.
    static_cast<void>(source->accept_text());
    // The row is read after the typed text was accepted, so that it is the current one at the time
    // of the export.
    return run(*source, source->get_row(), path);
}

int n_cst_vo2dezer::of_export(DataStore& source, const std::filesystem::path& path) const {
    // Gives row 1, or 0 for a store without rows.
    return run(source, std::min(source.row_count(), 1), path);
}

Color n_cst_vo2dezer::of_get_system_color(Color colour) {
    return n_dwr_colors::of_to_rgb(colour);
}

int n_cst_vo2dezer::run(DataStore& source, int current_row,
                        const std::filesystem::path& path) const {
    // The operator is asked first, and a "no" ends the export before the path is tested for
    // writing.
    if (!may_replace(path) || !can_write(path))
        return refused;
    try {
        // Lives inside the try block, so the workbook is already destroyed when a message about an
        // error appears or the finished file is offered for opening.
        n_xls_workbook workbook;
        if (workbook.of_open_file(path) != 1)
            return refused;
        write_workbook(source, current_row, options_, workbook);
    } catch (const RuntimeError& error) {
        return refuse_with(error.what());
    }
    // Stands outside the try block and has no say in the result: the export counts as done
    // whatever the operator answers.
    announce(path);
    return exported;
}

void n_cst_vo2dezer::announce(const std::filesystem::path& path) const {
    if (!options_.ib_open_prompt) {
        message_box("提示", "报表已成功导出!文件路径为：" + path.string());
        return;
    }
    const std::string question = "\r\n报表已成功导出到< " + path.string() +
                                 " >!\r\n你是否需要现在就打开这个Excel文件?\r\n\r\n";
    // The document is opened only after a "yes", and the last message appears only if that fails.
    if (message_box("提示", question, Icon::Question, Buttons::YesNo, no) == yes &&
        !open_document(path))
        message_box("提示", "不能运行Excel程序,请检查是否已安装Microsoft Excel软件!");
}

} // namespace velquist::xls
