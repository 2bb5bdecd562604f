#pragma once

#include "runtime/ui/bands/band_painter.h"

#include <QWidget>

namespace velquist {

/// All the bands of a store as one picture, as large as they are.
class BoardWidget final : public QWidget {
public:
    BoardWidget(QWidget& host, const DataStore& store, PointerListeners listeners);

    /// To be called after every change of the store.
    void follow(const StoreChange& change);

    /// Empty if the object does not show.
    QRect object_rect(std::string_view object) const;
    QSize sizeHint() const override;

private:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

    void report(const PointerHandler& listener, const QMouseEvent& event) const;

    const DataStore& store_;
    PointerListeners listeners_;
    BandPainter band_painter_;
};

} // namespace velquist
