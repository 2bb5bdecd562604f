/*
 * Runs the same tests on two catalogue windows, product classes and process categories, which
 * differ in table, column and wording. Additions and deletions are made in the grid and stored by
 * cb_3, while a rename is typed into sle_1 and stored by cb_4, either in the catalogue alone or in
 * the codes and documents too. The helpers of the fixture check which of these modes the window is
 * in and repeat a rename under faults. A separate group loses the answer to the commit, after
 * which the window has to read the list back.
 */
#include "database/catalogues.h"
#include "runtime/core/text.h"
#include "tests/code_tables/code_table_test.h"

#include <algorithm>
#include <functional>

namespace velquist::test {
namespace {

// One catalogue window as a test parameter. noun fills the gaps in the messages, and the rest says
// where the names are stored and which are there at the start.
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

// These texts carry the title of the box before the bar, as take_titled_messages returns them.
const std::string close_question = "提示|正在编辑的单据尚未保存，是否保存?";
const std::string read_back =
    "错误|不能确定是否已经保存!\n列表已重新读出，现在显示的是数据库中保存的"
    "内容。请检查列表，缺少的请重新录入。";
const std::string_view open_hint =
    "新增{}，使用【保存】按钮保存；\n修改{}，使用【修改更新】按钮保存。";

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

// The members depend on their order: the names come from editor, and the window is opened after
// the base class is constructed and before the grid that drives it.
class CatalogueEditor : public CodeTableTest, public ::testing::WithParamInterface<Editor> {
protected:
    // Gives the order of storing, not the order shown: third, first, second at the start. It also
    // serves the code table and piece_doc, which have a column of the same name.
    Rows names_in(std::string_view table) const {
        return rows_of("SELECT " + column + " FROM " + std::string(table) + " ORDER BY id");
    }

    // Puts the noun of this catalogue into each {} of a message.
    std::string worded(std::string_view text) const { return replace_all(text, "{}", editor.noun); }

    std::string rename_question() const {
        return worded(
            "提示|{}名称被修改，是否更新全部单据中的{}名称?\r选‘是’更新全部单据；选‘否’仅更新{}目录。");
    }

    // Field, enabled state and hint are checked together, since they must change together: the
    // field takes input only while a row is being renamed.
    void expect_mode(const std::string& field, bool renaming, std::string_view hint) const {
        EXPECT_EQ(window.text("sle_1"), field);
        EXPECT_EQ(window.control("sle_1").enabled(), renaming);
        EXPECT_EQ(window.text("st_1"), worded(hint));
    }

    /// Opens the window afresh, dropping what it shows.
    void reopen() {
        if (window.is_open()) {
            // accept_text() comes first, so that a cell still being typed counts as a change;
            // otherwise the question could come without an answer ready.
            const bool asks = grid->accept_text() && grid->has_changes();
            if (asks)
                answer(Answer::No);
            window.close();
            EXPECT_EQ(take_titled_messages(), asks ? Texts{close_question} : Texts{});
        }
        open(editor.window);
    }

    /// After `type_new_name` has filled the field, every step of the rename fails in turn, and the
    /// window must stay as it is.
    void rename_against_faults(const std::function<void()>& type_new_name,
                               Answer in_documents_too) {
        const auto arrange = [&] {
            reopen();
            type_new_name();
        };
        // One run ahead of the sweep, to record the name typed and the stored state to compare
        // with.
        arrange();
        const std::string typed = window.text("sle_1");
        const Rows before = stored_state();
        std::vector<Texts> told;
        const int steps = sweep_every_fault({
            .arrange = arrange,
            .act =
                [&] {
                    answer(in_documents_too);
                    window.click("cb_4");
                    told.push_back(take_titled_messages());
                },
            .after_failure =
                [&](const Fault& fault) {
                    EXPECT_FALSE(fault.after_a_commit()) << "nothing follows the commit";
                    EXPECT_EQ(told.back(), (Texts{rename_question(), "错误|保存失败!"}));
                    ASSERT_TRUE(window.is_open());
                    // The new name must still be in the field and open to input, so that another
                    // click can repeat the rename.
                    EXPECT_EQ(window.text("sle_1"), typed);
                    EXPECT_TRUE(window.control("sle_1").enabled());
                },
            .after_retry =
                [&](const Fault&, const Rows& undisturbed) {
                    // Success has no message of its own; the window simply closes.
                    EXPECT_EQ(told.back(), Texts{rename_question()});
                    EXPECT_FALSE(window.is_open());
                    EXPECT_EQ(stored_state(), undisturbed);
                },
        });
        EXPECT_GT(steps, 2);
        EXPECT_EQ(told.front(), Texts{rename_question()});
        EXPECT_FALSE(window.is_open());
        // Answering No may touch the catalogue alone, answering Yes also the code table and
        // piece_doc. The names are sorted because the comparison depends on their order.
        Texts changed{std::string(editor.catalogue.table)};
        if (in_documents_too == Answer::Yes)
            changed.insert(changed.end(), {std::string(editor.catalogue.code_table), "piece_doc"});
        std::ranges::sort(changed);
        EXPECT_EQ(tables_changed_since(before), changed);
    }

    /// Adds a name and saves it while the answer to the COMMIT is lost. The window must then show
    /// what is stored, with nothing left to save.
    void add_losing_the_commit_answer() {
        window.click("cb_1");
        window.type("其他");
        {
            // Lives for this one click, so that the reading after it is compared under ordinary
            // conditions.
            const LostCommitAnswer lost;
            window.click("cb_3");
        }
        EXPECT_EQ(take_titled_messages(), Texts{read_back});
        EXPECT_TRUE(window.is_open());
        EXPECT_FALSE(grid->has_changes());
        // The list has been read again, so the field is back on the first name and locked, as in a
        // window just opened.
        expect_mode(first, false, open_hint);
        EXPECT_EQ(names_in(editor.catalogue.table), (Rows{third, first, second, "其他"}))
            << "it was committed";
    }

    /// What a window opened afresh shows; closing this one must ask nothing.
    Texts reopened() {
        if (window.is_open())
            window.close();
        EXPECT_FALSE(window.is_open());
        open(editor.window);
        return grid.rows();
    }

    const Editor& editor = GetParam();
    // Copied into a std::string, because the tests join it into SQL text.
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
    expect_mode(first, false, open_hint);
    grid.click(2);
    // A click on the empty area must not end the renaming of row 2.
    grid.click_below_rows();
    expect_mode(second, true, renaming);
    window.screenshot();
    window.click("cb_1");
    expect_mode("", false, adding);
    // With a row added, clicks on a stored row and on the new one, row 4, must not switch to
    // renaming.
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
    // The new row is still empty, so nothing may be stored, the deletion of row 2 included.
    window.click("cb_3");
    EXPECT_EQ(take_messages(), Texts{worded("{}不能空缺!")});

    grid.fill(3, column, "其他");
    // Selecting a stored row starts a rename. Closing with Yes is then refused with a pointer to
    // the other button, and the edits remain.
    grid.click(1);
    answer(Answer::Yes);
    window.click("cb_5");
    EXPECT_EQ(take_messages(),
              (Texts{"正在编辑的单据尚未保存，是否保存?", "请点击修改更新按钮保存更新！"}));

    grid.click(3);
    // The sweep builds the same list again in a new window, and after each failure the grid must
    // equal this one.
    const Texts typed = grid.rows();
    const Rows before = stored_state();
    std::vector<Texts> told;
    const int steps = sweep_every_fault({
        .arrange =
            [&] {
                reopen();
                grid.click(2);
                window.click("cb_2");
                window.click("cb_1");
                grid.fill(3, column, "其他");
                grid.click(3);
            },
        .act =
            [&] {
                window.click("cb_3");
                told.push_back(take_titled_messages());
            },
        .after_failure =
            [&](const Fault& fault) {
                EXPECT_FALSE(fault.after_a_commit()) << "nothing follows the commit";
                EXPECT_EQ(told.back(), Texts{"错误|保存失败!"});
                ASSERT_TRUE(window.is_open());
                EXPECT_EQ(grid.rows(), typed);
            },
        .after_retry =
            [&](const Fault&, const Rows& undisturbed) {
                // A successful save is silent and closes the window.
                EXPECT_EQ(told.back(), Texts{});
                EXPECT_FALSE(window.is_open());
                EXPECT_EQ(stored_state(), undisturbed);
            },
    });
    EXPECT_GT(steps, 2);
    EXPECT_EQ(told.front(), Texts{});
    EXPECT_FALSE(window.is_open());
    // The second name is gone and the new one comes last, since rows are given in the order of
    // storing.
    EXPECT_EQ(names_in(editor.catalogue.table), (Rows{third, first, "其他"}));
    EXPECT_EQ(tables_changed_since(before), Texts{std::string(editor.catalogue.table)});
}

TEST_P(CatalogueEditor, YesRenamesEverywhereTheRowThatFilledTheFieldWhereverTheCursorWent) {
    const auto type_new_name = [&] {
        grid.click(1);
        // Moves the cursor to the last row after row 1 has filled the field; the rename must still
        // go to row 1. The quote in the new name has to reach the tables unchanged.
        window.press(Qt::Key_End, Qt::ControlModifier);
        window.fill("sle_1", "新'名");
    };
    rename_against_faults(type_new_name, Answer::Yes);

    EXPECT_EQ(names_in(editor.catalogue.table), (Rows{third, "新'名", second}));
    // The documents use the last name and then the first, so only the second entry changes.
    EXPECT_EQ(names_in("piece_doc"), (Rows{third, "新'名"}));
    EXPECT_EQ(names_in(editor.catalogue.code_table).front(), "新'名");
}

TEST_P(CatalogueEditor, NoRenamesThatRowInTheCatalogueAlone) {
    const auto type_new_name = [&] {
        grid.click(1);
        // Here the cursor moves one row down, and again row 1 is the one renamed.
        window.press(Qt::Key_Down);
        window.fill("sle_1", "新名");
    };
    rename_against_faults(type_new_name, Answer::No);

    EXPECT_EQ(names_in(editor.catalogue.table), (Rows{third, "新名", second}));
    // Documents and codes keep the old name, though the catalogue no longer has it.
    EXPECT_EQ(names_in("piece_doc"), (Rows{third, first}));
    EXPECT_EQ(names_in(editor.catalogue.code_table).front(), first);
}

TEST_P(CatalogueEditor, ARenameTakesTheStoredNameAndLeavesOtherChangesToBeSavedOnClosing) {
    const auto edit = [&] {
        reopen();
        window.click("cb_1");
        window.type("其他");
        // The cell of row 1 now reads like the third name. The rename must start from the name
        // stored for that row; going by the cell would rename the third one.
        grid.fill(1, column, third);
        window.fill("sle_1", "新名");
    };
    edit();
    // As a failed rename leaves them, the cell being typed taken in.
    ASSERT_TRUE(grid->accept_text());
    const Texts typed = grid.rows();
    const Rows before = stored_state();
    std::vector<Texts> told;
    // The retry is not told which fault came before, so it is kept here.
    Fault last;
    const auto rename = [&] {
        // Two answers, as two questions follow each other: whether to rename in the documents, and
        // whether to save the other changes on closing.
        answer(Answer::Yes);
        answer(Answer::Yes);
        window.click("cb_4");
        told.push_back(take_titled_messages());
    };

    const int steps = sweep_every_fault({
        .arrange = edit,
        .act = rename,
        .after_failure =
            [&](const Fault& fault) {
                last = fault;
                ASSERT_TRUE(window.is_open());
                // Two commits follow each other here. A fault before the first leaves everything
                // as typed; one after it finds the rename stored and the added row still pending.
                if (!fault.after_a_commit()) {
                    EXPECT_EQ(told.back(), (Texts{rename_question(), "错误|保存失败!"}));
                    EXPECT_EQ(window.text("sle_1"), "新名");
                    EXPECT_EQ(grid.rows(), typed);
                    return;
                }
                // The rename is stored and shown; what failed is the save of the other changes.
                EXPECT_EQ(told.back(),
                          (Texts{rename_question(), close_question, "错误|保存失败!"}));
                // The rename is done, so the field is locked and the cell shows the new name in
                // place of the text typed over it.
                EXPECT_FALSE(window.control("sle_1").enabled());
                EXPECT_EQ(grid->get_item_string(1, column), "新名");
                EXPECT_TRUE(grid->has_changes());
            },
        .retry =
            [&] {
                // With the rename stored only the added row is left, which cb_3 saves without a
                // question. Otherwise the whole rename is repeated.
                if (last.after_a_commit()) {
                    window.click("cb_3");
                } else {
                    // The answer for the closing question, never asked, is still in the script.
                    answer(Answer::Yes);
                    window.click("cb_4");
                }
                told.push_back(take_titled_messages());
            },
        .after_retry =
            [&](const Fault& fault, const Rows& undisturbed) {
                const Texts questions =
                    fault.after_a_commit() ? Texts{} : Texts{rename_question(), close_question};
                EXPECT_EQ(told.back(), questions);
                EXPECT_FALSE(window.is_open());
                EXPECT_EQ(stored_state(), undisturbed);
            },
    });

    EXPECT_GT(steps, 4);
    EXPECT_EQ(told.front(), (Texts{rename_question(), close_question}));
    EXPECT_FALSE(window.is_open());
    // The third name is untouched, and the row added beside the rename is stored as well.
    EXPECT_EQ(names_in(editor.catalogue.table), (Rows{third, "新名", second, "其他"}));
    EXPECT_EQ(names_in("piece_doc"), (Rows{third, "新名"}));
}

TEST_P(CatalogueEditor, AfterALostCommitAnswerShowsWhatIsStoredAndSavingAgainStoresNothingMore) {
    add_losing_the_commit_answer();
    const Texts shown = grid.rows();
    // The row was committed although the answer was lost, so a second save must find nothing to do
    // and close without adding it twice.
    window.click("cb_3");
    EXPECT_EQ(take_titled_messages(), Texts{});
    EXPECT_FALSE(window.is_open());
    EXPECT_EQ(names_in(editor.catalogue.table), (Rows{third, first, second, "其他"}));
    EXPECT_EQ(reopened(), shown);
}

TEST_P(CatalogueEditor, AfterALostCommitAnswerClosingAsksNothingAndStoresNothingMore) {
    add_losing_the_commit_answer();
    const Texts shown = grid.rows();
    // The operator answers 是 if asked whether to save.
    if (grid->accept_text() && grid->has_changes())
        answer(Answer::Yes);
    // Leaves by the closing button instead of saving; the result must be the same four names.
    window.click("cb_5");
    EXPECT_EQ(take_titled_messages(), Texts{});
    EXPECT_FALSE(window.is_open());
    EXPECT_EQ(names_in(editor.catalogue.table), (Rows{third, first, second, "其他"}));
    EXPECT_EQ(reopened(), shown);
}

TEST_P(CatalogueEditor, ARenameWhoseCommitAnswerIsLostIsReadBackAndNotOfferedAgain) {
    grid.click(1);
    window.fill("sle_1", "新名");
    answer(Answer::Yes);
    {
        const LostCommitAnswer lost;
        window.click("cb_4");
    }
    EXPECT_EQ(take_titled_messages(), (Texts{rename_question(), read_back}));
    ASSERT_TRUE(window.is_open());
    EXPECT_EQ(names_in(editor.catalogue.table), (Rows{third, "新名", second}));
    EXPECT_EQ(names_in("piece_doc"), (Rows{third, "新名"}));
    // The new name sorts behind the second one in pinyin, so the second now heads the list and
    // fills the field.
    expect_mode(second, false, open_hint);
    const Texts shown = grid.rows();

    // The rename is no longer pending: this click asks nothing, and closing asks nothing either.
    window.click("cb_4");
    window.click("cb_5");
    EXPECT_EQ(take_titled_messages(), Texts{});
    EXPECT_EQ(reopened(), shown);
}

TEST_P(CatalogueEditor, AnEmptyCatalogueTakesItsFirstName) {
    // Closed first, because the window open until now still shows the names about to be deleted.
    window.click("cb_5");
    run_sql("DELETE FROM " + std::string(editor.catalogue.table));
    open(editor.window);
    expect_mode("", false, open_hint);
    // There is no row to rename, so this click must do nothing and leave the window usable.
    window.click("cb_4");
    window.click("cb_1");
    window.type("新名");
    window.click("cb_3");
    EXPECT_FALSE(window.is_open());
    EXPECT_EQ(names_in(editor.catalogue.table), Rows{"新名"});
}

TEST_P(CatalogueEditor, WithoutANewNameNothingIsAskedOrRenamed) {
    const Rows before = stored_state();
    // Three ways of having no new name: the cursor only moved, the field still holding the name of
    // the clicked row, and the field emptied. No answer is prepared, as no question may come.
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

// Each test runs once per editor and is labelled with what PrintTo writes, so a name may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, CatalogueEditor, ::testing::ValuesIn(editors),
                         ::testing::PrintToStringParamName());

} // namespace
} // namespace velquist::test
