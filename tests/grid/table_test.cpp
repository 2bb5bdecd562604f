/*
 * Tests a table much larger than its window: 200 rows and 22 columns, the first two frozen. The
 * fixture opens the grid empty and fills it in its constructor; the tests then move, hide, resize,
 * click, edit or replace the definition, and check cursor, geometry, events and totals. Several
 * expectations depend on the fixture's numbers, so changing row count, column count or the amount
 * formula means working them out again.
 */
#include "runtime/ui/grid/table_widget.h"
#include "tests/grid/grid_test.h"

#include <QHeaderView>
#include <QTableView>
#include <QTest>

namespace velquist::test {
namespace {

class WideTable : public GridTest {
protected:
    static Definition wage_table() {
        Table table{.columns = {text_column("number", "编号", 64).read_only(),
                                text_column("name", "姓名", 84).read_only()},
                    .frozen_columns = 2};
        for (int item = 1; item <= 20; ++item) {
            const std::string suffix = std::to_string(item);
            table.columns.push_back(money_column("gz" + suffix, "项目" + suffix).total());
        }
        return make_table(table);
    }

    WideTable() {
        for (int row = 1; row <= 200; ++row) {
            // Numbers run from 1001 to 1200 and the two names alternate, odd rows being 王建国, so a
            // filter on one name keeps 100 rows.
            std::vector<Value> values{std::to_string(1000 + row), row % 2 ? "王建国" : "李秀英"};
            for (int item = 1; item <= 20; ++item)
                values.emplace_back(Decimal(row * item) * 12.35_dec);
            dw.load_row(values);
        }
        settle();
    }

    DataWindow& dw = show(wage_table());
};

TEST_F(WideTable, TheCursorIsAlwaysInViewAndSoAreTheFrozenColumns) {
    const auto expect_in_view = [&](const std::string& place) {
        EXPECT_EQ(cursor(), place);
        EXPECT_TRUE(grid.in_view(dw.get_row(), dw.get_column_name())) << place;
        EXPECT_TRUE(grid.in_view(dw.get_row(), "name")) << place;
        const QRect edge = dw.table().viewport().rect();
        // Finds the cell at the right edge of the viewport and requires it to end there: a column
        // shown only in part would end further right.
        const CellPosition last = *dw.table().cell_at({edge.right() - 1, 10});
        EXPECT_EQ(dw.table().cell_rect(last).right(), edge.right() - 1) << "No column is cut.";
    };
    // The cursor starts on gz1, the first column that is not read-only, so 19 Tabs reach gz20.
    window.type(std::string(19, '\t'));
    expect_in_view("1 gz20");
    EXPECT_FALSE(grid.in_view(1, "gz1"));
    window.press(Qt::Key_End, Qt::ControlModifier);
    expect_in_view("200 gz20");
    window.screenshot("wide");

    // Appends row 201 and goes there. It has no name, so the filter below removes it and the
    // cursor falls back to row 1 in the same column.
    dw.scroll_to_row(dw.insert_row());
    dw.set_column("gz1");
    expect_in_view("201 gz1");
    dw.filter("name = '李秀英'");
    expect_in_view("1 gz1");
}

TEST_F(WideTable, AHiddenColumnTakesItsHeadingAndItsTabStopWithIt) {
    dw.set_column("gz3");
    ASSERT_EQ(dw.modify("gz2.visible=0 gz3_t.text='一个比这一列宽得多的项目名称'"), "");
    EXPECT_EQ(cursor(), "1 gz3");
    window.press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(cursor(), "1 gz1");

    const QTableView& view = *dw.widget().findChild<QTableView*>();
    // Section 3 is gz3 now: number, name and gz1 take 0 to 2, and the hidden gz2 has no section,
    // leaving 21 of 22.
    const QString heading = view.model()->headerData(3, Qt::Horizontal).toString();
    EXPECT_EQ(view.horizontalHeader()->count(), 21);
    EXPECT_EQ(heading.toStdString(), "一个比这一列宽得多的项目名称");
    EXPECT_GT(view.columnWidth(3), view.fontMetrics().horizontalAdvance(heading));
}

TEST_F(WideTable, AColumnKeepsTheWidthToWhichItIsDragged) {
    const QHeaderView& header = *dw.widget().findChild<QTableView*>()->horizontalHeader();
    const QPoint edge(header.sectionSize(0) - 1, 10);
    QTest::mousePress(header.viewport(), Qt::LeftButton, {}, edge);
    QTest::mouseMove(header.viewport(), edge + QPoint(50, 0));
    QTest::mouseRelease(header.viewport(), Qt::LeftButton, {}, edge + QPoint(50, 0));
    // The edit makes the table refresh after the drag, which must not reset the width. For a
    // column 100 wide the grip is at 99, and a drag of 50 gives 99 + 51 = 150.
    grid.fill(1, "gz1", "5\n");
    EXPECT_EQ(header.sectionSize(0), edge.x() + 51);
}

TEST_F(WideTable, ClicksMakeTheRowCurrentBeforeTheyAreReported) {
    Texts events;
    const auto record = [&](std::string what) {
        // what is captured by value because the returned handler outlives the call to record,
        // whereas events lives until the test ends.
        return [&events, this, what](const PointerTarget& target) {
            EXPECT_EQ(target.row, dw.get_clicked_row());
            events.push_back(what + ' ' + std::to_string(target.row) + ' ' + target.object);
        };
    };
    dw.set_read_only(true);
    dw.filter("number <= '1003'");
    dw.on_clicked(record("click"));
    dw.on_double_clicked(record("double"));
    dw.on_row_focus_changed([&] { events.push_back("row " + std::to_string(dw.get_row())); });

    grid.double_click(3, "name");
    grid.click_below_rows();
    // Three rows pass the filter and row 3 is current. Deleting row 1 merely renumbers it to 2,
    // without an event; deleting row 2 removes the current row itself, which reports "row 1".
    dw.delete_row(1);
    dw.delete_row(2);
    EXPECT_EQ(events, (Texts{"row 3", "click 3 name", "double 3 name", "click 0 ", "row 1"}));
}

TEST_F(WideTable, ALoopOfChangesRepaintsOnce) {
    struct PaintCounter : QObject {
        bool eventFilter(QObject*, QEvent* event) override {
            paints += event->type() == QEvent::Paint ? 1 : 0;
            // Returning false lets the event go on to the viewport, so counting does not suppress
            // the painting.
            return false;
        }
        int paints = 0;
    } counter;
    dw.table().viewport().installEventFilter(&counter);
    for (int count = 0; count < 500; ++count) {
        const int row = dw.insert_row();
        dw.scroll_to_row(row);
        dw.set_item(row, "gz1", 0.01_dec);
    }
    settle();
    EXPECT_EQ(counter.paints, 1);
    EXPECT_TRUE(grid.in_view(700, "gz1"));
    // 12.35 times the sum of 1 to 200, which is 20,100, gives 248,235.00, and 500 new rows of 0.01
    // add 5.00.
    EXPECT_EQ(grid.total("gz1"), "248,240.00");
}

TEST_F(WideTable, AnotherDefinitionStartsAfreshEvenInTheMiddleOfAnEdit) {
    // Leaves the 5 pending in a cell that the new definition, with one row and two columns, no
    // longer has.
    grid.fill(150, "gz20", "5");
    dw.set_definition(make_table(
        {.columns = {money_column("pay", "工资"), computed_column("share", "份额", "1 / pay")}}));
    dw.load_row({0});
    // Forces a paint with the new definition, so leftovers of the old cursor or editor would show
    // up here.
    dw.widget().grab();
    EXPECT_TRUE(dw.accept_text());
    EXPECT_EQ(cursor(), "1 pay");
    // 1 / 0 appears as an error text in its own cell and does not stop the row from being shown.
    EXPECT_EQ(grid.rows(), Texts{"0.00|计算出错"});
}

} // namespace
} // namespace velquist::test
