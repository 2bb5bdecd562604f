#pragma once

#include "runtime/ui/control.h"
#include "runtime/ui/window_handle.h"

#include <string>
#include <vector>

class QMenuBar;
class QStatusBar;

namespace velquist {

/// A command, a submenu (if it has items) or a separator (if its caption is "-").
struct MenuItem {
    std::string name;
    std::string caption;
    Handler clicked;
    std::vector<MenuItem> items;
};

/// The main window: a menu bar, a sheet and a status line. Closing it first closes the other
/// windows, the newest first and the sheet last, and stops at one that refuses.
class FrameWindow : public Window {
protected:
    FrameWindow(std::string title, PixelSize size, const std::vector<MenuItem>& menu);

    /// Opens a window of the kind `Sheet` in the client area, and lists it in the menu at
    /// `menu_position` of the bar, from 1.
    void open_sheet(const WindowName& sheet, int menu_position);
    void set_status(std::string_view text);

    bool close_query_event() override;

private:
    struct ClientArea : Control {
        ClientArea(Window* window, std::string_view name);
    };

    ClientArea mdi_1{this, "mdi_1"};
    QMenuBar* menu_bar_;
    QStatusBar* status_bar_;
};

} // namespace velquist
