/*
 * Ties an open window to a scope: construction opens it with the text, destruction hands its
 * closing to `dispatch`.
 */
#include "runtime/ui/notice.h"

#include "runtime/ui/dispatch.h"
#include "runtime/ui/window_registry.h"

namespace velquist {

Notice::Notice(WindowName window, std::string text) : window_(window) {
    open_window_with_parameter(window_, std::move(text));
}

Notice::~Notice() {
    dispatch([this] { close_window(window_); });
}

} // namespace velquist
