#pragma once

#include "xls/convert/analysis.h"
#include "xls/convert/selection.h"
#include "xls/writer/sheet/merged_ranges.h"

#include <optional>
#include <string_view>
#include <vector>

namespace velquist::xls {

struct PlacedObject {
    const ObjectRow* object = nullptr;
    /// The cells that its cell stretches over, if more than one. Objects that share a cell share
    /// this too, and it never hides the cell of another.
    std::optional<CellRange> area;
};

enum class Side { Left, Right, Top, Bottom };

/// The piece of a line that runs along one side of one cell.
struct BorderMark {
    int row = 0;
    int column = 0;
    Side side = Side::Left;
    const LineRow* line = nullptr;
};

/// All that is the same in every instance of one band of one report. Rows count from the top of the
/// band. It points into the analysis.
struct BandPlan {
    std::vector<PlacedObject> objects; ///< Those that lie on the sheet, from left to right.
    Selection<const BandRow> backgrounds;
    int first_column = 1; ///< The columns that the backgrounds cover.
    int last_column = 0;
    std::vector<double> row_heights; ///< From row 1 on, in points.
    std::vector<BorderMark> borders; ///< A later one replaces an earlier one on the same side.
    int last_row = 0;                ///< No object of the band reaches lower.
};

/// A band without objects gets an empty plan, whatever its colour and its lines.
BandPlan plan_band(const Analysis& analysis, std::string_view reportname, std::string_view band);

} // namespace velquist::xls
