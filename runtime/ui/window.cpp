#include "runtime/ui/window.h"

#include "runtime/ui/control.h"
#include "runtime/ui/qt_text.h"
#include "runtime/ui/window_registry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

namespace velquist {
namespace {

constexpr QMargins window_margins(16, 14, 16, 14);
/// What a window manager adds around a window, generously.
constexpr QSize decoration(8, 40);

Qt::WindowFlags flags_of(WindowKind kind) {
    switch (kind) {
    case WindowKind::Dialog:
    case WindowKind::Modal:
        return Qt::Dialog;
    case WindowKind::Notice:
        return Qt::SplashScreen | Qt::WindowStaysOnTopHint;
    case WindowKind::Main:
    case WindowKind::Sheet:
        break;
    }
    return Qt::Window;
}

/// A window can be painted only after the display server has mapped it, which takes a moment.
void paint_now(QWidget& widget) {
    constexpr int patience_ms = 300;
    QElapsedTimer waited;
    waited.start();
    while (!widget.windowHandle()->isExposed() && !waited.hasExpired(patience_ms)) {
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(1);
    }
    widget.repaint();
}

} // namespace

class WindowWidget final : public QWidget {
public:
    explicit WindowWidget(Window& window)
        : QWidget(nullptr, flags_of(window.kind())), window_(window) {
        backstage.hide();
    }

    using QWidget::focusNextChild;

    /// The parent of the controls that no layout has placed.
    QWidget backstage{this};
    QTimer timer;

private:
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        dispatch([this] { window_.close_window(); });
    }

    void keyPressEvent(QKeyEvent* event) override {
        const bool is_enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        Control* control = focused_control();
        if (is_enter && control != nullptr)
            dispatch([control] { control->enter_pressed(); });
        else if (event->key() == Qt::Key_Escape && windowType() == Qt::Dialog)
            dispatch([this] { window_.close_window(); });
        else
            QWidget::keyPressEvent(event);
    }

    Control* focused_control() const {
        for (const QWidget* widget = focusWidget(); widget; widget = widget->parentWidget())
            for (Control* control : window_.controls())
                if (&control->widget() == widget)
                    return control;
        return nullptr;
    }

    Window& window_;
};

Window::Window(WindowStyle style)
    : style_(std::move(style)), widget_(std::make_unique<WindowWidget>(*this)) {
    set_title(style_.title);
    if (kind() == WindowKind::Modal)
        widget_->setWindowModality(Qt::ApplicationModal);
    QObject::connect(&widget_->timer, &QTimer::timeout,
                     [this] { dispatch([this] { timer_event(); }); });
}

Window::~Window() = default;

QWidget& Window::widget() const {
    return *widget_;
}

std::string Window::title() const {
    return widget_->windowTitle().toStdString();
}

void Window::set_title(std::string_view title) {
    widget_->setWindowTitle(to_qt(title));
}

Control* Window::find_control(std::string_view name) const {
    const auto found = std::ranges::find(controls_, name, &Control::name);
    return found == controls_.end() ? nullptr : *found;
}

void Window::focus_next() {
    widget_->focusNextChild();
}

PixelPoint Window::position() const {
    const QPoint point = widget_->pos() - widget_->screen()->geometry().topLeft();
    return {point.x(), point.y()};
}

void Window::move(PixelPoint position) {
    widget_->move(widget_->screen()->geometry().topLeft() + QPoint(position.x, position.y));
}

PixelSize Window::size() const {
    return {widget_->frameSize().width(), widget_->frameSize().height()};
}

PixelSize Window::screen_size() const {
    return {widget_->screen()->size().width(), widget_->screen()->size().height()};
}

bool Window::close_window() {
    if (state_ != State::Open)
        return state_ == State::Closed;
    state_ = State::Closing;
    bool agreed = false;
    const auto conclude = [&] {
        if (agreed)
            discard();
        else
            state_ = State::Open;
    };
    try {
        agreed = close_query_event();
        if (agreed)
            close_event();
    } catch (...) {
        conclude();
        throw;
    }
    conclude();
    return agreed;
}

void Window::set_layout(const Layout& layout) {
    QBoxLayout& box = layout.fill(*widget_);
    const bool is_frameless = kind() == WindowKind::Sheet || kind() == WindowKind::Notice;
    box.setContentsMargins(is_frameless ? QMargins() : window_margins);
    if (style_.size != PixelSize()) {
        const QSize room = widget_->screen()->availableSize() - decoration;
        widget_->resize(QSize(style_.size.width, style_.size.height).boundedTo(room));
    } else if (kind() != WindowKind::Sheet) {
        box.setSizeConstraint(QLayout::SetFixedSize);
    }
    // The size must be final before `open_event`, which may centre the window.
    widget_->ensurePolished();
    box.activate();
}

void Window::keep_on_top() {
    widget_->setWindowFlag(Qt::WindowStaysOnTopHint);
}

void Window::start_timer(std::chrono::milliseconds interval) {
    widget_->timer.start(interval);
}

void Window::adopt(Control& control) {
    controls_.push_back(&control);
    control.widget().setParent(&widget_->backstage);
}

void Window::release(Control& control) {
    std::erase(controls_, &control);
    // A group box must not take with it the widgets that other controls own.
    for (const Control* other : controls_)
        if (control.widget().isAncestorOf(&other->widget()))
            other->widget().setParent(&widget_->backstage);
}

void Window::show() {
    widget_->setObjectName(to_qt(class_name_));
    if (kind() == WindowKind::Sheet)
        return;
    raise();
    if (kind() == WindowKind::Notice)
        paint_now(*widget_);
}

void Window::raise() {
    widget_->setWindowState(widget_->windowState() & ~Qt::WindowMinimized);
    widget_->show();
    widget_->raise();
    if (kind() != WindowKind::Notice)
        widget_->activateWindow();
}

void Window::discard() {
    state_ = State::Closed;
    widget_->timer.stop();
    widget_->hide();
    if (kind() == WindowKind::Sheet)
        widget_->setParent(nullptr);
    WindowRegistry::instance().retire(*this);
}

} // namespace velquist
