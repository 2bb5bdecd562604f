#include "xls/convert/windows/w_xls.h"

#include "contracts/windows.h"
#include "runtime/core/text.h"
#include "runtime/ui/file_dialog.h"
#include "xls/convert/converter.h"
#include "xls/convert/tables.h"

namespace velquist::xls {

w_xls::w_xls() : Window({.title = "导出Excel", .kind = WindowKind::Modal, .size = {1100, 620}}) {
    set_layout(VBox{
        dw_1,
        HBox{st_1, cb_1, cb_2},
    });
    cb_1.on_clicked([this] { ue_export(); });
    cb_2.on_clicked([this] { close_window(); });
}

void w_xls::open_event() {
    dw_1.set_definition(windows::w_money_data->export_definition());
    const int rows = dw_1.retrieve();
    st_1.set_text(trim(table_title() + "  共 " + std::to_string(rows) + " 行"));
    cb_1.set_focus();
}

void w_xls::ue_export() {
    const auto path = ask_save_file_name(SaveFileQuestion{
        .title = "请选择输出到文件名:",
        .extension = "XLS",
        .filter = "Excel Files (*.XLS), *.XLS",
        .confirm_overwrite = false,
    });
    n_cst_vo2dezer converter;
    converter.of_set_progress_window(std::string(windows::w_tipsabc.name()),
                                     "正在生成Excel文件,请稍候.....");
    converter.of_export(&dw_1, path.value_or(""));
}

std::string w_xls::table_title() const {
    const LayoutObject* title = dw_1.definition().find_object(report_title);
    return title ? title->text.value : "";
}

} // namespace velquist::xls
