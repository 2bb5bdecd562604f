#include "bench/measure.h"
#include "runtime/core/message_box.h"
#include "runtime/core/text.h"
#include "runtime/data/data_store.h"
#include "runtime/data/table.h"
#include "runtime/platform/files.h"
#include "xls/convert/converter.h"

#include <unistd.h>

#include <cstdlib>

namespace {

using namespace velquist;
namespace fs = std::filesystem;

constexpr int wage_items = 20;
constexpr int rows_per_team = 100;
constexpr int rows_per_department = 1'000;
constexpr std::uintmax_t fewest_bytes_per_row = 300;

enum class Subtotals { None, ByDepartmentAndTeam };

/// Five columns of text and twenty of money.
DataStore wage_table(int rows, Subtotals subtotals) {
    Table table{.title = "工资表",
                .columns = {text_column("period", "月份"), text_column("bmmc", "部门"),
                            text_column("team", "班组"), text_column("empbh", "编号"),
                            text_column("empname", "姓名")}};
    for (int item = 1; item <= wage_items; ++item) {
        const std::string number = std::to_string(item);
        table.columns.push_back(money_column("gz" + number, "项目" + number).total());
    }
    if (subtotals == Subtotals::ByDepartmentAndTeam)
        table.subtotals_by = {"bmmc", "team"};

    DataStore store(make_table(std::move(table)));
    for (int row = 0; row < rows; ++row) {
        std::vector<Value> values{"2024年3月", "部门" + std::to_string(row / rows_per_department),
                                  "班组" + std::to_string(row / rows_per_team),
                                  "E" + zero_padded(row, 5), "职工" + std::to_string(row)};
        for (int item = 1; item <= wage_items; ++item)
            values.emplace_back(Decimal::from_scaled((row * 7'919 + item * 104'729) % 900'000, 2));
        store.load_row(std::move(values));
    }
    return store;
}

fs::path scratch_file(const std::string& extension) {
    return fs::temp_directory_path() / ("velquist-export-" + std::to_string(getpid()) + extension);
}

void check_and_remove(const fs::path& workbook, int rows) {
    const bool is_complete = fs::file_size(workbook) > rows * fewest_bytes_per_row;
    fs::remove(workbook);
    if (!is_complete)
        throw RuntimeError("the workbook is too small for its rows");
}

double export_seconds(int rows, Subtotals subtotals) {
    DataStore table = wage_table(rows, subtotals);
    const auto silence = message_box_seam.replace([](const MessageBox&) { return 2; });
    const fs::path workbook = scratch_file(".xls");
    const double time = bench::seconds([&] { xls::n_cst_vo2dezer().of_export(table, workbook); });
    check_and_remove(workbook, rows);
    return time;
}

std::string as_csv(const DataStore& table) {
    const int columns = static_cast<int>(table.definition().columns.size());
    std::string csv;
    for (int row = 1; row <= table.row_count(); ++row)
        for (int column = 1; column <= columns; ++column)
            csv += table.get_item(row, column).to_string() + (column < columns ? ',' : '\n');
    return csv;
}

double ssconvert_seconds(int rows) {
    const fs::path csv = scratch_file(".csv");
    const fs::path workbook = scratch_file(".xls");
    write_file(csv, as_csv(wage_table(rows, Subtotals::None)));
    setenv("CSV", csv.c_str(), 1);
    setenv("WORKBOOK", workbook.c_str(), 1);
    const double time = bench::seconds([] {
        if (std::system(
                R"(LC_ALL=C.UTF-8 ssconvert -T Gnumeric_Excel:excel_biff8 "$CSV" "$WORKBOOK")"))
            throw RuntimeError("ssconvert failed");
    });
    fs::remove(csv);
    check_and_remove(workbook, rows);
    return time;
}

} // namespace

int main() {
    constexpr int rows = 20'000;
    bench::print_ratio(
        "export_speedup_vs_ssconvert", [] { return ssconvert_seconds(rows); },
        [] { return export_seconds(rows, Subtotals::None); });
    bench::print_ratio(
        "export_growth_10x", [] { return export_seconds(60'000, Subtotals::ByDepartmentAndTeam); },
        [] { return export_seconds(6'000, Subtotals::ByDepartmentAndTeam); });
    bench::print_peak_memory("export_peak_mb", [] { export_seconds(rows, Subtotals::None); });
}
