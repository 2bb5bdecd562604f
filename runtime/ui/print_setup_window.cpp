/*
 * Asks for printer, paper and copies in a modal window and passes the answer back through one
 * shared settings object. The caller fills that object, the window shows it on opening, and only
 * confirming writes to it, so cancelling leaves the incoming settings as the answer. The object is
 * read after `open_window`, which relies on the modal window having closed by then.
 */
#include "runtime/ui/print_setup_window.h"

#include "runtime/core/text.h"
#include "runtime/ui/controls.h"
#include "runtime/ui/printing.h"
#include "runtime/ui/window_registry.h"

#include <algorithm>
#include <array>

namespace velquist {
namespace {

// Kept in the order of the paper list's items, whose 1-based selection picks the entry: item 2,
// "A4", gives `papers.at(1)`.
constexpr std::array papers{Paper::Default, Paper::A4, Paper::A3, Paper::A5};

class PrintSetupWindow final : public Window {
public:
    explicit PrintSetupWindow(std::shared_ptr<PrinterSettings> settings)
        : Window({.title = "打印设置", .kind = WindowKind::Modal}), settings_(std::move(settings)) {
        set_layout(VBox{
            gb_1.around(Form{{"打印机", ddlb_printer},
                             {"纸张", ddlb_paper},
                             {"份数", HBox{em_copies, Stretch{}}}}),
            st_hint,
            HBox{Stretch{}, cb_ok, cb_cancel},
        });
        ddlb_printer.on_selected([this] { enable_copies(); });
        cb_ok.on_clicked([this] { confirm(); });
        cb_cancel.on_clicked([this] { close_window(); });
    }

private:
    void open_event() override {
        std::vector<std::string> destinations = printers_;
        // Must stay last: with two printers, an empty printer name is not found among them, so
        // `position_in` gives 3, which is this item.
        destinations.emplace_back("保存为 PDF 文件");
        ddlb_printer.set_items(destinations);
        ddlb_printer.select_list_item(position_in(printers_, settings_->printer));
        ddlb_paper.set_items({"默认纸张", "A4", "A3", "A5"});
        ddlb_paper.select_list_item(position_in(papers, settings_->paper));
        em_copies.set_text(std::to_string(settings_->copies));
        enable_copies();
        cb_ok.set_focus();
    }

    /// One past the last for an item that is not there.
    static int position_in(const auto& items, const auto& item) {
        return static_cast<int>(std::ranges::find(items, item) - items.begin()) + 1;
    }

    bool prints_to_file() const { return ddlb_printer.selected() > std::ssize(printers_); }

    void enable_copies() { em_copies.set_enabled(!prints_to_file()); }

    // An empty printer name stands for the PDF file, and a copy count of 0 is raised to 1.
    void confirm() {
        *settings_ = {.printer = prints_to_file() ? "" : ddlb_printer.text(),
                      .paper = papers.at(ddlb_paper.selected() - 1),
                      .copies = std::max(to_long(em_copies.text()), 1)};
        close_window();
    }

    std::shared_ptr<PrinterSettings> settings_;
    // Read once per window, so that list positions keep their meaning while it is open.
    std::vector<std::string> printers_ = printers_seam();

    GroupBox gb_1{this, "gb_1"};
    DropDownList ddlb_printer{this, "ddlb_printer", 16};
    DropDownList ddlb_paper{this, "ddlb_paper", 16};
    EditMask em_copies{this, "em_copies", 2};
    StaticText st_hint{this, "st_hint", "选择“取消”则按原来的设置打印。", TextStyle::Hint};
    Button cb_ok{this, "cb_ok", faces::ok};
    Button cb_cancel{this, "cb_cancel", faces::cancel};
};

} // namespace

PrinterSettings ask_printer_settings(const PrinterSettings& settings) {
    const auto answer = std::make_shared<PrinterSettings>(settings);
    register_window<PrintSetupWindow>(w_print_setup, answer);
    open_window(w_print_setup);
    return *answer;
}

} // namespace velquist
