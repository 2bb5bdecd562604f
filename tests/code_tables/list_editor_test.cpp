/*
 * Drives the windows that edit the product, job type and process lists by clicks and typed text,
 * and compares the messages, the grid and the database rows that result. One table of expected
 * values feeds a parameterised fixture, so the same scenarios run against each of the three
 * windows. They save, close with a question pending, and save while faults are injected or the
 * answer to the COMMIT is lost. The plain tests at the end cover opening under faults and
 * behaviour peculiar to the product and process lists.
 */
#include "runtime/core/text.h"
#include "tests/code_tables/code_table_test.h"

#include <optional>

namespace velquist::test {
namespace {

// One window's inputs and expected results. The initialisers in `editors` name these fields and
// C++ requires them in declaration order, so a field moved here has to move there too.
struct Editor {
    std::string name;
    WindowHandle<> window;
    std::string name_column;
    std::string catalogue_column; ///< that offers a catalogue, if any
    std::string new_row;          ///< as shown
    std::string typed;            ///< into that row, from its first cell
    std::string query;
    Rows saved;      ///< after the second row has been deleted and the new one typed
    Rows catalogued; ///< the product classes, then the process categories, after that save
    Texts changed;   ///< the tables that save changes
    bool stays_open = false;
    std::string no_name;
    std::string failure = "错误|保存失败!";
    std::string question = "提示|正在编辑的单据尚未保存，是否保存?";
};

// PrintToStringParamName builds the test name from this output, so each name must be unique and
// hold only letters, digits and underscores.
void PrintTo(const Editor& editor, std::ostream* out) {
    *out << editor.name;
}

// Has no title, because the windows differ in it; failure_titled() puts the window's own in front.
const std::string_view read_back =
    "不能确定是否已经保存!\n列表已重新读出，现在显示的是数据库中保存的内容。"
    "请检查列表，缺少的请重新录入。";

// Typed amounts are stored in ten-thousandths: 45.5 becomes 455000, and 12.34565, which is
// 123456.5 of them, rounds up to 123457. A line break in `typed` moves on to the next cell, so the
// job type keeps "--" in its first two. The products start with idbh 10, 20 and 30; the 1, 2, 3 in
// `saved` shows that saving renumbers them.
const std::vector<Editor> editors{
    {.name = "Products",
     .window = windows::w_splb_modify,
     .name_column = "splb",
     .catalogue_column = "spfl",
     .new_row = "3||--|--|0.00",
     .typed = "壁灯\n壁灯类\nBD-1\n45.5",
     .query = "SELECT idbh, splb, spfl, ggxh, spjj FROM product ORDER BY idbh",
     .saved = {"1|护眼台灯|台灯|TD-12|895000", "2|庭院路灯|路灯|LD-3M|4600000",
               "3|壁灯|壁灯类|BD-1|455000"},
     .catalogued = {"台灯", "吊灯", "路灯", "壁灯类", "装配", "冲压", "喷涂"},
     .changed = {"product", "product_class"},
     .no_name = "产品名称不能空缺!"},
    {.name = "JobTypes",
     .window = windows::w_ware_stock_gzmc,
     .name_column = "gzmc",
     .new_row = "3|--|--|0.00",
     .typed = "\n\n12.34565",
     .query = "SELECT idbh, gzmc, spdw, gzjj FROM job_type ORDER BY idbh",
     .saved = {"1|电工|小时|285000", "2|质检员|小时|220000", "3|--|--|123457"},
     .catalogued = {"台灯", "吊灯", "路灯", "装配", "冲压", "喷涂"},
     .changed = {"job_type"},
     .no_name = "工种名称不能空缺!"},
    {.name = "Processes",
     .window = windows::w_ware_stock_gxmc,
     .name_column = "gxmc",
     .catalogue_column = "gxlb",
     .new_row = "3|--|--|--|0.00",
     .typed = "包装\nB01\n装箱\n0.035",
     .query = "SELECT idbh, gxlb, gxbh, gxmc, gxjj FROM process ORDER BY idbh",
     .saved = {"1|冲压|C01|底座冲孔|1250", "2|装配|Z01|整灯装配|25000", "3|包装|B01|装箱|350"},
     .catalogued = {"台灯", "吊灯", "路灯", "装配", "冲压", "喷涂", "包装"},
     .changed = {"process", "process_category"},
     .stays_open = true,
     .no_name = "工序名称不能空缺!",
     .failure = "错误信息|保存失败!",
     .question = "|您所修改的信息尚未保存数据，是否保存?"},
};

class ListEditor : public CodeTableTest, public ::testing::WithParamInterface<Editor> {
protected:
    /// The last cell is left pending.
    void delete_and_add() const {
        // Row 2 goes first, so the row added to the remaining two is number 3, as `new_row`
        // expects. The new row must have the focus after cb_1, since the typing names no cell.
        grid.click(2);
        window.click("cb_2");
        window.click("cb_1");
        EXPECT_EQ(grid.rows().back(), editor.new_row);
        window.type(editor.typed);
    }

    /// `editor.failure` with another text.
    std::string failure_titled(std::string_view text) const {
        // Keeps the title with its bar: "错误信息|保存失败!" gives "错误信息|" followed by the text.
        return editor.failure.substr(0, editor.failure.find('|') + 1).append(text);
    }

    /// The rows, and the names that the catalogue column offers.
    Texts shown() const {
        // The job types have no catalogue column, so their result is the rows alone.
        Texts rows = grid.rows();
        if (!editor.catalogue_column.empty())
            rows.push_back(join(grid.choices(1, editor.catalogue_column), "/"));
        return rows;
    }

    /// What a window opened afresh shows; closing this one must ask nothing.
    Texts reopened() {
        // A successful save has already closed the windows that do not set `stays_open`.
        if (window.is_open())
            window.close();
        EXPECT_FALSE(window.is_open());
        open(editor.window);
        return shown();
    }

    /// Adds a row and saves it while the answer to the COMMIT is lost. Gives what is stored, which
    /// the window must show, with nothing left to save.
    Rows add_losing_the_commit_answer() {
        const Rows before = rows_of(editor.query);
        window.click("cb_1");
        window.type(editor.typed);
        {
            // The scope ends the fault right after the click, so the queries below get their
            // answers again.
            const LostCommitAnswer lost;
            window.click("cb_3");
        }
        EXPECT_EQ(take_titled_messages(), Texts{failure_titled(read_back)});
        EXPECT_TRUE(window.is_open());
        // The rows read back must count as unmodified. Otherwise closing would ask to save, and a
        // second save could store the new row twice.
        EXPECT_FALSE(grid->has_changes());
        const Rows stored = rows_of(editor.query);
        EXPECT_EQ(stored.size(), before.size() + 1) << "it was committed";
        return stored;
    }

    // Ordering by id gives the order of insertion, so a name added by a save comes last within its
    // own table: 壁灯类 stands after 路灯 but before 装配.
    static Rows catalogues() {
        Rows names = rows_of("SELECT spfl FROM product_class ORDER BY id");
        for (auto& category : rows_of("SELECT gxlb FROM process_category ORDER BY id"))
            names.push_back(std::move(category));
        return names;
    }
    static Rows piece_documents() {
        return rows_of("SELECT splb, spfl, ggxh, gxlb FROM piece_doc ORDER BY id");
    }

    // The base class inserts its rows before these members are initialised, and they are
    // initialised in this order, so the window opens on filled tables and the grid finds it open.
    // Tests go on using `window` and `grid` after closing the window and calling open() again.
    const Editor& editor = GetParam();
    const WindowDriver window = open(editor.window);
    const GridDriver grid{window};
};

TEST_P(ListEditor, SavesAllOrNothingAndNumbersTheRows) {
    window.screenshot();
    // Closes what the previous round left open before starting afresh. accept_text() comes first
    // so that a cell still being typed counts as a change, and the answer has to be queued before
    // close() raises the question.
    const auto edit = [&] {
        if (window.is_open()) {
            const bool asks = grid->accept_text() && grid->has_changes();
            if (asks)
                answer(Answer::No);
            window.close();
            EXPECT_EQ(take_titled_messages(), asks ? Texts{editor.question} : Texts{});
        }
        open(editor.window);
        delete_and_add();
    };
    const Rows before = stored_state();
    const Rows documents = piece_documents();
    // A save takes in the pending cell and numbers the rows: each failure must leave them so.
    const auto work = [&] {
        // The count of modified rows is added because a failed save could clear the change marks
        // while the text of the rows stays the same.
        Texts rows = grid.rows();
        rows.push_back(std::to_string(grid->modified_count()) + " changed");
        return rows;
    };
    // Holds the messages of each click on cb_3 in order. The callbacks look at the last entry; the
    // first belongs to a save that must succeed silently.
    std::vector<Texts> told;
    // Empty until the first failure, which is therefore compared with itself; each later failure
    // must leave the same rows and count as the one before it.
    std::optional<Texts> shown;
    const int steps = sweep_every_fault({
        .arrange = edit,
        .act =
            [&] {
                window.click("cb_3");
                told.push_back(take_titled_messages());
            },
        .after_failure =
            [&](const Fault& fault) {
                EXPECT_FALSE(fault.after_a_commit()) << "nothing follows the commit";
                EXPECT_EQ(told.back(), Texts{editor.failure});
                // A failed ASSERT leaves just this lambda, which keeps work() from reading the
                // grid of a closed window.
                ASSERT_TRUE(window.is_open());
                EXPECT_EQ(work(), shown.value_or(work()));
                shown = work();
            },
        .after_retry =
            [&](const Fault&, const Rows& undisturbed) {
                EXPECT_EQ(told.back(), Texts{});
                EXPECT_EQ(window.is_open(), editor.stays_open);
                EXPECT_EQ(stored_state(), undisturbed);
            },
    });
    // Guards against a sweep that met hardly any steps and so proved nothing.
    EXPECT_GT(steps, 2);
    EXPECT_EQ(told.front(), Texts{});
    EXPECT_EQ(rows_of(editor.query), editor.saved);
    EXPECT_EQ(catalogues(), editor.catalogued);
    // The deleted 水晶吊灯 is still named in a document, and that line must outlive the product.
    EXPECT_EQ(piece_documents(), documents);
    EXPECT_EQ(tables_changed_since(before), editor.changed);
    ASSERT_EQ(window.is_open(), editor.stays_open);
    if (editor.stays_open) {
        window.click("cb_4");
        EXPECT_FALSE(window.is_open());
    }
}

TEST_P(ListEditor, ClosingOffersToSaveEvenACellStillBeingTypedAndStaysIfThatIsRefused) {
    const Rows before = stored_state();
    // The emptied name is still pending, so the question appears only if closing takes the cell in
    // first. The Yes then runs into the missing name, which is why two messages are expected and
    // the window stays.
    grid.fill(1, editor.name_column, "");
    answer(Answer::Yes);
    window.close();
    EXPECT_EQ(take_titled_messages(), (Texts{editor.question, "提示|" + editor.no_name}));
    ASSERT_TRUE(window.is_open());

    answer(Answer::No);
    // cb_4 must ask the same question as closing the window does; No drops the edit and lets it
    // close.
    window.click("cb_4");
    EXPECT_EQ(take_titled_messages(), Texts{editor.question});
    EXPECT_FALSE(window.is_open());
    EXPECT_EQ(stored_state(), before);

    open(editor.window);
    delete_and_add();
    answer(Answer::Yes);
    window.click("cb_4");
    EXPECT_EQ(take_titled_messages(), Texts{editor.question});
    // Saving by way of the question closes the process list too, although its cb_3 leaves it open.
    EXPECT_FALSE(window.is_open());
    EXPECT_EQ(rows_of(editor.query), editor.saved);
}

TEST_P(ListEditor, AfterALostCommitAnswerShowsWhatIsStoredAndSavingAgainStoresNothingMore) {
    const Rows stored = add_losing_the_commit_answer();
    // Taken before the second save, so that the reopened window is compared with what the operator
    // saw after the lost answer.
    const Texts on_screen = shown();
    window.click("cb_3");
    EXPECT_EQ(take_titled_messages(), Texts{});
    EXPECT_EQ(window.is_open(), editor.stays_open);
    EXPECT_EQ(rows_of(editor.query), stored);
    EXPECT_EQ(reopened(), on_screen);
}

TEST_P(ListEditor, AfterALostCommitAnswerClosingAsksNothingAndStoresNothingMore) {
    const Rows stored = add_losing_the_commit_answer();
    const Texts on_screen = shown();
    // The operator answers 是 if asked whether to save.
    if (grid->accept_text() && grid->has_changes())
        answer(Answer::Yes);
    window.close();
    EXPECT_EQ(take_titled_messages(), Texts{});
    EXPECT_FALSE(window.is_open());
    EXPECT_EQ(rows_of(editor.query), stored);
    EXPECT_EQ(reopened(), on_screen);
}

TEST_P(ListEditor, AfterALostCommitAnswerAListThatCannotBeReadBackIsEmptied) {
    const Rows before = rows_of(editor.query);
    window.click("cb_1");
    window.type(editor.typed);
    {
        // The step after the lost answer fails as well, so the list cannot be read back.
        const LostCommitAnswer lost(/*next_step_fails=*/true);
        window.click("cb_3");
    }
    EXPECT_EQ(take_titled_messages(),
              Texts{failure_titled("不能确定是否已经保存，也未能读出数据库中保存的列表!\n"
                                   "请关闭本窗口，稍后重新打开，检查列表，缺少的请重新录入。")});
    ASSERT_TRUE(window.is_open());
    EXPECT_EQ(grid->row_count(), 0);
    const Rows stored = rows_of(editor.query);
    EXPECT_EQ(stored.size(), before.size() + 1);

    // The emptied grid must not count as rows deleted by the operator: closing asks nothing, and
    // the stored rows, one more than before, remain.
    window.close();
    EXPECT_EQ(take_titled_messages(), Texts{});
    EXPECT_FALSE(window.is_open());
    EXPECT_EQ(rows_of(editor.query), stored);
}

INSTANTIATE_TEST_SUITE_P(, ListEditor, ::testing::ValuesIn(editors),
                         ::testing::PrintToStringParamName());

using AnyEditor = CodeTableTest;
using ProductEditor = CodeTableTest;
using ProcessEditor = CodeTableTest;

// Includes the windows for classes and categories, which `editors` does not cover.
TEST_F(AnyEditor, NeverOpensHalfRead) {
    for (const WindowName& name :
         {windows::w_splb_modify, windows::w_ware_stock_gzmc, windows::w_ware_stock_gxmc,
          windows::w_spfl_modify, windows::w_gxlb_modify})
        expect_never_half_open(name);
}

TEST_F(ProductEditor, CarriesClassAndModelIntoDocumentsAndNewClassesIntoTheCatalogue) {
    const WindowDriver window = open(windows::w_splb_modify);
    const GridDriver grid(window);
    // The choices follow pinyin (diao, lu, tai), not the order in which the classes were inserted.
    EXPECT_EQ(grid.choices(1, "spfl"), (Texts{"吊灯", "路灯", "台灯"}));
    // The line break carries on into the model cell, so row 1 gets both a class and a model. The
    // apostrophe would break an SQL text that did not escape it, and rows 1 and 3 share the new
    // class, which must enter the catalogue once.
    grid.fill(1, "spfl", "学生'灯\nTD-13\n");
    grid.fill(3, "spfl", "学生'灯\n");
    window.click("cb_1");
    window.type("样品");
    window.click("cb_1");
    window.type("废品\n");
    window.press(Qt::Key_Delete);
    window.click("cb_3");

    // Documents are matched by product name, so the line for 护眼台灯 changes and the one for 水晶吊灯
    // stays.
    EXPECT_EQ(rows_of("SELECT splb, spfl, ggxh FROM piece_doc ORDER BY id"),
              (Rows{"护眼台灯|学生'灯|TD-13", "水晶吊灯|吊灯|DD-860"}));
    EXPECT_EQ(rows_of("SELECT spfl FROM product_class ORDER BY id"),
              (Rows{"台灯", "吊灯", "路灯", "学生'灯"}));
}

TEST_F(ProductEditor, APriceThatIsNoNumberStopsSavingAndClosing) {
    const Rows before = stored_state();
    const WindowDriver window = open(windows::w_splb_modify);
    GridDriver(window).fill(1, "spjj", "十元");
    window.click("cb_3");
    window.close();
    // One message for each attempt: closing refuses the price and does not also ask whether to
    // save.
    EXPECT_EQ(take_messages().size(), 2U);
    EXPECT_TRUE(window.is_open());
    EXPECT_EQ(stored_state(), before);
}

TEST_F(ProcessEditor, SavesAgainAfterASaveButNeverEmptiesItsTable) {
    const WindowDriver window = open(windows::w_ware_stock_gxmc);
    const GridDriver grid(window);
    window.click("cb_1");
    window.type("包装");
    window.click("cb_3");
    // The category saved a moment ago must be on offer without reopening the window.
    grid.choose(1, "gxlb", "包装");
    grid.fill(4, "gxmc", "装箱");
    window.click("cb_3");
    const std::string query = "SELECT gxmc FROM process WHERE gxlb = '包装' ORDER BY idbh";
    EXPECT_EQ(rows_of(query), (Rows{"底座冲孔", "装箱"}));

    // There are four rows, so the fifth click meets an empty list and must do no harm.
    for (int clicks = 0; clicks < 5; ++clicks)
        window.click("cb_2");
    window.click("cb_3");
    EXPECT_EQ(take_messages(), Texts{"工序档案无记录!"});
    EXPECT_EQ(rows_of(query).size(), 2U);
}

} // namespace
} // namespace velquist::test
