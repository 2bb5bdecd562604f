/*
 * Plays a clerk's entries through the drivers. For work, an employee is chosen in a list and the
 * cells of his new row are typed one after another; a payment goes into a row that is already
 * there. The windows are looked up by name and must be open beforehand.
 */
#include "tests/support/gui/document_steps.h"

#include "contracts/windows.h"
#include "runtime/expr/quote.h"

namespace velquist::test {
namespace {

struct Entry {
    std::string_view column;
    std::string keys;
};

void add_work(const WindowDriver& document, const std::string& employee,
              const std::vector<Entry>& entries) {
    const GridDriver grid(document);
    document.choose("ddlb_3", employee);
    // Rows count from 1, so row_count() is the last row, the one that choosing the employee has
    // added.
    for (const Entry& entry : entries)
        grid.fill(grid->row_count(), entry.column, entry.keys + "\n");
}

void enter_day(const WindowDriver& window, std::string_view picker, const std::string& day) {
    // This only checks that the picker can be used; the focus is then set directly, without a
    // click.
    window.reach(picker);
    window.control(picker).set_focus();
    window.type(day + "\t");
}

} // namespace

void add_piece_work(const std::string& employee, const std::string& product,
                    const std::string& process, const std::string& quantity) {
    add_work(WindowDriver(windows::w_ware_stock_data_jj), employee,
             {{"splb", product}, {"gxmc", process}, {"sl", quantity}});
}

void add_hourly_work(const std::string& employee, const std::string& job_type,
                     const std::string& quantity) {
    add_work(WindowDriver(windows::w_ware_stock_data_js), employee,
             {{"gzmc", job_type}, {"sl", quantity}});
}

void pay(const std::string& employee, const std::string& amount) {
    const GridDriver grid{WindowDriver(windows::w_finance_outlay)};
    // If find() gives a number below 1, fill() throws and nothing is typed.
    grid.fill(grid->find("khmc = " + quote(employee)), "ready_money", amount + "\n");
}

void enter_days(const WindowDriver& window, const std::string& first, const std::string& last) {
    enter_day(window, "uo_1", first);
    enter_day(window, "uo_2", last);
}

} // namespace velquist::test
