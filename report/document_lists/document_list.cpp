/*
 * Provides two document windows, for piece-rate and for hourly wages, from one window class. A
 * ListKind carries what differs between them: title, width, module, document window, table and
 * work columns. listed_rows() turns it into the grid's definition, and the window uses it again
 * when it opens or deletes a document. Rows are read by query() for the chosen days; the
 * department and employee lists then narrow what is shown.
 */
#include "report/document_lists/document_list.h"

#include "contracts/functions.h"
#include "contracts/lists.h"
#include "contracts/modules.h"
#include "report/date_range.h"
#include "report/deleted_document.h"
#include "runtime/data/table.h"
#include "runtime/sql/transaction.h"
#include "runtime/ui/controls.h"
#include "runtime/ui/data_window.h"
#include "runtime/ui/questions.h"

#include <algorithm>

namespace velquist::report {
namespace {

/// All that tells the one list from the other.
struct ListKind {
    std::string title;
    int width = 0;
    // The module whose admission is asked for before a document is started, opened or deleted.
    Module module;
    // Opened without a parameter for a new document, and with the number for an existing one.
    WindowName document_window;
    // Becomes part of the SQL text and of the definition's name, so it must be a plain table name:
    // "piece_doc" gives "dw_piece_doc_list".
    std::string table;
    // Shown after the columns that both lists share. The table must have a column of each of these
    // names.
    std::vector<TableColumn> work_columns;
};

ListKind piece_rate_list() {
    return {.title = "计件工资管理",
            .width = 1180,
            .module = modules::piece_wages,
            .document_window = windows::w_ware_stock_data_jj,
            .table = "piece_doc",
            .work_columns = {
                text_column("splb", "产品名称", 124), text_column("ggxh", "规格型号"),
                text_column("gxmc", "工序名称", 124), quantity_column("gxjj", "计件单价"),
                quantity_column("sl", "数量").total(), amount_column("je", "计件工资").total()}};
}

ListKind hourly_list() {
    return {.title = "计时工资管理",
            .width = 1040,
            .module = modules::hourly_wages,
            .document_window = windows::w_ware_stock_data_js,
            .table = "hourly_doc",
            .work_columns = {text_column("gzmc", "工种名称", 124), text_column("spdw", "单位", 72),
                             quantity_column("gzjj", "计时单价"), quantity_column("sl", "数量"),
                             amount_column("je", "计时工资").total()}};
}

// The range is half open, so the end passed in must be the day after the last one wanted. Sorting
// by number within a date keeps the rows of a document together.
Definition listed_rows(const ListKind& kind) {
    Table rows{
        .name = "dw_" + kind.table + "_list",
        .query = "FROM " + kind.table + " WHERE rq >= ? AND rq < ? ORDER BY rq, bh, idbh",
        .arguments = {{"start", datetime_type}, {"end", datetime_type}},
        .columns = {text_column("bh", "单据编号", 124),
                    datetime_column("rq", "日期", 96).format("yyyy-mm-dd"),
                    text_column("empname", "职工姓名", 92), text_column("empbh", "职工编号", 76),
                    text_column("bmmc", "部门名称")},
        .frozen_columns = 3,
        .read_only = true,
    };
    // Appended at the end, so that the three frozen columns remain number, date and employee
    // whatever the kind adds.
    std::ranges::copy(kind.work_columns, std::back_inserter(rows.columns));
    return make_table(std::move(rows));
}

// A document may take several rows under one number, and this removes them all. The number is
// passed as an argument, while the table name comes from the ListKind.
void delete_stored_document(const ListKind& kind, const std::string& number) {
    sqlca.execute_statement("DELETE FROM " + kind.table + " WHERE bh = ?", {number});
}

class DocumentListWindow final : public Window, public DocumentList {
public:
    // The base class is initialised first, so title and width are read from the parameter before
    // it is moved into kind_. Code after that point must use kind_.
    explicit DocumentListWindow(ListKind kind)
        : Window({.title = kind.title, .size = {kind.width, 620}}), kind_(std::move(kind)) {
        set_layout(VBox{
            HBox{Weighted(1, gb_1.around(HBox{p_1, st_1, *uo_1, st_2, *uo_2, cb_6, Stretch{}})),
                 gb_2.around(HBox{st_3, ddlb_2, st_5, ddlb_3})},
            dw_1,
            HBox{cb_2, cb_3, cb_4, Gap{}, st_4, cb_5},
        });
        cb_6.on_clicked([this] { query(); });
        ddlb_2.on_selected([this] { dw_1.show_only("bmmc", ddlb_2.text()); });
        ddlb_3.on_selected([this] { dw_1.show_only("empname", ddlb_3.text()); });
        dw_1.on_double_clicked([this](const PointerTarget&) { open_document(); });
        cb_2.on_clicked([this] { start_document(); });
        cb_3.on_clicked([this] { open_document(); });
        cb_4.on_clicked([this] { delete_document(); });
        cb_5.on_clicked([this] { close_window(); });
    }

    void query() override {
        const DateRange days = days_between(*uo_1, *uo_2);
        // Read first, so that a failed read leaves the list as the operator narrowed it.
        dw_1.retrieve(days.start, days.end);
        dw_1.filter("");
    }

private:
    // Fills the two filter lists but reads no documents; the grid waits for query().
    void open_event() override {
        f_windowcenter(*this);
        ddlb_2.set_items(department_names());
        ddlb_3.set_items(active_staff_names());
        dw_1.set_focus();
    }

    // Null when the current row gives no number, which open_document() and delete_document() both
    // test before they use it.
    Nullable<std::string> current_number() const {
        return dw_1.get_item_string(dw_1.get_row(), "bh");
    }

    void start_document() {
        if (admitted_to(kind_.module))
            open_window(kind_.document_window);
    }

    void open_document() {
        const auto number = current_number();
        if (number.has_value() && admitted_to(kind_.module))
            open_window_with_parameter(kind_.document_window, *number);
    }

    void delete_document() {
        const auto number = current_number();
        // The null test comes first because the question below uses the number. Admission is
        // settled before the operator is asked to confirm.
        if (number.is_null() || !admitted_to(kind_.module) ||
            !confirmed("", "是否删除单据 " + *number + " ?", Icon::Exclamation))
            return;
        // By the time query() runs here the delete is committed, so a failure in it is told in the
        // words below and not as a failed delete.
        if (try_save([&] { delete_stored_document(kind_, *number); }, deletion_failure))
            show_deletion(
                dw_1, *number, [this] { query(); },
                "单据已删除，但单据列表未能刷新，请稍后重新查询。");
    }

    // Must stay declared before dw_1: members are initialised in the order of their declaration,
    // and dw_1 builds its columns from kind_.
    ListKind kind_;

    GroupBox gb_1{this, "gb_1", "单据日期"};
    Picture p_1{this, "p_1", "report/document_lists/documents.svg", {28, 28}};
    StaticText st_1{this, "st_1", "从"};
    std::unique_ptr<DatePicker> uo_1 = create_date_picker(this, "uo_1", PickerStyle::ShortDate);
    StaticText st_2{this, "st_2", "到"};
    std::unique_ptr<DatePicker> uo_2 = create_date_picker(this, "uo_2", PickerStyle::ShortDate);
    Button cb_6{this, "cb_6", {"查询", Glyph::Query, true}};
    GroupBox gb_2{this, "gb_2", "筛选"};
    StaticText st_3{this, "st_3", "部门"};
    DropDownList ddlb_2{this, "ddlb_2"};
    StaticText st_5{this, "st_5", "职工"};
    DropDownList ddlb_3{this, "ddlb_3"};
    DataWindow dw_1{this, "dw_1", listed_rows(kind_)};
    Button cb_2{this, "cb_2", {"新增单据", Glyph::Add}};
    Button cb_3{this, "cb_3", {"打开单据", Glyph::Edit}};
    Button cb_4{this, "cb_4", {"删除单据", Glyph::Delete}};
    StaticText st_4{this, "st_4", "双击一行即可打开单据；再次查询即可取消筛选。", TextStyle::Hint};
    Button cb_5{this, "cb_5", faces::close};
};

} // namespace

// Both names are registered with the same class, and the ListKind given here decides which list
// the window becomes.
void register_document_lists() {
    register_window<DocumentListWindow>(windows::w_ware_stock_data_jj_query, piece_rate_list());
    register_window<DocumentListWindow>(windows::w_ware_stock_data_js_query, hourly_list());
}

} // namespace velquist::report
