/*
 * Shows a store as a single page in a widget and passes pointer events on as targets within it. No
 * layout is kept: painting, measuring and hit testing each call `single_page` afresh, so they
 * follow the store's present rows. The owner has to call `follow` after a change, which brings on
 * the repaint.
 */
#include "runtime/ui/bands/board_widget.h"

#include "runtime/ui/dispatch.h"
#include "runtime/ui/qt_text.h"
#include "runtime/ui/theme.h"

#include <QMouseEvent>
#include <QPainter>

namespace velquist {

BoardWidget::BoardWidget(QWidget& host, const DataStore& store, PointerListeners listeners)
    : QWidget(&host), store_(store), listeners_(std::move(listeners)), band_painter_(store) {
    // Without this, Qt reports moves only while a button is held down.
    setMouseTracking(true);
}

void BoardWidget::follow(const StoreChange& change) {
    // The host's layout measures the board again when it next needs to, not for every row.
    if (change.kind != StoreChange::Kind::Cell)
        updateGeometry();
    update();
}

QRect BoardWidget::object_rect(std::string_view object) const {
    return band_painter_.find_box(single_page(store_), object).toRect();
}

QSize BoardWidget::sizeHint() const {
    const UnitSize unit = unit_size(store_.definition().units);
    // The footer is placed last, so its lower edge is the height of the whole board. Rounding up
    // keeps a broken pixel: 25.25 becomes 26.
    const PlacedBand last = single_page(store_).back();
    return {qCeil(content_width(store_.definition()) * unit.width),
            qCeil((last.top + last.height) * unit.height)};
}

void BoardWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    try {
        band_painter_.paint(painter, single_page(store_));
    } catch (const RuntimeError& error) {
        // A message box would bring on another repaint, and with it another box.
        painter.setPen(theme::danger);
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, to_qt(error.what()));
    }
}

void BoardWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        report(listeners_.clicked, *event);
}

void BoardWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends an ordinary press first, so `clicked` has already been reported once by now.
    if (event->button() == Qt::LeftButton)
        report(listeners_.double_clicked, *event);
}

void BoardWidget::mouseMoveEvent(QMouseEvent* event) {
    report(listeners_.moved, *event);
}

void BoardWidget::leaveEvent(QEvent*) {
    // An empty target tells the listener that the pointer is over nothing any more.
    dispatch([this] { listeners_.moved({}); });
}

void BoardWidget::report(const PointerHandler& listener, const QMouseEvent& event) const {
    dispatch([&] { listener(band_painter_.target_at(single_page(store_), event.position())); });
}

} // namespace velquist
