/*
 * Gives the frame its menu bar and, on opening, shows who is logged in and opens the navigation
 * panel.
 */
#include "finance/frame/w_main.h"

#include "contracts/session.h"
#include "contracts/windows.h"
#include "finance/frame/m_main.h"

namespace velquist::finance {

w_main::w_main() : FrameWindow("工资管理系统", {1100, 700}, m_main()) {}

void w_main::open_event() {
    // The menu's place in m_main(), counted from 1.
    constexpr int wage_menu = 2;
    set_status("操作员：" + gstr_login.username);
    open_sheet(windows::w_main_choose, wage_menu);
}

} // namespace velquist::finance
