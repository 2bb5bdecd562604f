#pragma once

#include "runtime/ui/grid/cell_cursor.h"

#include <QAbstractItemDelegate>

namespace velquist {

/// The room that a cell leaves on each side of its text.
inline constexpr int cell_padding = 7;

/// The part of a drop-down cell that opens its list.
QRect arrow_zone(const QRect& cell);

/// Draws a table's cells straight from the store. `host` is the widget that holds the focus.
class CellPainter final : public QAbstractItemDelegate {
public:
    CellPainter(const QWidget& host, const DataStore& store, const CellCursor& cursor);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {}; }

    void paint_total(QPainter& painter, const QRect& box, int column) const;
    /// The width in which the column's heading and total show in full.
    int needed_width(int column) const;
    /// Empty for a cell that has gone.
    QString text_of(CellPosition cell) const;

private:
    bool exists(CellPosition cell) const;
    QColor background_of(CellPosition cell, bool editable) const;
    void paint_content(QPainter& painter, const QRect& box, CellPosition cell) const;
    void paint_object(QPainter& painter, const QRect& box, const LayoutObject& object,
                      int row) const;

    const QWidget& host_;
    const DataStore& store_;
    const CellCursor& cursor_;
};

} // namespace velquist
