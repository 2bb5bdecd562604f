#pragma once

#include "runtime/core/seam.h"
#include "runtime/ui/window_handle.h"

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace velquist {

struct Message {
    /// The parameter of the window that is being opened. Read it first thing in `open_event`.
    std::string stringparm;
};
extern Message message;

/// Creates the window, runs its open event and shows it in front of the others, with the keyboard
/// (a notice leaves the keyboard where it was); for a modal one, waits until it closes. A window
/// that is already open with the same parameter is raised so instead, keeping its own focus. One
/// that is open with another is closed first, with its usual question, and raised if it then stays.
/// Throws `RuntimeError` if no library has registered the class.
void open_window_with_parameter(const WindowName& name, std::string parameter);
/// The same with an empty parameter.
void open_window(const WindowName& name);
/// As `Window::close_window`; true also if the window was not open.
bool close_window(const WindowName& name);

/// Returns when the modal window has closed.
extern Seam<void(Window&)> modal_wait_seam;

/// Knows how to make a window of each class, and owns the windows that are open.
class WindowRegistry {
public:
    using Factory = std::function<std::unique_ptr<Window>()>;

    static WindowRegistry& instance();

    void define(const WindowName& name, Factory factory);
    bool is_defined(const WindowName& name) const;
    void open(const WindowName& name, std::string parameter);
    /// The oldest first.
    std::vector<Window*> open_windows() const;
    /// Drops every window without running any of its events.
    void discard_all();

private:
    friend class Window;

    Window& create(const WindowName& name, std::string parameter);
    void retire(Window& window);

    std::map<std::string, Factory, std::less<>> factories_;
    std::vector<std::shared_ptr<Window>> open_;
};

/// Has `handle` open a `Class`, constructed from copies of `arguments`.
template <std::derived_from<Window> Class, class Interface, class... Arguments>
requires std::derived_from<Class, Interface>
void register_window(const WindowHandle<Interface>& handle, Arguments... arguments) {
    WindowRegistry::instance().define(
        handle, [arguments...] { return std::make_unique<Class>(arguments...); });
}

} // namespace velquist
