#include "tests/reports/reports_test.h"
#include "tests/support/gui/grid_driver.h"

#include <QApplication>
#include <QWidget>

namespace velquist::test {
namespace {

using OpenedWindow = ReportsTest;

/// The title of the active window and the control in it that has the keyboard.
Texts keyboard_holder() {
    const QWidget* active = QApplication::activeWindow();
    if (active == nullptr)
        return {};
    for (Window* window : WindowRegistry::instance().open_windows())
        if (&window->widget() == active)
            return {window->title(), WindowDriver(WindowName(window->class_name())).focus()};
    return {"not one of ours"};
}

TEST_F(OpenedWindow, AnEmployeesLedgerComesToTheFrontWithTheKeyboard) {
    const WindowDriver statistics = open(windows::w_report_in_ex);
    const GridDriver balances{statistics, "dw_2"};
    // The double click makes the statistics the active window first.
    const auto double_click = [&](int row) {
        balances.double_click(row);
        return keyboard_holder();
    };
    EXPECT_EQ(double_click(4), (Texts{"职工单据 - 张伟", "dw_1"})) << "opened";
    drive(windows::w_report_debt).click("uo_1");
    EXPECT_EQ(double_click(4), (Texts{"职工单据 - 张伟", "uo_1"})) << "raised, as it was left";
    EXPECT_EQ(double_click(2), (Texts{"职工单据 - 李娜", "dw_1"})) << "opened for another";
}

} // namespace
} // namespace velquist::test
