#pragma once

#include "runtime/ui/window.h"

#include <string_view>

namespace velquist {

/// The name of a window class, by which any library can open it. At most one window of a class is
/// open at a time.
class WindowName {
public:
    /// `name` must outlive this object.
    constexpr explicit WindowName(std::string_view name) : name_(name) {}

    constexpr std::string_view name() const { return name_; }
    /// The open window of this class, or null.
    Window* window() const;
    bool is_open() const { return window() != nullptr; }

private:
    std::string_view name_;
};

/// A window class whose windows offer `Interface` to other libraries.
template <class Interface = Window>
class WindowHandle : public WindowName {
public:
    using WindowName::WindowName;

    /// Null while no window of the class is open.
    Interface* get() const { return dynamic_cast<Interface*>(window()); }
    /// Throws `RuntimeError` while no window of the class is open.
    Interface* operator->() const;
};

[[noreturn]] void throw_not_open(const WindowName& name);

template <class Interface>
Interface* WindowHandle<Interface>::operator->() const {
    if (Interface* open = get())
        return open;
    throw_not_open(*this);
}

} // namespace velquist
