#include "system/code_tables/catalogue_editor.h"

#include "contracts/functions.h"
#include "contracts/windows.h"
#include "runtime/core/text.h"
#include "runtime/data/registry.h"
#include "runtime/data/table.h"
#include "runtime/sql/transaction.h"
#include "runtime/ui/controls.h"
#include "runtime/ui/data_window.h"
#include "runtime/ui/questions.h"
#include "runtime/ui/saves.h"

namespace velquist::system {
namespace {

// In these texts, "{}" is what the catalogue calls its entries.
constexpr std::string_view open_hint =
    "新增{}，使用【保存】按钮保存；\r修改{}，使用【修改更新】按钮保存。";
constexpr std::string_view add_hint = "在新增行填写{}。\r新增{}，使用【保存】按钮保存。";
constexpr std::string_view rename_hint = "在编辑栏修改{}。\r修改{}，使用【修改更新】按钮保存。";
constexpr std::string_view delete_hint = "删除{}，使用【保存】按钮保存。";
constexpr std::string_view rename_question =
    "{}名称被修改，是否更新全部单据中的{}名称?\r选‘是’更新全部单据；选‘否’仅更新{}目录。";

class CatalogueEditor final : public Window {
public:
    CatalogueEditor(Catalogue catalogue, std::string noun)
        : Window({.title = noun, .size = {700, 460}}),
          catalogue_(catalogue),
          noun_(std::move(noun)) {
        set_layout(VBox{
            HBox{Weighted(1, dw_1),
                 Weighted(1, VBox{gb_1.around(HBox{sle_1, cb_4}),
                                  Weighted(1, gb_2.around(VBox{st_1, Stretch{}}))})},
            HBox{cb_1, cb_2, Stretch{}, cb_3, cb_5},
        });
        dw_1.on_clicked([this](const PointerTarget& target) { take_up(target.row); });
        cb_1.on_clicked([this] { add_row(); });
        cb_2.on_clicked([this] { delete_row(); });
        cb_3.on_clicked([this] { save(); });
        cb_4.on_clicked([this] { rename(); });
        cb_5.on_clicked([this] { close_window(); });
    }

private:
    /// The row that filled the rename field, which the cursor may have left since.
    struct FieldSource {
        RowId row = 0;
        std::string stored_name;
    };

    void open_event() override {
        f_windowcenter(*this);
        show_stored();
        dw_1.set_focus();
    }

    /// The names as stored, and the first of them in the field, not to be renamed yet.
    void show_stored() {
        stop_renaming(open_hint);
        dw_1.retrieve();
        fill_field(dw_1.get_row());
    }

    bool close_query_event() override {
        const auto save_grid = [this] { return save(); };
        return may_close(dw_1, save_grid, "提示", "正在编辑的单据尚未保存，是否保存?");
    }

    std::string worded(std::string_view text) const { return replace_all(text, "{}", noun_); }

    /// Row 0 empties the field.
    void fill_field(int row) {
        source_ = {dw_1.row_id(row), dw_1.get_item_string(row, catalogue_.column).value_or("")};
        sle_1.set_text(source_.stored_name);
    }

    void set_mode(bool renaming, std::string_view hint) {
        sle_1.set_enabled(renaming);
        st_1.set_text(worded(hint));
    }

    void stop_renaming(std::string_view hint) {
        fill_field(0);
        set_mode(false, hint);
    }

    void take_up(int row) {
        if (row < 1)
            return;
        if (dw_1.get_item_status(row) != RowStatus::Unchanged)
            return stop_renaming(add_hint);
        fill_field(row);
        set_mode(true, rename_hint);
    }

    void add_row() {
        dw_1.scroll_to_row(dw_1.insert_row());
        dw_1.set_focus();
        dw_1.set_column(catalogue_.column);
        stop_renaming(add_hint);
    }

    void delete_row() {
        dw_1.delete_row(dw_1.get_row());
        stop_renaming(delete_hint);
    }

    bool save() {
        if (!dw_1.accept_text())
            return false;
        if (sle_1.enabled()) {
            message_box("提示", "请点击修改更新按钮保存更新！");
            return false;
        }
        return f_save_text(*this, dw_1) == "yes" && write_grid_and_close();
    }

    /// Whether `work` was stored. What it may or may not have stored is read back at once.
    bool write(const std::function<void()>& work) {
        return save_or_read_back(dw_1, work, {.title = "错误", .icon = Icon::StopSign},
                                 [this] { show_stored(); });
    }

    bool write_grid_and_close() {
        if (!write([this] { dw_1.update(); }))
            return false;
        close_window();
        return true;
    }

    void rename() {
        const std::string name = sle_1.text();
        const int row = dw_1.row_of(source_.row);
        if (row < 1 || name.empty() || name == source_.stored_name || !dw_1.accept_text())
            return;
        if (confirmed("提示", worded(rename_question), Icon::Exclamation))
            return rename_in_documents_too(row, name);
        dw_1.set_item(row, catalogue_.column, name);
        write_grid_and_close();
    }

    void rename_in_documents_too(int row, const std::string& name) {
        if (!write([&] { rename_everywhere(catalogue_, source_.stored_name, name); }))
            return;
        // Other changes are now offered for saving, and the window may stay open for them.
        if (dw_1.has_changes())
            dw_1.set_item(row, catalogue_.column, name);
        stop_renaming(open_hint);
        close_window();
    }

    Catalogue catalogue_;
    std::string noun_;
    FieldSource source_;

    Button cb_5{this, "cb_5", faces::close};
    Button cb_4{this, "cb_4", {"修改更新", Glyph::Edit}};
    Button cb_3{this, "cb_3", faces::save};
    Button cb_2{this, "cb_2", faces::remove};
    Button cb_1{this, "cb_1", faces::add};
    StaticText st_1{this, "st_1", "", TextStyle::Hint};
    SingleLineEdit sle_1{this, "sle_1"};
    DataWindow dw_1{this, "dw_1", definition_name(catalogue_)};
    GroupBox gb_1{this, "gb_1", "编辑栏"};
    GroupBox gb_2{this, "gb_2", "操作提示"};
};

void register_editor(const WindowHandle<>& window, const Catalogue& catalogue,
                     const std::string& noun) {
    const std::string table(catalogue.table);
    const std::string column(catalogue.column);
    register_definition(
        make_table({.name = definition_name(catalogue),
                    .query = "FROM " + table + " ORDER BY id",
                    .update = {table},
                    .columns = {row_number_column(), text_column(column, noun, 220)},
                    .sort = column}));
    register_window<CatalogueEditor>(window, catalogue, noun);
}

} // namespace

void register_catalogue_editors() {
    register_editor(windows::w_spfl_modify, product_classes, "产品分类");
    register_editor(windows::w_gxlb_modify, process_categories, "工序类别");
}

std::string definition_name(const Catalogue& catalogue) {
    return "dw_" + std::string(catalogue.table);
}

} // namespace velquist::system
