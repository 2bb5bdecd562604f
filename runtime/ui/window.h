#pragma once

#include "runtime/ui/geometry.h"
#include "runtime/ui/layout.h"

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace velquist {

class Control;
class WindowWidget;

enum class WindowKind {
    /// A window of its own, beside the others.
    Main,
    /// Like `Main`, but small: it cannot be maximised, and Escape closes it.
    Dialog,
    /// A dialog that shuts the other windows off; its opener waits until it has closed.
    Modal,
    /// A borderless note that is painted at once, for work that keeps the program busy.
    Notice,
    /// The client area of a `FrameWindow`.
    Sheet,
};

struct WindowStyle {
    std::string title;
    WindowKind kind = WindowKind::Main;
    /// The size at opening, as far as the screen allows. Without one the window is just large
    /// enough for its layout and cannot be resized.
    PixelSize size;
};

/// The base of all windows. The constructor sets the layout and wires the controls; work that may
/// fail or ask belongs in `open_event`. `window_registry.h` opens windows and owns them.
class Window {
public:
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The name under which it was opened, such as "w_login". Empty during the constructor.
    const std::string& class_name() const { return class_name_; }
    WindowKind kind() const { return style_.kind; }
    QWidget& widget() const;

    std::string title() const;
    void set_title(std::string_view title);

    /// In the order of their creation.
    const std::vector<Control*>& controls() const { return controls_; }
    /// Null if there is none of that name.
    Control* find_control(std::string_view name) const;
    void focus_next();

    /// The position counts from the corner of the window's screen.
    PixelPoint position() const;
    void move(PixelPoint position);
    PixelSize size() const;
    PixelSize screen_size() const;

    bool is_open() const { return state_ != State::Closed; }

    /// Runs the close query and, unless that refuses, the close event. Answers whether the window
    /// is closed; a request during a closing does nothing. The object lives on until all running
    /// handlers have ended, so a handler may close its own window and go on.
    bool close_window();

protected:
    explicit Window(WindowStyle style);

    void set_layout(const Layout& layout);
    void keep_on_top();
    /// Runs `timer_event` at that interval until the window closes.
    void start_timer(std::chrono::milliseconds interval);

    /// Runs before the window shows. If it closes the window, or throws, the window never does.
    virtual void open_event() {}
    /// False, or an error, keeps the window open.
    virtual bool close_query_event() { return true; }
    /// The window closes whatever happens here.
    virtual void close_event() {}
    virtual void timer_event() {}

private:
    friend class Control;
    friend class WindowRegistry;

    enum class State { Open, Closing, Closed };

    void adopt(Control& control);
    void release(Control& control);
    void show();
    void raise();
    void discard();

    WindowStyle style_;
    std::string class_name_;
    std::string parameter_;
    State state_ = State::Open;
    std::unique_ptr<WindowWidget> widget_;
    std::vector<Control*> controls_;
};

} // namespace velquist
