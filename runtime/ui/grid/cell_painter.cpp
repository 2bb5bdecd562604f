#include "runtime/ui/grid/cell_painter.h"

#include "runtime/ui/bands/object_look.h"
#include "runtime/ui/qt_text.h"
#include "runtime/ui/theme.h"

#include <QPainter>
#include <QWidget>

namespace velquist {
namespace {

constexpr QColor locked_cell(0xf6, 0xf7, 0xfa);
constexpr QColor locked_current_cell(0xd9, 0xe5, 0xf8);

/// Painting must not raise a message box, so a failure shows in the cell itself.
ObjectLook look_or_failure(const DataStore& store, const LayoutObject& object, int row,
                           const QFont& font) {
    try {
        ObjectLook look = look_of(store, object, row, font);
        if (look.ink == Qt::black)
            look.ink = theme::ink;
        return look;
    } catch (const RuntimeError&) {
        return {
            .text = "计算出错", .font = font, .ink = theme::danger, .alignment = Qt::AlignHCenter};
    }
}

/// `points` are relative to the middle of `box`.
void draw_mark(QPainter& painter, const QRect& box, QPolygonF points, const QColor& colour) {
    points.translate(QRectF(box).center());
    painter.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(points);
}

void draw_check_box(QPainter& painter, const QRect& cell, bool ticked, bool editable) {
    const QColor colour = editable ? theme::accent : theme::faint_ink.lighter(140);
    QRectF box(0, 0, 15, 15);
    box.moveCenter(QRectF(cell).center());
    painter.setPen(ticked ? colour : theme::faint_ink.lighter(140));
    painter.setBrush(ticked ? colour : theme::paper);
    painter.drawRoundedRect(box, 3, 3);
    if (ticked)
        draw_mark(painter, cell, {{QPointF(-4, 0), QPointF(-1, 3), QPointF(4, -3)}}, theme::paper);
}

} // namespace

QRect arrow_zone(const QRect& cell) {
    constexpr int width = 22;
    return cell.adjusted(cell.width() - width, 0, 0, 0);
}

CellPainter::CellPainter(const QWidget& host, const DataStore& store, const CellCursor& cursor)
    : host_(host), store_(store), cursor_(cursor) {}

/// The view may be asked to paint before it has caught up with the store.
bool CellPainter::exists(CellPosition cell) const {
    return cell.row <= store_.row_count() && cell.column < std::ssize(cursor_.columns());
}

void CellPainter::paint(QPainter* painter, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const {
    const CellPosition cell{index.row() + 1, index.column()};
    if (!exists(cell))
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    paint_content(*painter, option.rect, cell);
    if (cell == cursor_.position() && cursor_.takes_input() && host_.hasFocus()) {
        painter->setPen(QPen(theme::accent, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
    }
    painter->restore();
}

QColor CellPainter::background_of(CellPosition cell, bool editable) const {
    const bool locked = cursor_.takes_input() && !editable;
    if (cell.row == cursor_.position().row)
        return locked ? locked_current_cell : theme::pale_accent;
    return locked ? locked_cell : theme::paper;
}

void CellPainter::paint_content(QPainter& painter, const QRect& box, CellPosition cell) const {
    const bool editable = cursor_.is_editable(cell);
    const LayoutObject& object = *cursor_.columns()[cell.column].cell;
    painter.fillRect(box, background_of(cell, editable));

    if (cursor_.is_check_box(cell.column)) {
        draw_check_box(painter, box, cursor_.is_ticked(cell), editable);
    } else if (editable && cursor_.has_list(cell.column)) {
        const QRect arrow = arrow_zone(box);
        paint_object(painter, box.adjusted(0, 0, cell_padding - arrow.width(), 0), object,
                     cell.row);
        const bool stands_out = cell.row == cursor_.position().row;
        draw_mark(painter, arrow, {{QPointF(-4, -2), QPointF(0, 2), QPointF(4, -2)}},
                  stands_out ? theme::accent : theme::line.darker(110));
    } else {
        paint_object(painter, box, object, cell.row);
    }
}

void CellPainter::paint_object(QPainter& painter, const QRect& box, const LayoutObject& object,
                               int row) const {
    ObjectLook look = look_or_failure(store_, object, row, host_.font());
    if (look.background.isValid())
        painter.fillRect(box, look.background);
    const QRect room = box.adjusted(cell_padding, 0, -cell_padding, 0);
    // Words may be cut short, since the tool tip has the rest; figures never are.
    if (look.alignment == Qt::AlignLeft)
        look.text = QFontMetrics(look.font).elidedText(look.text, Qt::ElideRight, room.width() - 1);
    draw_fitted(painter, room, look);
}

void CellPainter::paint_total(QPainter& painter, const QRect& box, int column) const {
    if (const LayoutObject* total = cursor_.columns()[column].total)
        paint_object(painter, box, *total, store_.row_count());
}

int CellPainter::needed_width(int column) const {
    const GridColumn& parts = cursor_.columns()[column];
    int width = 0;
    for (const LayoutObject* object : {parts.heading, parts.total}) {
        if (!object)
            continue;
        const ObjectLook look = look_or_failure(store_, *object, store_.row_count(), host_.font());
        width = std::max(width, QFontMetrics(look.font).horizontalAdvance(look.text));
    }
    return width + 2 * cell_padding + 2;
}

QString CellPainter::text_of(CellPosition cell) const {
    if (!exists(cell))
        return {};
    return look_or_failure(store_, *cursor_.columns()[cell.column].cell, cell.row, {}).text;
}

} // namespace velquist
