/*
 * Turns row numbers and names into points on the table or the board and sends mouse events there.
 * Cell clicks go through reach_cell(), which checks that the control can be used, scrolls the cell
 * into view and gives a point in it; position_of() does the lookup among the visible columns. Keys
 * go through the window driver to whatever has the focus, so a click has to come before typing.
 * Reading takes the formatted text from the grid and needs neither focus nor scrolling.
 */
#include "tests/support/gui/grid_driver.h"

#include "runtime/core/text.h"
#include "runtime/ui/bands/board_widget.h"
#include "runtime/ui/grid/table_widget.h"
#include "runtime/ui/qt_text.h"

#include <QApplication>
#include <QListView>
#include <QTest>

namespace velquist::test {
namespace {

void click_at(QWidget& widget, QPoint point) {
    QTest::mouseClick(&widget, Qt::LeftButton, {}, point);
    settle();
}

QListView& open_list() {
    // A dropped-down list is the active popup, so a click that opened nothing is noticed here.
    if (auto* list = qobject_cast<QListView*>(QApplication::activePopupWidget()))
        return *list;
    throw std::logic_error("no list dropped down");
}

std::vector<std::string> entries_of(const QListView& list) {
    std::vector<std::string> entries;
    for (int row = 0; row < list.model()->rowCount(); ++row)
        entries.push_back(list.model()->index(row, 0).data().toString().toStdString());
    return entries;
}

} // namespace

void GridDriver::click(int row, std::string_view column) const {
    click_at(grid().table().viewport(), reach_cell(row, column));
}

void GridDriver::double_click(int row, std::string_view column) const {
    const QPoint point = reach_cell(row, column);
    QWidget& viewport = grid().table().viewport();
    click_at(viewport, point);
    // For a widget, this sends only the second half of a double click.
    QTest::mouseDClick(&viewport, Qt::LeftButton, {}, point);
    settle();
}

void GridDriver::click_below_rows() const {
    window_.reach(control_);
    settle();
    QWidget& viewport = grid().table().viewport();
    // The spot is 10 pixels in from the left edge and 2 above the bottom one. It serves only if
    // the rows end above it, which is checked before the click.
    const QPoint point = viewport.rect().bottomLeft() + QPoint(10, -2);
    if (grid().table().cell_at(point))
        throw std::logic_error("the rows fill the table");
    click_at(viewport, point);
}

void GridDriver::fill(int row, std::string_view column, std::string_view text) const {
    // The click brings the focus to the cell. Select all and delete then clear it, so that the new
    // text does not join the old.
    click(row, column);
    window_.press(Qt::Key_A, Qt::ControlModifier);
    window_.press(Qt::Key_Delete);
    window_.type(text);
}

void GridDriver::choose(int row, std::string_view column, std::string_view entry) const {
    click_at(grid().table().viewport(), reach_cell(row, column, true));
    QListView& list = open_list();
    const std::vector<std::string> entries = entries_of(list);
    const auto found = std::ranges::find(entries, entry);
    if (found == entries.end())
        throw std::logic_error("the list does not offer " + std::string(entry));
    const QModelIndex index = list.model()->index(static_cast<int>(found - entries.begin()), 0);
    // visualRect() depends on the scroll position, so the entry is brought into view before its
    // place is asked for.
    list.scrollTo(index);
    click_at(*list.viewport(), list.visualRect(index).center());
}

std::vector<std::string> GridDriver::choices(int row, std::string_view column) const {
    click_at(grid().table().viewport(), reach_cell(row, column, true));
    // The entries are copied while the list is open. Escape then goes to the popup, which the
    // window driver prefers as the target of keys.
    std::vector<std::string> entries = entries_of(open_list());
    window_.press(Qt::Key_Escape);
    return entries;
}

std::vector<std::string> GridDriver::headings() const {
    std::vector<std::string> texts;
    for (const GridColumn& column : shown_columns())
        texts.push_back(column.heading ? column.heading->text.value : "");
    return texts;
}

std::string GridDriver::text(int row, std::string_view column) const {
    return grid().table().cell_text(position_of(row, column)).toStdString();
}

std::vector<std::string> GridDriver::rows() const {
    std::vector<std::string> lines;
    for (int row = 1; row <= grid().row_count(); ++row) {
        std::vector<std::string> cells;
        for (const GridColumn& column : shown_columns())
            cells.push_back(text(row, column.cell->name));
        lines.push_back(join(cells, "|"));
    }
    return lines;
}

std::string GridDriver::total(std::string_view column) const {
    for (const GridColumn& shown : shown_columns()) {
        // A visible column without a total is passed over and ends in the throw below, like an
        // unknown or hidden one.
        if (shown.cell->name == column && shown.total)
            return grid().display_text(*shown.total, grid().row_count());
    }
    throw std::logic_error("no total shows for " + std::string(column));
}

bool GridDriver::in_view(int row, std::string_view column) const {
    settle();
    const QRect box = grid().table().cell_rect(position_of(row, column));
    // A cell that is partly cut off does not count, since the viewport must contain its whole box.
    return !box.isEmpty() && grid().table().viewport().rect().contains(box);
}

void GridDriver::point_at(std::string_view object) const {
    // The move is sent straight to the board, so even (-1, -1), just outside its top left corner,
    // arrives there.
    const QPointF point = object.empty() ? QPoint(-1, -1) : reach_object(object);
    QMouseEvent move(QEvent::MouseMove, point, grid().board().mapToGlobal(point), {}, {}, {});
    QApplication::sendEvent(&grid().board(), &move);
    settle();
}

void GridDriver::click_object(std::string_view object) const {
    click_at(grid().board(), reach_object(object));
}

std::vector<GridColumn> GridDriver::shown_columns() const {
    std::vector<GridColumn> columns = grid_columns(grid().definition());
    // Without the hidden columns, indexes count visible ones only: if the second of three is
    // hidden, the third has index 1.
    std::erase_if(columns, [](const GridColumn& column) { return !column.cell->visible.value; });
    return columns;
}

CellPosition GridDriver::position_of(int row, std::string_view column) const {
    const std::vector<GridColumn> columns = shown_columns();
    const auto found = std::ranges::find_if(columns, [column](const GridColumn& shown) {
        // An empty name matches at once and so takes the leftmost visible column.
        return column.empty() || shown.cell->name == column;
    });
    if (found == columns.end() || row < 1 || row > grid().row_count())
        throw std::logic_error("no cell " + std::string(column) + " in row " + std::to_string(row));
    // The row keeps counting from 1 while the column counts from 0: the leftmost cell of row 2 is
    // {2, 0}.
    return {row, static_cast<int>(found - columns.begin())};
}

QPoint GridDriver::reach_cell(int row, std::string_view column, bool at_arrow) const {
    window_.reach(control_);
    settle();
    const CellPosition cell = position_of(row, column);
    // Revealing the cell may scroll the table, so its rectangle is read only afterwards.
    grid().table().reveal(cell);
    const QRect box = grid().table().cell_rect(cell);
    return at_arrow ? arrow_zone(box).center() : box.center();
}

QPoint GridDriver::reach_object(std::string_view object) const {
    window_.reach(control_);
    const QRect box = grid().board().object_rect(object);
    // An empty rectangle has no point to click and is taken as an object that does not show.
    if (box.isEmpty())
        throw std::logic_error("the board does not show " + std::string(object));
    return box.center();
}

} // namespace velquist::test
