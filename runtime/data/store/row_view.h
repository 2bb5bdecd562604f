#pragma once

#include "runtime/data/store/drop_downs.h"
#include "runtime/data/store/row_set.h"
#include "runtime/data/store/scope.h"

namespace velquist::data {

/// All that an expression can see besides the rows.
struct Surroundings {
    const Scope& scope;
    const DropDowns& drop_downs;
    std::vector<Value> arguments; ///< one for each of the definition's
    int page = 1;
    int page_count = 1;
};

/// A list of rows as expressions see it. It remembers aggregates and group breaks, so whoever
/// changes the rows must say so.
class RowView : public RowSource {
public:
    RowView(const Surroundings& surroundings, const RowList& rows)
        : surroundings_(surroundings), rows_(rows) {}

    int row_count() const override { return static_cast<int>(rows_.size()); }
    Value value(int row, int slot) const override;
    Value display_value(int row, int slot) const override;
    std::optional<RowRange> group_rows(int level, int row) const override;
    int page() const override { return surroundings_.page; }
    int page_count() const override { return surroundings_.page_count; }

    /// The first rows of the groups at `level`, ascending; none if there is no such level.
    const std::vector<int>& group_starts(int level) const;

    void cell_changed(int row, int column, const Value& before, const Value& after);
    void invalidate();

private:
    struct Breaks {
        std::vector<std::vector<int>> starts; ///< by level
        std::vector<NamedSlot> keys;          ///< what they were found from
    };

    Breaks find_breaks() const;

    const Surroundings& surroundings_;
    const RowList& rows_;
    mutable std::optional<Breaks> breaks_;
};

} // namespace velquist::data
