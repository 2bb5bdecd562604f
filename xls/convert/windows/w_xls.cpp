/*
 * Previews the wage window's export table and writes it to an Excel file on request. Opening loads
 * dw_1 and sums it up in st_1; the export button hands that same dw_1 to the converter.
 */
#include "xls/convert/windows/w_xls.h"

#include "contracts/windows.h"
#include "runtime/data/table.h"
#include "runtime/ui/file_dialog.h"
#include "xls/convert/converter.h"
#include "xls/convert/properties.h"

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
    // The order matters: the definition must be in place before the rows are retrieved, and
    // describe_table() reads both the definition and the row count.
    dw_1.set_definition(windows::w_money_data->export_definition());
    dw_1.retrieve();
    describe_table();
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
    // The converter is called even without a chosen path; it then gets an empty name.
    converter.of_export(&dw_1, path.value_or(""));
}

/// A grid on the screen leaves its titles out, so they stand below it.
void w_xls::describe_table() {
    std::vector<std::string> facts;
    // A title object that the definition lacks is skipped, so the line may hold the row count
    // alone.
    for (const std::string_view name : {table_title_object, table_subtitle_object})
        if (const LayoutObject* title = dw_1.definition().find_object(name))
            facts.push_back(title->text.value);
    facts.push_back("共 " + std::to_string(dw_1.row_count()) + " 行");
    st_1.set_text(of_join(std::move(facts), "    "));
}

} // namespace velquist::xls
