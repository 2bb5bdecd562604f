/*
 * Answers what expressions ask about a list of rows: values by slot, display values and group
 * ranges. Group breaks are found at the first question and kept until `cell_changed` or
 * `invalidate` drops them. Finding them reads keys through `value`, so a computed field can be a
 * key, and its expression is evaluated against this same view.
 */
#include "runtime/data/store/row_view.h"

#include <algorithm>

namespace velquist::data {

Value RowView::value(int row, int slot) const {
    const Scope& scope = surroundings_.scope;
    if (scope.column_in(slot)) {
        // A row outside the list gives a default `Value` rather than an error, so formulas may
        // look past either end.
        const Row* found = row_at(rows_, row);
        return found ? found->cell(slot) : Value();
    }
    if (const LayoutObject* field = scope.computed_field_in(slot))
        return scope.parsed(field->expression).evaluate(*this, row);
    return surroundings_.arguments.at(scope.argument_in(slot));
}

Value RowView::display_value(int row, int slot) const {
    Value stored = value(row, slot);
    if (const Column* column = surroundings_.scope.column_in(slot)) {
        if (auto shown = surroundings_.drop_downs.display(*column, stored))
            return std::move(*shown);
    }
    return stored;
}

std::optional<RowRange> RowView::group_rows(int level, int row) const {
    if (level < 1 || level > std::ssize(surroundings_.scope.definition().groups))
        return std::nullopt;
    // A level that exists but a row that does not gives a default range, which callers can tell
    // from no such level.
    if (!row_at(rows_, row))
        return RowRange{};
    const std::vector<int>& starts = group_starts(level);
    // With starts 1, 4 and 6 in seven rows, row 5 finds 6 as the next start and so gets 4 to 5;
    // row 6 finds none and gets 6 to 7. Row 1 is a start, so there is one before `next`.
    const auto next = std::ranges::upper_bound(starts, row);
    return RowRange{*std::prev(next), next == starts.end() ? row_count() : *next - 1};
}

const std::vector<int>& RowView::group_starts(int level) const {
    static const std::vector<int> none;
    if (!breaks_)
        breaks_ = find_breaks();
    // Level 0 wraps round to a huge place and thus gets `none`.
    const auto place = static_cast<std::size_t>(level - 1);
    return place < breaks_->starts.size() ? breaks_->starts[place] : none;
}

void RowView::cell_changed(int row, int column, const Value& before, const Value& after) {
    // A computed key may depend on whichever cell was written, so it drops the breaks on every
    // change; a plain column key does so only for its own column.
    const auto may_follow = [column](NamedSlot key) { return key.computed || key.slot == column; };
    if (breaks_ && std::ranges::any_of(breaks_->keys, may_follow))
        breaks_.reset();
    aggregates().cell_changed(row, column, before, after);
}

void RowView::invalidate() {
    breaks_.reset();
    aggregates().clear();
}

RowView::Breaks RowView::find_breaks() const {
    const Scope& scope = surroundings_.scope;
    Breaks breaks;
    // The keys accumulate, since a break at one level is a break at all the levels inside it.
    for (const Group& group : scope.definition().groups) {
        for (const std::string& name : group.by) {
            const auto key = scope.find_name(name);
            if (!key)
                throw RuntimeError("分组列不存在: " + name);
            breaks.keys.push_back(*key);
        }
        std::vector<int>& starts = breaks.starts.emplace_back();
        for (int row = 1; row <= row_count(); ++row) {
            const auto differs = [this, row](NamedSlot key) {
                return !identical(value(row, key.slot), value(row - 1, key.slot));
            };
            // Row 1 is tested first, so it is not compared with a row 0. Keys A, A, B give the
            // starts 1 and 3.
            if (row == 1 || std::ranges::any_of(breaks.keys, differs))
                starts.push_back(row);
        }
    }
    return breaks;
}

} // namespace velquist::data
