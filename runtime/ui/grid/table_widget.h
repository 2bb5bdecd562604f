#pragma once

#include "runtime/ui/grid/cell_painter.h"

#include <QFrame>
#include <QTimer>

#include <functional>

class QScrollBar;
class QTableView;

namespace velquist {

class TableModel;
class TotalsRow;

/// Shows the headings, rows and totals of a store. It only shows; `TableInput` does the editing.
///
/// Sideways it scrolls by whole columns, which slip away behind the frozen ones. It catches up with
/// the store once the running handler is over, at a cost that does not depend on the rows.
class TableWidget final : public QFrame {
public:
    TableWidget(QWidget& host, const DataStore& store, const CellCursor& cursor);
    ~TableWidget() override;

    /// To be called after every change of the store.
    void follow(const StoreChange& change);
    void reveal_cursor();
    /// Catches up now.
    void refresh();
    /// Runs whenever the cells may have moved.
    void on_arranged(std::function<void()> listener) { arranged_ = std::move(listener); }

    /// Where the cells are drawn; positions below are relative to it.
    QWidget& viewport() const;
    /// Empty for a column that is scrolled out of view.
    QRect cell_rect(CellPosition cell) const;
    std::optional<CellPosition> cell_at(QPoint point) const;
    QString cell_text(CellPosition cell) const { return painter_.text_of(cell); }
    int rows_per_page() const;

    void reveal(CellPosition cell);
    void scroll_columns(int steps);

    QSize sizeHint() const override { return {480, 200}; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    void refresh_later();
    int frozen_count() const;
    /// The least scrolling at which `column` shows in full.
    int scroll_needed_for(int column) const;
    void measure_columns();
    /// 0 for a column that is scrolled away.
    std::vector<int> widths_on_screen() const;
    void arrange_columns();
    void keep_dragged_width(int column, int width);

    const DataStore& store_;
    const CellCursor& cursor_;
    CellPainter painter_;
    TableModel* model_;
    QTableView* view_;
    TotalsRow* totals_;
    QScrollBar* column_bar_;
    QTimer refresh_timer_;
    std::function<void()> arranged_;

    std::vector<int> widths_; ///< before any spare room is shared out
    CellPosition shown_cursor_;
    bool cells_changed_ = false;
    bool layout_changed_ = false;
    bool cursor_moved_ = false;
    bool arranging_ = false;
    bool sized_by_hand_ = false;
};

} // namespace velquist
