/*
 * Measures the export of a generated wage table to an .xls workbook: against an xlwt script,
 * against ssconvert, and against itself at a tenth of the rows. Called with a row count and a file
 * name, the program just writes that one workbook, which is how the xlwt comparison runs it as a
 * whole process. The measured workbooks go to scratch files that are checked for size and then
 * removed. The table is the same for equal row counts, since its values are computed from the row
 * and item numbers.
 */
#include "bench/measure.h"
#include "runtime/core/message_box.h"
#include "runtime/core/text.h"
#include "runtime/data/data_store.h"
#include "runtime/data/table.h"
#include "runtime/platform/files.h"
#include "xls/convert/converter.h"

#include <unistd.h>

#include <cstdlib>
#include <iostream>

namespace {

using namespace velquist;
namespace fs = std::filesystem;

// With the five text columns this makes 25 cells a row; at eight bytes each that gives the 200 of
// `fewest_bytes_per_row`.
constexpr int wage_items = 20;
// Ten teams make a department: row 2350 falls in team 23 and department 2. Team numbers run on
// from one department to the next.
constexpr int rows_per_team = 100;
constexpr int rows_per_department = 1'000;
// Eight bytes a cell at the least, whichever writer made the file.
constexpr std::uintmax_t fewest_bytes_per_row = 200;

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
    // Both group numbers only rise with the row, so the rows of a group already lie together.
    if (subtotals == Subtotals::ByDepartmentAndTeam)
        table.subtotals_by = {"bmmc", "team"};

    DataStore store(make_table(std::move(table)));
    for (int row = 0; row < rows; ++row) {
        std::vector<Value> values{"2024年3月", "部门" + std::to_string(row / rows_per_department),
                                  "班组" + std::to_string(row / rows_per_team),
                                  "E" + zero_padded(row, 5), "职工" + std::to_string(row)};
        // Amounts stay below 9000.00: row 1, item 1 gives (7919 + 104729) % 900000 = 112648, which
        // is 1126.48. In the largest run here, 60'000 rows, the sum before the remainder is about
        // 477 million and fits an int.
        for (int item = 1; item <= wage_items; ++item)
            values.emplace_back(Decimal::from_scaled((row * 7'919 + item * 104'729) % 900'000, 2));
        store.load_row(std::move(values));
    }
    return store;
}

void export_table(DataStore& table, const fs::path& workbook) {
    // Message boxes are answered with 2 while this variable lives, so that a measurement does not
    // wait for a person.
    const auto silence = message_box_seam.replace([](const MessageBox&) { return 2; });
    if (xls::n_cst_vo2dezer().of_export(table, workbook) != 1)
        throw RuntimeError("the export failed");
}

// The process number keeps the forked sides and the parent from using one another's files; the
// extension tells apart the files of one process.
fs::path scratch_file(const std::string& extension) {
    return fs::temp_directory_path() / ("velquist-export-" + std::to_string(getpid()) + extension);
}

// 20'000 rows must give more than 4,000,000 bytes, while for no rows a file that is not empty is
// enough. The file is removed before the throw, so that a failed check leaves nothing behind.
void check_and_remove(const fs::path& workbook, int rows) {
    const bool is_complete = fs::file_size(workbook) > rows * fewest_bytes_per_row;
    fs::remove(workbook);
    if (!is_complete)
        throw RuntimeError("the workbook is too small for its rows");
}

// Making the table and checking the workbook stay outside the time.
double export_seconds(int rows, Subtotals subtotals) {
    DataStore table = wage_table(rows, subtotals);
    const fs::path workbook = scratch_file(".xls");
    const double time = bench::seconds([&] { export_table(table, workbook); });
    check_and_remove(workbook, rows);
    return time;
}

// Rows and columns are counted from 1. Cells are not quoted, so a value must not hold a comma, a
// quote or a line break.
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
    // The time is that of the whole program, from its start to its exit, but the CSV is written
    // beforehand. The UTF-8 locale matters because the table holds Chinese text.
    const double time = bench::run_program({"env", "LC_ALL=C.UTF-8", "ssconvert", "-T",
                                            "Gnumeric_Excel:excel_biff8", csv, workbook})
                            .seconds;
    fs::remove(csv);
    check_and_remove(workbook, rows);
    return time;
}

/// The peer is Debian's own Python, which has its xlwt.
std::vector<std::string> peer_writing(int rows, const fs::path& workbook) {
    return {"/usr/bin/python3", PEER_SCRIPT, std::to_string(rows), workbook};
}

// Two arguments make argc 3 in the new process, which sends main() to its writing branch.
std::vector<std::string> ours_writing(int rows, const fs::path& workbook) {
    return {bench::own_program(), std::to_string(rows), workbook};
}

/// Both write a small sheet first, which must read back the same: the comparison is of like with
/// like.
void require_same_sheet() {
    constexpr int rows = 120;
    const fs::path ours = scratch_file("-ours.xls");
    const fs::path peer = scratch_file("-peer.xls");
    bench::run_program(ours_writing(rows, ours));
    bench::run_program(peer_writing(rows, peer));
    bool same = true;
    // The failure is kept in a flag so that both files are removed before `require` throws.
    try {
        bench::run_program({"/usr/bin/python3", SAME_SHEET_SCRIPT, ours, peer});
    } catch (const std::exception&) {
        same = false;
    }
    fs::remove(ours);
    fs::remove(peer);
    bench::require(same, "the peer's sheet differs from ours");
}

/// Each side is a whole process that makes its values, builds its sheet and writes it, in turn.
void compare_with_xlwt(int rows) {
    require_same_sheet();
    std::vector<double> speedups;
    std::vector<double> our_memory;
    std::vector<double> peer_memory;
    speedups.reserve(bench::pairs);
    our_memory.reserve(bench::pairs);
    peer_memory.reserve(bench::pairs);
    const fs::path workbook = scratch_file(".xls");
    for (int pair = 0; pair < bench::pairs; ++pair) {
        // Both programs write to the same path. The check after each run removes the workbook, so
        // the second program cannot pass on the file of the first.
        const bench::ProgramRun peer = bench::run_program(peer_writing(rows, workbook));
        check_and_remove(workbook, rows);
        const bench::ProgramRun ours = bench::run_program(ours_writing(rows, workbook));
        check_and_remove(workbook, rows);
        // Above 1 means that ours is faster: 6 s for the peer and 2 s for ours give 3.
        speedups.push_back(peer.seconds / ours.seconds);
        our_memory.push_back(ours.peak_mb);
        peer_memory.push_back(peer.peak_mb);
    }
    bench::print_figure("export_speedup_vs_xlwt", speedups, bench::at_least(2));
    bench::print_figure("export_peak_mb", our_memory, bench::at_most(300));
    // The peer's memory is there to compare ours with; it has no limit of its own.
    bench::print_figure("export_peer_peak_mb", peer_memory, bench::no_limit());
}

} // namespace

/// With ROWS and FILE, writes the sheet of ROWS rows to FILE as a whole program; without, measures.
int main(int argc, char** argv) {
    constexpr int rows = 20'000;
    try {
        // An exception here ends in the handler below; the failing exit status then makes
        // `run_program` throw in the process that started this one.
        if (argc == 3) {
            DataStore table = wage_table(std::stoi(argv[1]), Subtotals::None);
            export_table(table, argv[2]);
            return EXIT_SUCCESS;
        }
        compare_with_xlwt(rows);
    } catch (const std::exception& error) {
        std::cerr << "export_speedup_vs_xlwt: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    // The remaining figures need no handler here: their sides run in forked children, where an
    // exception is reported and ends the run.
    bench::print_ratio(
        "export_speedup_vs_ssconvert", [] { return ssconvert_seconds(rows); },
        [] { return export_seconds(rows, Subtotals::None); }, bench::at_least(5));
    // The export of no rows still writes a workbook, and that cost comes off both sides. A cost in
    // step with the rows then gives about 10.
    bench::print_growth(
        "export_growth_10x", [] { return export_seconds(60'000, Subtotals::ByDepartmentAndTeam); },
        [] { return export_seconds(6'000, Subtotals::ByDepartmentAndTeam); },
        [] { return export_seconds(0, Subtotals::ByDepartmentAndTeam); }, bench::at_most(15));
    return bench::exit_status();
}
