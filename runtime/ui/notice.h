#pragma once

#include "runtime/ui/window_handle.h"

#include <string>

namespace velquist {

/// Keeps a window open with a parameter for as long as it lives, however the work ends:
///
///     const Notice notice(windows::w_tipsabc, "正在统计,请稍候.....");
class Notice {
public:
    Notice(WindowName window, std::string text);
    ~Notice();
    Notice(const Notice&) = delete;
    Notice& operator=(const Notice&) = delete;

private:
    WindowName window_;
};

} // namespace velquist
