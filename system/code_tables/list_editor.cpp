#include "system/code_tables/list_editor.h"

#include "contracts/functions.h"
#include "contracts/windows.h"
#include "database/catalogues.h"
#include "runtime/data/table.h"
#include "runtime/sql/transaction.h"
#include "runtime/ui/controls.h"
#include "runtime/ui/data_window.h"
#include "runtime/ui/questions.h"
#include "runtime/ui/saves.h"
#include "system/code_tables/catalogue_editor.h"

namespace velquist::system {
namespace {

/// All that tells one list editor from another.
struct CodeList {
    std::string title;
    int width = 0;
    std::string hint;
    std::string table;
    /// In the order in which the completeness check expects them. Typing starts in the first.
    std::vector<TableColumn> columns;
    /// The catalogue that one of the columns offers, and that the save completes.
    const Catalogue* catalogue = nullptr;
    /// Runs in the save's transaction, once the rows are written.
    void (*follow_up)(const DataStore& rows) = nullptr;
    bool closes_when_saved = true;
    std::string failure_title = "错误";
    std::string question_title = "提示";
    std::string question = "正在编辑的单据尚未保存，是否保存?";
};

TableColumn unfilled_column(std::string name, std::string heading, int width) {
    return text_column(std::move(name), std::move(heading), width).initial(placeholder);
}

TableColumn catalogue_column(const Catalogue& catalogue, std::string heading) {
    const std::string name(catalogue.column);
    return unfilled_column(name, std::move(heading), 150)
        .drop_down(definition_name(catalogue), name)
        .allow_typing();
}

TableColumn price_column(std::string name, std::string heading) {
    return quantity_column(std::move(name), std::move(heading), 110).initial(0);
}

void carry_products_into_documents(const DataStore& products) {
    for (int row = 1; row <= products.row_count(); ++row) {
        sqlca.execute_statement("UPDATE piece_doc SET spfl = ?, ggxh = ? WHERE splb = ?",
                                {products.get_item_string(row, "spfl"),
                                 products.get_item_string(row, "ggxh"),
                                 products.get_item_string(row, "splb")});
    }
}

CodeList products() {
    return {.title = "产品档案",
            .width = 760,
            .hint = "保存后，已有计件工资单据中同名产品的分类和规格型号随之更新。",
            .table = "product",
            .columns = {text_column("splb", "产品名称", 200),
                        catalogue_column(product_classes, "产品分类"),
                        unfilled_column("ggxh", "规格型号", 150), price_column("spjj", "产品单价")},
            .catalogue = &product_classes,
            .follow_up = carry_products_into_documents};
}

CodeList job_types() {
    return {.title = "工种及计时工资单价",
            .width = 620,
            .hint = "录入计时工资时按工种名称带出单位和单价；已有单据的单价不变。",
            .table = "job_type",
            .columns = {unfilled_column("gzmc", "工种名称", 220),
                        unfilled_column("spdw", "单位", 110), price_column("gzjj", "计时单价")}};
}

CodeList processes() {
    return {.title = "工序档案",
            .width = 760,
            .hint = "录入计件工资时按工序名称带出类别、编号和单价；已有单据的单价不变。",
            .table = "process",
            .columns = {catalogue_column(process_categories, "工序类别"),
                        unfilled_column("gxbh", "工序编号", 110),
                        unfilled_column("gxmc", "工序名称", 220), price_column("gxjj", "计件单价")},
            .catalogue = &process_categories,
            .closes_when_saved = false,
            .failure_title = "错误信息",
            .question_title = "",
            .question = "您所修改的信息尚未保存数据，是否保存?"};
}

Definition definition_of(const CodeList& list) {
    std::vector<TableColumn> columns = list.columns;
    columns.insert(columns.begin(), row_number_column());
    columns.push_back(data_column("idbh", integer_type));
    return make_table({.name = "dw_" + list.table,
                       .query = "FROM " + list.table + " ORDER BY idbh, id",
                       .update = {list.table},
                       .columns = std::move(columns)});
}

class ListEditor final : public Window {
public:
    explicit ListEditor(CodeList list)
        : Window({.title = list.title, .size = {list.width, 520}}), list_(std::move(list)) {
        set_layout(VBox{
            gb_2.around(st_1),
            dw_1,
            HBox{cb_1, cb_2, Stretch{}, cb_3, cb_4},
        });
        cb_1.on_clicked([this] { add_row(); });
        cb_2.on_clicked([this] { dw_1.delete_row(dw_1.get_row()); });
        cb_3.on_clicked([this] { save(); });
        cb_4.on_clicked([this] { close_window(); });
    }

private:
    void open_event() override {
        f_windowcenter(*this);
        read_list();
        dw_1.set_focus();
    }

    /// With the catalogue that its column offers.
    void read_list() {
        if (list_.catalogue)
            dw_1.get_child(list_.catalogue->column).retrieve();
        dw_1.retrieve();
    }

    bool close_query_event() override {
        const auto save_grid = [this] { return save(); };
        return may_close(dw_1, save_grid, list_.question_title, list_.question);
    }

    void add_row() {
        if (!dw_1.accept_text())
            return;
        const int row = dw_1.insert_row();
        dw_1.scroll_to_row(row);
        dw_1.set_item(row, "idbh", row);
        dw_1.set_focus();
        dw_1.set_column(list_.columns.front().column.name);
    }

    bool save() {
        if (!dw_1.accept_text() || f_save_text(*this, dw_1) != "yes")
            return false;
        for (int row = 1; row <= dw_1.row_count(); ++row)
            dw_1.set_item(row, "idbh", row);
        if (!save_or_read_back(
                dw_1, [this] { write(); }, {.title = list_.failure_title, .icon = Icon::StopSign},
                [this] { read_list(); }))
            return false;
        if (list_.closes_when_saved)
            close_window();
        return true;
    }

    void write() {
        dw_1.update();
        if (list_.follow_up)
            list_.follow_up(dw_1);
        if (list_.catalogue) {
            complete_catalogue(*list_.catalogue);
            dw_1.get_child(list_.catalogue->column).retrieve();
        }
    }

    CodeList list_;

    StaticText st_1{this, "st_1", list_.hint, TextStyle::Hint};
    Button cb_1{this, "cb_1", faces::add};
    Button cb_2{this, "cb_2", faces::remove};
    Button cb_3{this, "cb_3", faces::save};
    Button cb_4{this, "cb_4", faces::close};
    DataWindow dw_1{this, "dw_1", definition_of(list_)};
    GroupBox gb_2{this, "gb_2"};
};

} // namespace

void register_list_editors() {
    register_window<ListEditor>(windows::w_splb_modify, products());
    register_window<ListEditor>(windows::w_ware_stock_gzmc, job_types());
    register_window<ListEditor>(windows::w_ware_stock_gxmc, processes());
}

} // namespace velquist::system
