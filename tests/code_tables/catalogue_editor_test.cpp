#include "database/catalogues.h"
#include "runtime/core/text.h"
#include "tests/code_tables/code_table_test.h"

#include <algorithm>

namespace velquist::test {
namespace {

struct Editor {
    std::string name;
    WindowHandle<> window;
    Catalogue catalogue;
    std::string noun;
    Texts shown; ///< in pinyin order; the document uses the last, then the first
};

void PrintTo(const Editor& editor, std::ostream* out) {
    *out << editor.name;
}

const std::vector<Editor> editors{
    {"ProductClasses",
     windows::w_spfl_modify,
     product_classes,
     "产品分类",
     {"吊灯", "路灯", "台灯"}},
    {"ProcessCategories",
     windows::w_gxlb_modify,
     process_categories,
     "工序类别",
     {"冲压", "喷涂", "装配"}},
};

class CatalogueEditor : public CodeTableTest, public ::testing::WithParamInterface<Editor> {
protected:
    Rows names_in(std::string_view table) const {
        return rows_of("SELECT " + column + " FROM " + std::string(table) + " ORDER BY id");
    }

    std::string worded(std::string_view text) const { return replace_all(text, "{}", editor.noun); }

    void expect_mode(const std::string& field, bool renaming, std::string_view hint) const {
        EXPECT_EQ(window.text("sle_1"), field);
        EXPECT_EQ(window.control("sle_1").enabled(), renaming);
        EXPECT_EQ(window.text("st_1"), worded(hint));
    }

    /// Until the last attempt, a statement fails and the window must stay as it is.
    void rename_against_faults(Answer in_documents_too) {
        const std::string question = worded(
            "提示|{}名称被修改，是否更新全部单据中的{}名称?\r选‘是’更新全部单据；选‘否’仅更新{}目录。");
        const std::string typed = window.text("sle_1");
        const Rows before = stored_state();
        sweep_faults(
            [&] {
                answer(in_documents_too);
                window.click("cb_4");
            },
            [&] {
                EXPECT_EQ(take_titled_messages(), (Texts{question, "错误|保存失败!"}));
                ASSERT_TRUE(window.is_open());
                EXPECT_EQ(window.text("sle_1"), typed);
                EXPECT_TRUE(window.control("sle_1").enabled());
            });
        EXPECT_EQ(take_titled_messages(), Texts{question});
        EXPECT_FALSE(window.is_open());
        Texts changed{std::string(editor.catalogue.table)};
        if (in_documents_too == Answer::Yes)
            changed.insert(changed.end(), {std::string(editor.catalogue.code_table), "piece_doc"});
        std::ranges::sort(changed);
        EXPECT_EQ(tables_changed_since(before), changed);
    }

    const Editor& editor = GetParam();
    const std::string column{editor.catalogue.column};
    const std::string first = editor.shown[0];
    const std::string second = editor.shown[1];
    const std::string third = editor.shown[2];
    const WindowDriver window = open(editor.window);
    const GridDriver grid{window};
};

TEST_P(CatalogueEditor, TheFieldAndTheHintFollowWhatWasLastDone) {
    const std::string_view adding = "在新增行填写{}。\n新增{}，使用【保存】按钮保存。";
    const std::string_view renaming = "在编辑栏修改{}。\n修改{}，使用【修改更新】按钮保存。";
    expect_mode(first, false, "新增{}，使用【保存】按钮保存；\n修改{}，使用【修改更新】按钮保存。");
    grid.click(2);
    grid.click_below_rows();
    expect_mode(second, true, renaming);
    window.screenshot();
    window.click("cb_1");
    expect_mode("", false, adding);
    grid.click(1);
    grid.click(4);
    expect_mode("", false, adding);
    grid.click(3);
    window.click("cb_2");
    expect_mode("", false, "删除{}，使用【保存】按钮保存。");
}

TEST_P(CatalogueEditor, SavesAdditionsAndDeletionsButNotWhileRenamingOrIncomplete) {
    grid.click(2);
    window.click("cb_2");
    window.click("cb_1");
    window.click("cb_3");
    EXPECT_EQ(take_messages(), Texts{worded("{}不能空缺!")});

    grid.fill(3, column, "其他");
    grid.click(1);
    answer(Answer::Yes);
    window.click("cb_5");
    EXPECT_EQ(take_messages(),
              (Texts{"正在编辑的单据尚未保存，是否保存?", "请点击修改更新按钮保存更新！"}));

    grid.click(3);
    const Texts typed = grid.rows();
    const Rows before = stored_state();
    sweep_faults([&] { window.click("cb_3"); },
                 [&] {
                     EXPECT_EQ(take_titled_messages(), Texts{"错误|保存失败!"});
                     ASSERT_TRUE(window.is_open());
                     EXPECT_EQ(grid.rows(), typed);
                 });
    EXPECT_FALSE(window.is_open());
    EXPECT_EQ(names_in(editor.catalogue.table), (Rows{third, first, "其他"}));
    EXPECT_EQ(tables_changed_since(before), Texts{std::string(editor.catalogue.table)});
}

TEST_P(CatalogueEditor, YesRenamesEverywhereTheRowThatFilledTheFieldWhereverTheCursorWent) {
    grid.click(1);
    window.press(Qt::Key_End, Qt::ControlModifier);
    window.fill("sle_1", "新'名");
    rename_against_faults(Answer::Yes);

    EXPECT_EQ(names_in(editor.catalogue.table), (Rows{third, "新'名", second}));
    EXPECT_EQ(names_in("piece_doc"), (Rows{third, "新'名"}));
    EXPECT_EQ(names_in(editor.catalogue.code_table).front(), "新'名");
}

TEST_P(CatalogueEditor, NoRenamesThatRowInTheCatalogueAlone) {
    grid.click(1);
    window.press(Qt::Key_Down);
    window.fill("sle_1", "新名");
    rename_against_faults(Answer::No);

    EXPECT_EQ(names_in(editor.catalogue.table), (Rows{third, "新名", second}));
    EXPECT_EQ(names_in("piece_doc"), (Rows{third, first}));
    EXPECT_EQ(names_in(editor.catalogue.code_table).front(), first);
}

TEST_P(CatalogueEditor, ARenameTakesTheStoredNameAndLeavesOtherChangesToBeSaved) {
    window.click("cb_1");
    window.type("其他");
    grid.fill(1, column, third);
    window.fill("sle_1", "新名");
    answer(Answer::Yes);
    answer(Answer::Yes);
    window.click("cb_4");

    EXPECT_EQ(take_messages().size(), 2U);
    EXPECT_FALSE(window.is_open());
    EXPECT_EQ(names_in(editor.catalogue.table), (Rows{third, "新名", second, "其他"}));
    EXPECT_EQ(names_in("piece_doc"), (Rows{third, "新名"}));
}

TEST_P(CatalogueEditor, AnEmptyCatalogueTakesItsFirstName) {
    window.click("cb_5");
    run_sql("DELETE FROM " + std::string(editor.catalogue.table));
    open(editor.window);
    expect_mode("", false, "新增{}，使用【保存】按钮保存；\n修改{}，使用【修改更新】按钮保存。");
    window.click("cb_4");
    window.click("cb_1");
    window.type("新名");
    window.click("cb_3");
    EXPECT_FALSE(window.is_open());
    EXPECT_EQ(names_in(editor.catalogue.table), Rows{"新名"});
}

TEST_P(CatalogueEditor, WithoutANewNameNothingIsAskedOrRenamed) {
    const Rows before = stored_state();
    window.press(Qt::Key_Down);
    window.click("cb_4");
    grid.click(1);
    window.click("cb_4");
    window.fill("sle_1", "");
    window.click("cb_4");
    window.click("cb_5");
    EXPECT_FALSE(window.is_open());
    EXPECT_EQ(stored_state(), before);
}

INSTANTIATE_TEST_SUITE_P(, CatalogueEditor, ::testing::ValuesIn(editors),
                         ::testing::PrintToStringParamName());

} // namespace
} // namespace velquist::test
