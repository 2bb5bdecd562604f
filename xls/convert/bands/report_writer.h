#pragma once

#include "xls/convert/bands/band_plan.h"
#include "xls/convert/bands/cell_content.h"
#include "xls/convert/bands/sparse_columns.h"

#include <map>

namespace velquist::xls {

class n_xls_worksheet;

/// What the writers of the main report and of its nested reports share during one export.
struct SheetOutput {
    const Analysis& analysis;
    n_xls_worksheet& iuo_worksheet;
    n_dwr_colors& iuo_colors;
    std::vector<SparseRun> ids_sparse_runs;
    std::map<std::pair<std::string, std::string>, BandPlan> plans;

    /// Made when first asked for.
    const BandPlan& plan(const std::string& reportname, std::string_view band);
};

/// Writes bands of one report from one store of rows: the main report, whose `reportname` is empty,
/// or one instance of a nested report. The only differences are that a nested report records no
/// merged ranges, and that its group bands interrupt sparse runs only if they show something.
class ReportWriter {
public:
    ReportWriter(SheetOutput& output, std::string reportname, const DataStore& rows);

    /// Writes the colour, row heights, objects and lines of the band `name` below `sheet_row`, and
    /// answers how many rows its objects took. Throws `RuntimeError` if the sheet has no room.
    int write_band(int sheet_row, std::string_view name, int data_row);

    const BandPlan& plan(std::string_view band) { return *bind(band).plan; }

private:
    /// A plan with its expressions compiled for the store; the lists run parallel to the plan's.
    struct BoundBand {
        const BandPlan* plan = nullptr;
        std::vector<CellContent> contents;
        std::vector<PerRow<int>> backgrounds;
        bool may_be_sparse = false;
    };

    bool is_nested() const { return !reportname_.empty(); }
    const BoundBand& bind(std::string_view band);
    void paint_background(const BoundBand& band, const BandInstance& instance);
    void write_object(const BoundBand& band, std::size_t index, const BandInstance& instance);
    void stretch(n_xls_cell& cell, const PlacedObject& placed, int sheet_row);

    SheetOutput& output_;
    n_xls_worksheet& sheet_;
    std::string reportname_;
    const DataStore& rows_;
    SparseColumns sparse_;
    std::map<std::string, BoundBand, std::less<>> bands_;
};

} // namespace velquist::xls
