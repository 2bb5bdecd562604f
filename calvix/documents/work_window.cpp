/*
 * Provides one window class for both kinds of work document and registers it once for each. All
 * that differs between them comes from the `WorkDocument` given to the constructor. Choosing a
 * department or an employee adds rows, a changed cell is completed through `complete_row`, and
 * saving stores everything before the list of documents is refreshed and the window closed.
 */
#include "calvix/documents/work_window.h"

#include "calvix/documents/document_window.h"
#include "calvix/documents/work_document.h"
#include "contracts/date_picker.h"
#include "contracts/functions.h"
#include "database/stored_texts.h"
#include "runtime/data/registry.h"
#include "runtime/sql/transaction.h"

namespace velquist::calvix {
namespace {

class WorkWindow final : public DocumentWindow {
public:
    // The base class copies the title, width and rows out of `kind` before it is moved into
    // `kind_`; bases are initialised before members.
    explicit WorkWindow(WorkDocument kind)
        : DocumentWindow({.title = kind.title, .size = {kind.window_width, 620}}, kind.rows),
          kind_(std::move(kind)) {
        set_layout(VBox{
            HBox{Weighted(1, gb_1.around(HBox{st_3, Stretch{}, st_1, *uo_1})),
                 gb_2.around(HBox{st_2, ddlb_2, st_5, ddlb_3})},
            dw_1,
            HBox{cb_1, cb_2, Gap{}, st_9, cb_3, cb_6},
        });
        // The date belongs to the document's head and is only shown here, so the operator cannot
        // change it.
        uo_1->set_enabled(false);
        ddlb_2.on_selected([this] { add_rows(staff_of_department(ddlb_2.text())); });
        ddlb_3.on_selected([this] { add_rows({find_employee(ddlb_3.text())}); });
        dw_1.on_item_changed([this] { complete_current_row(); });
        // Enter completes the row as well, so a cell can be worked out again without changing its
        // text.
        dw_1.on_enter_key([this] { complete_current_row(); });
        cb_1.on_clicked([this] { add_blank_row(); });
        cb_2.on_clicked([this] { dw_1.delete_row(dw_1.get_row()); });
        cb_3.on_clicked([this] { save(); });
        cb_6.on_clicked([this] { close_window(); });
    }

private:
    void show_document(bool /*is_new*/) override {
        // The drop-downs hold data of their own, which is read here and not with the document. The
        // code names need no argument, as their definitions bind the placeholder themselves.
        dw_1.get_child("empname").retrieve(flag_yes);
        for (const CodeTable& codes : kind_.code_tables)
            dw_1.get_child(codes.name_column).retrieve();
        f_setdate(*uo_1, head().date.to_string());
        st_3.set_text(number_caption());
    }

    // The text being edited must be accepted before rows are added; if it is refused, none is.
    // Each new row is scrolled to, so the last one ends in view.
    void add_rows(const std::vector<StaffMember>& staff) {
        if (!dw_1.accept_text())
            return;
        for (const StaffMember& employee : staff)
            dw_1.scroll_to_row(append_work_row(dw_1, head(), employee));
    }

    void add_blank_row() {
        // The row names nobody yet, so its three employee columns hold the placeholder.
        const std::string blank(placeholder);
        add_rows({{.bmmc = blank, .empbh = blank, .empname = blank}});
        dw_1.set_focus();
    }

    void complete_current_row() {
        // The current column decides what is completed, so it is read only once the text has been
        // accepted.
        if (dw_1.accept_text())
            complete_row(kind_, dw_1, dw_1.get_row(), dw_1.get_column_name());
    }

    bool save() override {
        // Storing is tried only if the text is accepted and `f_save_text` answers "yes". Any
        // failure leaves the window open with its edits.
        if (!dw_1.accept_text() || f_save_text(*this, dw_1) != "yes" ||
            !saves_.store([this] { store_work_document(kind_, dw_1, head()); },
                          {.unconfirmed = unconfirmed_document}))
            return false;
        refresh_list();
        close_window();
        return true;
    }

    /// The document is stored by now: a list that cannot be read again must not make it look
    /// unsaved, and the operator, taking it for lost, enter it twice.
    void refresh_list() const {
        // There may be no list window to refresh, and then nothing is done.
        if (DocumentList* list = kind_.list.get())
            try_after_commit([list] { list->query(); },
                             "单据已保存，但单据列表未能刷新，请稍后重新查询。");
    }

    WorkDocument kind_;

    GroupBox gb_1{this, "gb_1", "单据"};
    StaticText st_3{this, "st_3", "", TextStyle::Strong};
    StaticText st_1{this, "st_1", "日期"};
    // Member initialisers run before the constructor's body, so the picker exists by the time the
    // layout uses it.
    std::unique_ptr<DatePicker> uo_1 = create_date_picker(this, "uo_1", PickerStyle::ShortDate);
    GroupBox gb_2{this, "gb_2", "加入职工"};
    StaticText st_2{this, "st_2", "整个部门"};
    StaticText st_5{this, "st_5", "单个职工"};
    Button cb_1{this, "cb_1", faces::add};
    Button cb_2{this, "cb_2", faces::remove};
    StaticText st_9{this, "st_9", "保存时，单据中的名称和单价同时记入档案。", TextStyle::Hint};
    Button cb_3{this, "cb_3", faces::save};
    Button cb_6{this, "cb_6", faces::close};
};

void register_work_window(const WindowHandle<>& window, const WorkDocument& kind) {
    // Registers the name lists that the code columns refer to by name, ahead of the window that
    // shows them.
    for (const CodeTable& codes : kind.code_tables)
        register_definition(name_list(codes));
    register_window<WorkWindow>(window, kind);
}

} // namespace

void register_work_windows() {
    register_work_window(windows::w_ware_stock_data_jj, piece_rate_document());
    register_work_window(windows::w_ware_stock_data_js, hourly_document());
}

} // namespace velquist::calvix
