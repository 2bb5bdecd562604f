#pragma once

#include "contracts/session.h"
#include "contracts/windows.h"
#include "runtime/core/clock.h"
#include "tests/support/database/test_database.h"
#include "tests/support/gui/gui_test.h"

namespace velquist::test {

/// The whole program on a freshly installed database, with the administrator logged in. The frame
/// is not open: a test opens the window that it is about.
///
///     const auto editor = open(windows::w_password);
///     editor.type("\t新密码\t新密码\n");
///     EXPECT_EQ(take_messages(), Texts{"密码修改成功!"});
class AppTest : private TestDatabase, public GuiTest {
protected:
    AppTest() {
        gstr_login = {"0000", "系统管理员"};
        for (const Right& right : all_rights)
            gstr_rights.*right.field = right_granted;
    }

    /// Opens the window once with each step on the database failing in turn, and once undisturbed:
    /// each time it must open whole, or stay shut and say why in one message. Leaves it open.
    void expect_never_half_open(const WindowName& name);

    /// What the clock says. It stands still until the test moves it.
    DateTime clock{{2024, 3, 7}, {9, 30}};

private:
    decltype(clock_seam)::Replacement stopped_clock_{clock_seam, [this] { return clock; }};
};

} // namespace velquist::test
