#pragma once

#include "runtime/ui/dispatch.h"

#include <memory>
#include <string>
#include <string_view>

class QWidget;

namespace velquist {

class Window;

/// The base of all controls. A control is a member of its window and owns one widget, which is on
/// the screen only if the window's layout mentions the control:
///
///     SingleLineEdit sle_1{this, "sle_1"};
///
/// Changes made from code never run a control's handlers.
class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }
    Window& window() const { return window_; }
    QWidget& widget() const { return *widget_; }

    /// What `set_visible` was last told, whether or not the window is showing yet.
    bool visible() const { return visible_; }
    void set_visible(bool visible);
    bool enabled() const;
    void set_enabled(bool enabled);
    void set_focus();

    /// Dispatches `handler` once the events in hand are over, unless the control is gone by then.
    void post_event(Handler handler);

    /// What Enter does where the widget itself has no use for it: by default it moves on like Tab.
    virtual void enter_pressed();

protected:
    /// The widget takes `name` as its object name. It must report its events through `dispatch`.
    Control(Window* window, std::string_view name, std::unique_ptr<QWidget> widget);

    /// The widget as the class that was handed to the constructor.
    template <class Widget>
    Widget& widget_as() const {
        return static_cast<Widget&>(*widget_);
    }

private:
    Window& window_;
    std::string name_;
    std::unique_ptr<QWidget> widget_;
    bool visible_ = true;
};

} // namespace velquist
