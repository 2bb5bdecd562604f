#include "finance/frame/commands.h"

#include "database/backup.h"
#include "database/installation.h"
#include "runtime/platform/files.h"
#include "runtime/platform/launch.h"
#include "runtime/ui/dispatch.h"
#include "runtime/ui/questions.h"
#include "runtime/ui/resources.h"

namespace velquist::finance {
namespace {

namespace fs = std::filesystem;

MessageBox back_up() {
    try {
        if (back_up_database() == BackupOutcome::LeftToTheServer)
            return {"提示", "数据保存在数据库服务器上，请在服务器上进行备份。"};
        return {.title = "提示",
                .text = "数据备份成功!",
                .detail = current_installation().backup_file().string()};
    } catch (const RuntimeError& error) {
        return {.title = "错误",
                .text = "数据备份失败!",
                .icon = Icon::StopSign,
                .detail = error.what()};
    }
}

/// Other programs cannot read what is compiled in, so they are given a copy in the installation.
/// Where that cannot be brought up to date, an older one is better than none.
fs::path unpacked(const fs::path& resource) {
    fs::path file = current_installation().folder / resource.filename();
    const std::string content = read_resource(resource.string());
    try {
        if (std::error_code ignored; !fs::exists(file, ignored) || read_file(file) != content)
            write_file(file, content);
    } catch (const FileError&) {
    }
    return file;
}

void tell_guide_not_shown(const fs::path& guide) {
    message_box("提示", "不能打开操作指南，请用浏览器打开文件：\n" + guide.string(),
                Icon::Exclamation);
}

} // namespace

void offer_backup() {
    if (confirmed(
            "",
            "如果您刚刚重新安装完软件还没有恢复备份数据，请不要进行备份操作！！\r是否开始备份？"))
        message_box_seam(back_up());
}

void show_help() {
    show_guide();
    show_web_page();
}

void show_guide() {
    const fs::path guide = unpacked("finance/help/help.html");
    const Launched viewer = open_document(guide);
    if (!viewer)
        tell_guide_not_shown(guide);
    // The program that shows it may fail long after it has started, so that the news is posted.
    viewer.on_failure([guide] { post_event([guide] { tell_guide_not_shown(guide); }); });
}

void show_web_page() {
    open_url(current_installation().web_page);
}

void play_prompt_sound() {
    play_sound(unpacked("finance/frame/acle.wav"));
}

} // namespace velquist::finance
