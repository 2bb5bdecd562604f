#pragma once

#include "xls/convert/analysis.h"

#include <string>
#include <string_view>
#include <vector>

namespace velquist::xls {

class CellGrid;

/// One instance of a band: where it goes and what it shows.
struct BandInstance {
    int sheet_row = 0; ///< How many sheet rows lie above it.
    int data_row = 0;  ///< 0 in a report without rows.
    int row_count = 0; ///< Of its report.

    bool is_last() const { return data_row >= row_count; }
    /// False for the objects of an n-up band that would show a row past the end.
    bool shows(const ObjectRow& object) const {
        return data_row + object.rowindetail - 1 <= row_count;
    }
};

/// The columns of one report that show a repeated value only once. Each has one open run of rows;
/// runs are added to `finished` as they end.
class SparseColumns {
public:
    SparseColumns(const Analysis& analysis, std::string_view reportname, CellGrid& sheet,
                  std::vector<SparseRun>& finished);

    /// Whether the detail object is to leave its cell empty. Call it for every detail object from
    /// left to right: a new value also ends the runs of the sparse columns right of it.
    bool repeats(const ObjectRow& object, const std::string& value, const BandInstance& detail);

    /// A group header or trailer after `sheet_row` interrupts every run.
    void end_all_runs(int sheet_row);

private:
    struct OpenRun {
        const ColumnRow* column = nullptr;
        int beginrow = 0; ///< 0 until the column has shown a value.
        std::string priorvalue;
    };

    bool finish(const OpenRun& run, int startcol, int endrow, int endcol);
    int last_row_of(const OpenRun& run, int column, int limit);

    CellGrid& sheet_;
    std::vector<SparseRun>& finished_;
    std::vector<OpenRun> runs_;
};

} // namespace velquist::xls
