#pragma once

#include "tests/support/gui/app_test.h"
#include "tests/support/gui/grid_driver.h"

#include <gmock/gmock.h>

namespace velquist::test {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

inline const std::string ordinary = "普通工资";
inline const std::string seasonal = "新类型";

/// The wage window in March 2024, with three permanent employees, two seasonal ones and one who has
/// left.
class WageTest : public AppTest {
protected:
    WageTest();

    static void add_work(const std::string& documents, const std::string& name,
                         const std::string& moment, Decimal amount);
    static void set_formula(const std::string& code, const std::string& formula);

    /// Opens the window if need be and picks that table of 2024, which has been stored.
    void load(const std::string& month, const std::string& category = ordinary);
    /// The same for one that has not, agreeing to start it. Gives the messages that follow.
    Texts start(const std::string& month, const std::string& category = ordinary);
    /// Goes to the employee's cell and types there.
    void type_at(const std::string& name, const std::string& column, const std::string& keys);
    /// Clicks the button and expects just that message.
    void click_for(const std::string& button, const std::string& text);
    /// Saves, and declines to print.
    void save();

    DataWindow& grid() const;
    /// The rows on show: "张伟|3000.5".
    Rows shown(const std::vector<std::string>& columns) const;
    /// "202403|张伟|300050", by period and employee number.
    static Rows postings();

    const WindowDriver wages = drive(windows::w_money_data);
};

} // namespace velquist::test
