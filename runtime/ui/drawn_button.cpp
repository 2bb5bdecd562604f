/*
 * Connects a button that draws itself to Qt. A QPushButton subclass receives the events and passes
 * them to the virtual methods of `DrawnButton`, through `dispatch` except for painting and size
 * requests. It also records which keys are down, which the button can ask for while it handles an
 * event. A click is the button's own decision: it calls `post_clicked`, and the handler runs from
 * the event loop later.
 */
#include "runtime/ui/drawn_button.h"

#include "runtime/ui/qt_text.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

#include <cmath>

namespace velquist {
namespace {

int key_code(const QKeyEvent& event) {
    // The main Enter key and the one on the keypad have different codes in Qt; here they count as
    // one key. Keys not named here keep Qt's code.
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return key_codes::enter;
    case Qt::Key_Space:
        return key_codes::space;
    default:
        return event.key();
    }
}

PixelPoint pixel_point(const QPointF& point) {
    // Rounds down because a cast rounds towards zero: a pointer at -0.5 would become 0 and seem to
    // be inside the button, where it is now -1.
    return {static_cast<int>(std::floor(point.x())), static_cast<int>(std::floor(point.y()))};
}

} // namespace

/// Hands every event to the button, so that Qt's own button behaviour never runs.
class DrawnButton::ButtonWidget final : public QPushButton {
public:
    ButtonWidget() {
        // Without tracking, Qt reports moves only while a mouse button is held, and the button
        // could not follow a hovering pointer.
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    // Null until the body of the `DrawnButton` constructor sets it. The event methods use it
    // without a check, so no event may arrive before that.
    DrawnButton* button = nullptr;

private:
    QSize sizeHint() const override {
        const PixelSize size = button->natural_size();
        return {size.width, size.height};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

    void paintEvent(QPaintEvent*) override {
        Canvas canvas(*this);
        button->paint(canvas);
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            dispatch([this] { button->left_button_down(); });
    }
    void mouseMoveEvent(QMouseEvent* event) override { follow_pointer(*event); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            dispatch([this] { button->left_button_up(); });
    }
    // Qt sends the second press of a quick pair as a double click; treated as a press, it keeps
    // fast clicking from losing presses.
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void enterEvent(QEnterEvent* event) override { follow_pointer(*event); }
    void leaveEvent(QEvent*) override {
        dispatch([this] { button->pointer_moved({-1, -1}, false); });
    }

    void keyPressEvent(QKeyEvent* event) override {
        const int key = key_code(*event);
        // Recorded before `key_down` runs, so `key_held` is already true there. Repeats change
        // nothing, as the set holds each key once.
        button->held_keys_.insert(key);
        bool used = false;
        // `dispatch` returns only after the handler, so the reference to the local is valid. If
        // `key_down` throws, `used` stays false and the key goes on to the window.
        dispatch([this, key, &used] { used = button->key_down(key); });
        // What the button leaves, such as Escape, goes on to the window.
        event->setAccepted(used);
    }
    void keyReleaseEvent(QKeyEvent* event) override {
        // A key held down can produce repeated releases as well as presses. Skipping them keeps it
        // in `held_keys_` until it is really let go.
        if (event->isAutoRepeat())
            return;
        const int key = key_code(*event);
        button->held_keys_.erase(key);
        dispatch([this, key] { button->key_up(key); });
    }

    void focusInEvent(QFocusEvent*) override {
        dispatch([this] { button->look_changed(); });
    }
    void focusOutEvent(QFocusEvent*) override {
        // The release of a key still down goes to the widget that has the focus by then, so the
        // key would stay recorded as held.
        button->held_keys_.clear();
        dispatch([this] { button->look_changed(); });
    }
    void changeEvent(QEvent* event) override {
        QPushButton::changeEvent(event);
        if (event->type() == QEvent::EnabledChange)
            dispatch([this] { button->look_changed(); });
    }
    void resizeEvent(QResizeEvent*) override {
        dispatch([this] { button->resized(); });
    }

    /// Entering is a move as well: the pointer may come in with the button held.
    void follow_pointer(const QSinglePointEvent& event) {
        const PixelPoint at = pixel_point(event.position());
        const bool held = event.buttons().testFlag(Qt::LeftButton);
        dispatch([this, at, held] { button->pointer_moved(at, held); });
    }
};

DrawnButton::DrawnButton(Window* window, std::string_view name, std::string_view caption)
    : Control(window, name, std::make_unique<ButtonWidget>()) {
    auto& widget = widget_as<ButtonWidget>();
    widget.button = this;
    widget.setText(to_qt(caption));
}

std::string DrawnButton::text() const {
    return widget_as<QPushButton>().text().toStdString();
}

void DrawnButton::set_text(std::string_view text) {
    widget_as<QPushButton>().setText(to_qt(text));
    natural_size_changed();
    repaint();
}

bool DrawnButton::is_default() const {
    return widget_as<QPushButton>().isDefault();
}

void DrawnButton::set_default(bool is_default) {
    widget_as<QPushButton>().setDefault(is_default);
    repaint();
}

PixelRect DrawnButton::client_rect() const {
    return {0, 0, widget().width(), widget().height()};
}

bool DrawnButton::has_focus() const {
    return widget().hasFocus();
}

int DrawnButton::text_width(std::string_view text) const {
    return widget().fontMetrics().horizontalAdvance(to_qt(text));
}

void DrawnButton::repaint() {
    if (widget().isVisible())
        widget().repaint();
}

void DrawnButton::natural_size_changed() {
    widget().updateGeometry();
}

void DrawnButton::set_redraw(bool redraw) {
    widget().setUpdatesEnabled(redraw);
    // Turning updates on only schedules a paint, while `repaint` draws before this returns.
    if (redraw)
        repaint();
}

void DrawnButton::post_clicked() {
    post_event([this] {
        // The handler is looked up when the event runs, so one set in the meantime is used.
        if (clicked_)
            clicked_();
    });
}

} // namespace velquist
