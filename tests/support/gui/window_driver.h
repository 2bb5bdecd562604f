#pragma once

#include "runtime/ui/control.h"
#include "runtime/ui/window_handle.h"

#include <Qt>

#include <stdexcept>
#include <string>
#include <string_view>

namespace velquist::test {

/// Lets posted events, repaints and deferred destruction happen.
void settle();

/// Works a window as the operator does, with real key presses and clicks. Asking for what the
/// operator could not do (a closed window, a hidden or disabled control) throws.
class WindowDriver {
public:
    explicit WindowDriver(const WindowName& name) : name_(name) {}

    bool is_open() const { return name_.is_open(); }
    Window& window() const;

    /// For reading what the window shows: `control<DataWindow>("dw_1").row_count()`.
    template <class Kind = Control>
    Kind& control(std::string_view name) const {
        if (auto* found = dynamic_cast<Kind*>(window().find_control(name)))
            return *found;
        throw std::logic_error("no control of that kind is named " + std::string(name));
    }
    /// Of an edit, a list, a label or a button.
    std::string text(std::string_view control) const;
    /// The name of the control that has the keyboard; empty if none has.
    std::string focus() const;

    void click(std::string_view control) const;
    /// Opens a drop-down list and picks the first item with that text.
    void choose(std::string_view list, std::string_view item) const;
    /// Clicks the tab at `position`, from 1.
    void choose_tab(std::string_view tab_control, int position) const;
    /// Chooses the menu item of that name.
    void choose_menu(std::string_view item) const;
    /// Clicks into an edit, selects all, and types `text` in its place.
    void fill(std::string_view edit, std::string_view text) const;

    /// Types where the focus is: "\t" is Tab, "\n" is Enter, and what is not ASCII comes through
    /// an input method.
    void type(std::string_view text) const;
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const;
    /// Clicks the close box of the window's frame.
    void close() const;

    /// Leaves `screens/<window class>.png`, or `screens/<window class>-<variant>.png`.
    void screenshot(std::string_view variant = "") const;

    /// Brings the window to the front and gives the control's widget, for other gestures.
    QWidget& reach(std::string_view control) const;

private:
    void activate() const;
    QWidget& keyboard_target() const;

    WindowName name_;
};

} // namespace velquist::test
