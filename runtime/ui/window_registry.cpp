#include "runtime/ui/window_registry.h"

#include "runtime/core/error.h"
#include "runtime/ui/dispatch.h"

#include <algorithm>

namespace velquist {

Message message;

Seam<void(Window&)> modal_wait_seam([](Window& window) {
    dispatch_events_while([&window] { return window.is_open(); });
});

Window* WindowName::window() const {
    const auto windows = WindowRegistry::instance().open_windows();
    const auto found = std::ranges::find(windows, name_, &Window::class_name);
    return found == windows.end() ? nullptr : *found;
}

void throw_not_open(const WindowName& name) {
    throw RuntimeError("所需的窗口没有打开: " + std::string(name.name()));
}

void open_window_with_parameter(const WindowName& name, std::string parameter) {
    WindowRegistry::instance().open(name, std::move(parameter));
}

void open_window(const WindowName& name) {
    open_window_with_parameter(name, "");
}

bool close_window(const WindowName& name) {
    Window* window = name.window();
    return window == nullptr || window->close_window();
}

WindowRegistry& WindowRegistry::instance() {
    static WindowRegistry registry;
    return registry;
}

void WindowRegistry::define(const WindowName& name, Factory factory) {
    factories_.insert_or_assign(std::string(name.name()), std::move(factory));
}

bool WindowRegistry::is_defined(const WindowName& name) const {
    return factories_.contains(name.name());
}

void WindowRegistry::open(const WindowName& name, std::string parameter) {
    if (Window* earlier = name.window()) {
        earlier->raise();
        if (earlier->parameter_ == parameter || !earlier->close_window())
            return;
    }
    Window& window = create(name, std::move(parameter));
    // The events below may close the window and let clean-up run.
    const std::shared_ptr<Window> keep_alive = open_.back();
    try {
        window.open_event();
    } catch (...) {
        // Half filled, it would pass a failed read off as "nothing there".
        if (window.is_open())
            window.discard();
        throw;
    }
    if (!window.is_open())
        return;
    window.show();
    if (window.kind() == WindowKind::Modal)
        modal_wait_seam(window);
}

std::vector<Window*> WindowRegistry::open_windows() const {
    std::vector<Window*> windows;
    for (const auto& window : open_)
        windows.push_back(window.get());
    return windows;
}

void WindowRegistry::discard_all() {
    while (!open_.empty())
        open_.back()->discard();
}

Window& WindowRegistry::create(const WindowName& name, std::string parameter) {
    const auto factory = factories_.find(name.name());
    if (factory == factories_.end())
        throw RuntimeError("找不到窗口: " + std::string(name.name()));
    message.stringparm = parameter;
    Window& window = *open_.emplace_back(factory->second());
    window.class_name_ = name.name();
    window.parameter_ = std::move(parameter);
    return window;
}

void WindowRegistry::retire(Window& window) {
    const auto found = std::ranges::find(open_, &window, &std::shared_ptr<Window>::get);
    when_idle([closed = std::move(*found)]() mutable { closed.reset(); });
    open_.erase(found);
}

} // namespace velquist
