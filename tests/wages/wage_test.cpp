/*
 * Sets up the employees and carries out the common steps of the wage tests: opening a table,
 * typing into it, saving it and reading back grid or database. start() builds on load(), and
 * save() on click_for(). Answers are queued before the click or choice that raises the question,
 * and taking the messages empties them for the next step.
 */
#include "tests/wages/wage_test.h"

#include "database/scales.h"
#include "runtime/core/text.h"
#include "runtime/expr/quote.h"
#include "runtime/ui/controls.h"

namespace velquist::test {

WageTest::WageTest() {
    // Hired out of number order, so rows that appear as 001, 002, 003 have really been sorted.
    hire("003", "王'𠮷~", "二车间");
    hire("001", "张伟", "一车间");
    hire("002", "李娜", "一车间");
    hire("101", "赵强", "包装组", seasonal);
    hire("102", "孙丽", "包装组", seasonal);
    hire("004", "周退休", "一车间");
    run_sql("UPDATE employee SET empflag = '200' WHERE empname = '周退休'");
}

void WageTest::add_work(const std::string& documents, const std::string& name,
                        const std::string& moment, Decimal amount) {
    // The department and number match no employee of the fixture, which leaves the name to link
    // the work to a person.
    run_sql("INSERT INTO " + documents +
                " (bh, rq, bmmc, empbh, empname, je) VALUES ('1', ?, '原部门', '原编号', ?, ?)",
            {DateTime::parse(moment), name, as_amount(amount)});
}

void WageTest::set_formula(const std::string& code, const std::string& formula) {
    run_sql("UPDATE wage_item SET gzitemexp = ? WHERE gzbh = ? AND gzitemcode = ?",
            {formula, ordinary, code});
}

void WageTest::load(const std::string& month, const std::string& category) {
    open(windows::w_money_data);
    // Picking each list in turn would load the table that lies between.
    wages.control<DropDownList>("ddlb_1").set_text(month);
    wages.choose("ddlb_4", category);
}

Texts WageTest::start(const std::string& month, const std::string& category) {
    answer(Answer::Yes);
    load(month, category);
    Texts messages = take_messages();
    // The question must come first; what remains is returned for the test to judge.
    EXPECT_EQ(messages.at(0), "2024年" + month + "月工资不存在，是否开始录入?");
    messages.erase(messages.begin());
    return messages;
}

void WageTest::type_at(const std::string& name, const std::string& column,
                       const std::string& keys) {
    // The row is looked up by name at each call, and quote() copes with the quote in 王'𠮷~.
    GridDriver(wages, grid().name()).fill(grid().find("empname = " + quote(name)), column, keys);
}

void WageTest::click_for(const std::string& button, const std::string& text) {
    wages.click(button);
    EXPECT_EQ(take_messages(), Texts{text});
}

void WageTest::save() {
    answer(Answer::No);
    click_for("cb_3", "是否打印工资表?");
    EXPECT_FALSE(wages.is_open());
}

DataWindow& WageTest::grid() const {
    // Two grids share the window and the visible one counts, so this is asked afresh each time.
    return wages.control<DataWindow>(wages.control("dw_1").visible() ? "dw_1" : "dw_3");
}

Rows WageTest::shown(const std::vector<std::string>& columns) const {
    Rows rows;
    for (int row = 1; row <= grid().row_count(); ++row) {
        Texts cells;
        for (const std::string& column : columns)
            cells.push_back(grid().get_item(row, column).to_string());
        rows.push_back(join(cells, "|"));
    }
    return rows;
}

Rows WageTest::postings() {
    // The join supplies the number to sort by. A posting whose name no longer matches an employee
    // does not appear.
    return rows_of("SELECT bh, khmc, ready_money FROM payout_doc "
                   "JOIN employee ON employee.empname = khmc ORDER BY bh, empbh");
}

} // namespace velquist::test
