/*
 * Ties each widget to its window, which is told when the control is made and when it goes.
 */
#include "runtime/ui/control.h"

#include "runtime/ui/qt_text.h"
#include "runtime/ui/window.h"

#include <QWidget>

namespace velquist {

Control::Control(Window* window, std::string_view name, std::unique_ptr<QWidget> widget)
    : window_(*window), name_(name), widget_(std::move(widget)) {
    widget_->setObjectName(to_qt(name));
    window_.adopt(*this);
}

// The body runs before the members are destroyed, so the widget still exists during `release`.
Control::~Control() {
    window_.release(*this);
}

void Control::set_visible(bool visible) {
    visible_ = visible;
    widget_->setVisible(visible);
}

bool Control::enabled() const {
    return widget_->isEnabled();
}

void Control::set_enabled(bool enabled) {
    widget_->setEnabled(enabled);
}

void Control::set_focus() {
    widget_->setFocus();
}

void Control::post_event(Handler handler) {
    // The widget is the context object: Qt drops the queued call if it is destroyed first.
    QMetaObject::invokeMethod(
        widget_.get(), [handler = std::move(handler)] { dispatch(handler); }, Qt::QueuedConnection);
}

void Control::enter_pressed() {
    window_.focus_next();
}

} // namespace velquist
