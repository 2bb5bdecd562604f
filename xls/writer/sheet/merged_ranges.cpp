/*
 * Keeps a sheet's merged ranges free of overlap. Each row has a bitmap of its taken columns; add
 * tests and then marks these, and files the range under its top left cell for starting_at.
 */
#include "xls/writer/sheet/merged_ranges.h"

#include <algorithm>
#include <span>

namespace velquist::xls {
namespace {

int cell_number(int row, int column) {
    return row * max_columns + column;
}

} // namespace

CellRange CellRange::ordered() const {
    return {.first_row = std::min(first_row, last_row),
            .first_column = std::min(first_column, last_column),
            .last_row = std::max(first_row, last_row),
            .last_column = std::max(first_column, last_column)};
}

bool MergedRanges::add(const CellRange& range) {
    const int width = range.last_column - range.first_column + 1;
    // Columns 3 to 5 give width 3: three low bits remain and move up by 2, so bit 2 stands for
    // column 3.
    const auto columns = Columns().set() >> (max_columns - width) << (range.first_column - 1);
    taken_by_row_.resize(std::max<std::size_t>(taken_by_row_.size(), range.last_row));
    const auto rows = std::span(taken_by_row_).first(range.last_row).subspan(range.first_row - 1);
    if (std::ranges::any_of(rows, [&](const Columns& taken) { return (taken & columns).any(); }))
        return false;

    for (auto& taken : rows)
        taken |= columns;
    // The size before push_back is the new range's index.
    by_first_cell_.emplace(cell_number(range.first_row, range.first_column), ranges_.size());
    ranges_.push_back(range);
    return true;
}

const CellRange* MergedRanges::starting_at(int row, int column) const {
    const auto found = by_first_cell_.find(cell_number(row, column));
    return found != by_first_cell_.end() ? &ranges_[found->second] : nullptr;
}

} // namespace velquist::xls
