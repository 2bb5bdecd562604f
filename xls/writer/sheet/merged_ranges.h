#pragma once

#include "xls/writer/limits.h"

#include <bitset>
#include <unordered_map>
#include <vector>

namespace velquist::xls {

/// A rectangle of cells, both corners included.
struct CellRange {
    int first_row = 0;
    int first_column = 0;
    int last_row = 0;
    int last_column = 0;

    /// With the first corner at the top left.
    CellRange ordered() const;
};

/// Ranges that do not overlap, in order of arrival. They are ordered, count from 1 and lie within
/// the sheet.
class MergedRanges {
public:
    /// False, and nothing changes, if the range shares a cell with an earlier one.
    bool add(const CellRange& range);
    /// The range whose top left cell this is; null if there is none.
    const CellRange* starting_at(int row, int column) const;

    const std::vector<CellRange>& all() const { return ranges_; }

private:
    using Columns = std::bitset<max_columns>;

    std::vector<CellRange> ranges_;
    std::unordered_map<int, std::size_t> by_first_cell_;
    std::vector<Columns> taken_by_row_;
};

} // namespace velquist::xls
