/*
 * Measures how the time to write a workbook grows from 6'000 to 60'000 rows of 25 text cells, less
 * the time of a workbook without rows. Filling the cells and closing the file are both timed,
 * since either could grow faster than the rows.
 */
#include "bench/measure.h"
#include "xls/writer/workbook.h"

#include <unistd.h>

namespace {

using namespace velquist;
namespace fs = std::filesystem;

constexpr int columns = 25;

/// Every cell has a text of its own and every row a height.
void write_workbook(const fs::path& path, int rows) {
    xls::n_xls_workbook workbook;
    if (workbook.of_open_file(path) != 1)
        throw std::runtime_error("the file did not open");
    auto& sheet = *workbook.of_add_worksheet();
    for (int row = 1; row <= rows; ++row) {
        // Heights count rows from 0, cells from 1. They cycle through 15 to 19: row 7 gets 17.
        sheet.of_set_row_height(row - 1, 15 + row % 5);
        for (int column = 1; column <= columns; ++column) {
            auto& cell = sheet.of_get_cell(row, column);
            cell.is_value = "员工" + std::to_string(row) + '-' + std::to_string(column);
            cell.is_kind = xls::CellKind::Text;
        }
    }
    // The result of closing is checked too, so that an unwritten file does not pass as a fast one.
    if (workbook.of_close_file() != 1)
        throw std::runtime_error("the file was not written");
}

double seconds_for(int rows) {
    const auto path = fs::temp_directory_path() / ("velquist-" + std::to_string(getpid()) + ".xls");
    const double seconds = bench::seconds([&] { write_workbook(path, rows); });
    fs::remove(path);
    return seconds;
}

} // namespace

int main() {
    bench::print_growth(
        "workbook_growth_10x", [] { return seconds_for(60'000); },
        [] { return seconds_for(6'000); }, [] { return seconds_for(0); }, bench::at_most(20));
    return bench::exit_status();
}
