/*
 * Exercises cell editing in the grid from the keyboard, the mouse, an input method and code. Typed
 * text stays pending in an editor until something commits or drops it; a commit stores the value
 * and then runs the change handler while the cursor is still on the edited cell. The fixture's
 * handler turns each change into a string holding column, old and new value and cursor, and the
 * tests drain that list to check content, order and number of events. Rejected input raises a
 * message and keeps the cursor where it is.
 */
#include "runtime/ui/grid/table_widget.h"
#include "tests/grid/grid_test.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>

namespace velquist::test {
namespace {

Definition staff_table() {
    // The shop column refers to dw_shops by name, so that definition is registered before a window
    // is built on this table.
    register_definition(make_table({.name = "dw_shops", .columns = {text_column("shop", "")}}));
    return make_table(
        {.columns = {
             text_column("name", "姓名").limit(4).protect_when("name = '厂长'"),
             text_column("number", "编号", 70).read_only(),
             money_column("pay", "工资").total(),
             computed_column("annual", "全年", "pay * 12").total(),
             text_column("kind", "类型", 110).codes({{"100", "领取工资"}, {"200", "预支工资"}}),
             text_column("shop", "车间", 110).drop_down("dw_shops", "shop").allow_typing(),
             text_column("active", "在职", 60).check_box("Y", "N"),
         }});
}

class Editing : public GridTest {
protected:
    // show has already run as the initialiser of dw, so the grid is open and loaded when the body
    // fills the drop-down list and sets the handler.
    Editing() {
        for (const char* shop : {"一车间", "二车间"})
            dw.get_child("shop").load_row({shop});
        dw.on_item_changed([this](const ItemChange& edit) {
            // The new value is read back from the grid, not from the edit, so the string proves
            // that it was stored before the handler ran.
            events.push_back(edit.column + ' ' + edit.previous.to_string() + '>' +
                             dw.get_item(edit.row, edit.column).to_string() + " at " + cursor());
        });
    }

    // Returns the events and leaves the list empty, so the next check sees only what happened
    // since.
    Texts take_events() { return std::exchange(events, {}); }
    // Dereferences the search result, so the grid must own a line editor, even when it is hidden.
    QLineEdit& editor() const { return *dw.widget().findChild<QLineEdit*>(); }

    // Sends to whichever widget has the focus, as an input method does. The preedit is text still
    // being composed; the commit string is final.
    void compose(const char* preedit, const char* commit) const {
        QInputMethodEvent event(preedit, {});
        event.setCommitString(commit);
        QApplication::sendEvent(QApplication::focusWidget(), &event);
        settle();
    }

    DataWindow& dw = show(staff_table(), {{"王建国", "001", 3000, "100", "一车间", "Y"},
                                          {"厂长", "002", 8000, "100", "办公室", "Y"},
                                          {"李秀英", "003", 2500, "200", "二车间", "N"}});
    Texts events;
};

TEST_F(Editing, TextIsPendingUntilTheCellIsLeftAndThenReportedOnceBeforeTheMove) {
    // Tab and Enter skip the computed annual column and Shift+Tab the read-only number, while the
    // Right arrow does stop on annual.
    const std::vector<std::pair<std::function<void()>, std::string>> ways_out{
        {[&] { window.type("\t"); }, "1 kind"},
        {[&] { window.type("\n"); }, "1 kind"},
        {[&] { window.press(Qt::Key_Backtab, Qt::ShiftModifier); }, "1 name"},
        {[&] { window.press(Qt::Key_Down); }, "2 pay"},
        {[&] { window.press(Qt::Key_Right); }, "1 annual"},
        {[&] { grid.click(3, "name"); }, "3 name"},
        {[&] { dw.scroll_to_row(3); }, "3 pay"},
        {[&] { dw.set_column("shop"); }, "1 shop"},
        {[&] { EXPECT_TRUE(dw.accept_text()); }, "1 pay"},
    };
    for (const auto& [leave, destination] : ways_out) {
        SCOPED_TRACE(destination);
        // Puts the old value back for the next round. Writing from code raises no change event, as
        // the single event expected below shows.
        dw.set_item(1, "pay", 3000);
        grid.click(1, "pay");
        window.type("1,234.565");
        // Clicking the button takes the focus but does not commit: the stored value is still 3000
        // and the editor stays open.
        window.click("cb_1");
        EXPECT_EQ(dw.get_item_decimal(1, "pay"), 3000_dec);
        EXPECT_TRUE(editor().isVisible());

        grid.click(1, "pay");
        leave();
        settle();
        // The text is parsed with its thousands separator and rounded to two places, 1,234.565
        // becoming 1234.57, and the event still names the cell being left.
        EXPECT_EQ(take_events(), Texts{"pay 3000>1234.57 at 1 pay"});
        EXPECT_EQ(cursor(), destination);
        EXPECT_FALSE(editor().isVisible());
    }
    // 1,234.57 + 8,000 + 2,500 = 11,734.57, and 1,234.57 * 12 = 14,814.84.
    EXPECT_EQ(grid.total("pay"), "11,734.57");
    EXPECT_EQ(grid.text(1, "annual"), "14,814.84");
}

TEST_F(Editing, WhatTheHandlerWritesStaysAndItsOwnAcceptFiresNothing) {
    int runs = 0;
    dw.on_item_changed([&] {
        ++runs;
        // By now the edit counts as accepted, so this call succeeds without running the handler
        // again, and the 99 written next outlasts the typed 5.
        EXPECT_TRUE(dw.accept_text());
        dw.set_item(1, "pay", 99);
    });
    grid.fill(1, "pay", "5\n");
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(grid.text(1, "pay"), "99.00");
}

TEST_F(Editing, RetypingTheSameValueOrEscapingIsNoEdit) {
    // Compared as a number, 3000.00 equals the stored 3000, so no event is raised.
    grid.fill(1, "pay", "3000.00\t");
    grid.fill(3, "pay", "7");
    window.press(Qt::Key_Escape);
    window.type(" \t");
    EXPECT_EQ(take_events(), Texts{});
    EXPECT_FALSE(dw.has_changes());

    window.press(Qt::Key_Escape);
    EXPECT_FALSE(window.is_open()) << "With nothing pending, Escape belongs to the dialog.";
}

TEST_F(Editing, EnterRunsItsHandlerFirstAndVisitsEachEditableCellOnce) {
    dw.on_enter_key([&] { events.push_back("enter " + cursor() + ' ' + grid.text(1, "name")); });
    // The Enter handler still reads the old name because it runs before the commit; the change
    // event follows.
    window.type("张三\n");
    EXPECT_EQ(take_events(), (Texts{"enter 1 name 王建国", "name 王建国>张三 at 1 name"}));

    // After "1 active" comes "2 pay": in row 2 the name is protected, as it is 厂长, and the number
    // is read-only.
    for (const char* expected : {"1 kind", "1 shop", "1 active", "2 pay"}) {
        window.type("\n");
        EXPECT_EQ(cursor(), expected);
    }
    grid.click(3, "annual");
    // Three Enters reach kind, shop and active; the last two find no further cell and leave cursor
    // and focus alone.
    window.type("\n\n\n\n\n");
    EXPECT_EQ(cursor(), "3 active");
    EXPECT_EQ(window.focus(), "dw_1") << "A further Enter must never press the next button.";
    window.type("\t");
    EXPECT_EQ(window.focus(), "cb_1");

    grid.fill(1, "pay", "5");
    // Ctrl+Tab leaves the grid from the middle of a row and commits the pending 5, unlike a mouse
    // click on the button.
    window.press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(window.focus(), "cb_1");
    EXPECT_EQ(grid.text(1, "pay"), "5.00");
}

TEST_F(Editing, WhatTheColumnCannotTakeIsRefusedInPlaceWithOneMessage) {
    // The handler accepts by itself before Enter does, so a refused text would be reported twice
    // if the second attempt repeated the message.
    dw.on_enter_key([&] { std::ignore = dw.accept_text(); });
    // The name has five characters against a limit of four, and 借款 matches no entry of the kind
    // list; a blank kind is refused too.
    const std::vector<std::pair<std::string, std::string>> cases{{"pay", "12o"},
                                                                 {"pay", "9999999999999"},
                                                                 {"name", "欧阳娜娜娜"},
                                                                 {"kind", "借款"},
                                                                 {"kind", ""}};
    for (const auto& [column, text] : cases) {
        SCOPED_TRACE(text);
        grid.fill(1, column, text + '\n');
        EXPECT_EQ(take_messages().size(), 1U);
        window.type("\t");
        grid.click(3, "shop");
        EXPECT_FALSE(dw.accept_text());
        // One message each for Tab, the click on another row and accept_text, none of which may
        // get past the refused text.
        EXPECT_EQ(take_messages().size(), 3U);
        EXPECT_EQ(cursor(), "1 " + column);
        // The whole refused text is left selected, so typing again replaces it.
        EXPECT_EQ(editor().selectedText().toStdString(), text);
        window.press(Qt::Key_Escape);
    }
    EXPECT_FALSE(dw.has_changes());
}

TEST_F(Editing, AFailingHandlerIsReportedAndTheCursorStays) {
    dw.on_item_changed([] { throw RuntimeError("公式有误"); });
    grid.fill(1, "pay", "5\n");
    EXPECT_EQ(take_messages(), Texts{"公式有误"});
    EXPECT_EQ(cursor(), "1 pay");
}

TEST_F(Editing, AnInputMethodStartsAnEditWithoutMovingTheFocus) {
    const QWidget* focus = QApplication::focusWidget();
    compose("zhang", "");
    EXPECT_TRUE(editor().isVisible());
    // An empty preedit with an empty commit string is how a composition is called off.
    compose("", "");
    window.press(Qt::Key_Down);
    EXPECT_EQ(take_events(), Texts{}) << "An abandoned composition must not empty the cell.";

    grid.click(3, "name");
    compose("ji", "");
    EXPECT_EQ(QApplication::focusWidget(), focus);
    QInputMethodQueryEvent query(Qt::ImEnabled | Qt::ImCursorRectangle);
    QApplication::sendEvent(&dw.widget(), &query);
    EXPECT_TRUE(query.value(Qt::ImEnabled).toBool());
    // The rectangle is relative to the grid widget and has to be mapped to the table's viewport
    // before cell_at can use it. Cell rows count from 1 and columns from 0, so {3, 0} is the name
    // in row 3.
    const QPoint caret = query.value(Qt::ImCursorRectangle).toRect().center();
    EXPECT_EQ(dw.table().cell_at(dw.table().viewport().mapFrom(&dw.widget(), caret)),
              (CellPosition{3, 0}));
    // The text arrives in two commits that must add up to one edit. The first character takes two
    // UTF-16 units in a QString.
    compose("tian", "𠮷");
    compose("", "田");
    window.type("\t");
    EXPECT_EQ(take_events(), Texts{"name 李秀英>𠮷田 at 3 name"});
}

TEST_F(Editing, F2AndADoubleClickKeepTheTextAndPastingReplacesIt) {
    grid.click(1, "pay");
    window.press(Qt::Key_F2);
    window.press(Qt::Key_Left);
    // F2 opens the plain text 3000 with the caret at its end; one step left and a 9 give 30090.
    // The double click appends in the same way: 2500 and .5 make 2500.5.
    window.type("9\n");
    grid.double_click(3, "pay");
    window.type(".5\n");
    grid.click(3, "pay");
    window.press(Qt::Key_C, Qt::ControlModifier);
    window.press(Qt::Key_Up);
    window.press(Qt::Key_V, Qt::ControlModifier);
    window.type("\n");
    EXPECT_EQ(take_events(), (Texts{"pay 3000>30090 at 1 pay", "pay 2500>2500.5 at 3 pay",
                                    "pay 8000>2500.5 at 2 pay"}));
}

TEST_F(Editing, ReadOnlyProtectedAndComputedCellsTakeNothing) {
    grid.fill(1, "number", "9\t");
    grid.fill(2, "name", "某\t");
    grid.fill(1, "annual", "9\t");
    dw.set_read_only(true);
    grid.fill(1, "pay", "9\n");
    grid.click(1, "active");
    // The driver throws when the list cannot be used, so a read-only grid shows up here as an
    // exception.
    EXPECT_THROW(grid.choose(1, "kind", "预支工资"), std::logic_error);
    EXPECT_FALSE(dw.has_changes());
}

TEST_F(Editing, ListsStoreTheCodeOfWhatIsPickedOrTyped) {
    EXPECT_EQ(grid.choices(1, "shop"), (Texts{"一车间", "二车间"}));
    grid.choose(1, "kind", "预支工资");
    // A unique beginning is enough in the kind list: 领 finds 领取工资 and stores its code 100. The
    // shop column allows free typing, so 二 is kept as typed.
    grid.fill(1, "kind", "领\t");
    window.type("二\t");
    grid.click(3, "shop");
    window.press(Qt::Key_Down, Qt::AltModifier);
    window.press(Qt::Key_Up);
    // With the list open, Enter takes the highlighted entry and the cursor stays on the cell
    // instead of moving on.
    window.type("\n");
    EXPECT_EQ(take_events(), (Texts{"kind 100>200 at 1 kind", "kind 200>100 at 1 kind",
                                    "shop 一车间>二 at 1 shop", "shop 二车间>一车间 at 3 shop"}));
    EXPECT_EQ(cursor(), "3 shop");
}

TEST_F(Editing, AClickOrTheSpaceBarTurnsACheckBox) {
    grid.click(3, "active");
    // The click has already turned N to Y; the x is ignored and the space turns it back.
    window.type("x ");
    EXPECT_EQ(take_events(), (Texts{"active N>Y at 3 active", "active Y>N at 3 active"}));
}

TEST_F(Editing, PendingTextNeverLandsInAnotherRow) {
    // No Tab or Enter follows, so the 1 stays pending. Its row goes from 3 to 4 by the insertion,
    // to 3 by the deletion and to 1 by the descending sort, where the event finds it.
    grid.fill(3, "pay", "1");
    dw.insert_row(1);
    dw.delete_row(2);
    dw.set_sort("number D");
    dw.sort();
    dw.filter("number = '002'");
    EXPECT_EQ(take_events(), Texts{"pay 2500>1 at 1 pay"});

    dw.filter("");
    grid.fill(1, "pay", "2");
    // Deleting the row, and later the reset, drops the pending text; accept_text then succeeds
    // with nothing to store, and the new row does not inherit the 3.
    dw.delete_row(1);
    EXPECT_TRUE(dw.accept_text());
    grid.fill(1, "pay", "3");
    dw.reset();
    dw.insert_row();
    EXPECT_TRUE(dw.accept_text());
    EXPECT_EQ(take_events(), Texts{});
}

TEST_F(Editing, AnEmptyGridIgnoresKeysButRunsItsEnterHandler) {
    dw.reset();
    dw.on_enter_key([&] { events.push_back(cursor()); });
    window.type("1甲 \n");
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_End, Qt::Key_F2, Qt::Key_F4, Qt::Key_Delete})
        window.press(key);
    // Without rows the cursor stands on row 0, and of all these keys only Enter has an effect.
    EXPECT_EQ(take_events(), Texts{"0 name"});
    EXPECT_EQ(dw.row_count(), 0);
}

TEST_F(Editing, ShowsWhereOneCanType) {
    grid.fill(3, "pay", "2680.5");
    window.screenshot("editing");
    const QImage picture = dw.table().viewport().grab().toImage();
    const auto colour_of = [&](CellPosition cell) {
        // Samples a point slightly inside the cell's corner, so that the background is compared
        // and not the border.
        return picture.pixel(dw.table().cell_rect(cell).topLeft() + QPoint(3, 3));
    };
    EXPECT_NE(colour_of({1, 0}), colour_of({2, 0})) << "protected";
    EXPECT_NE(colour_of({1, 0}), colour_of({3, 0})) << "the current row";
}

} // namespace
} // namespace velquist::test
