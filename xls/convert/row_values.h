#pragma once

#include "runtime/core/display_format.h"
#include "runtime/expr/expression.h"
#include "xls/convert/tables.h"

#include <optional>
#include <string>
#include <string_view>

namespace velquist {
class DataStore;
}

/// What an export reads from every row. Each is bound once to a store, which must outlive it.
/// Null, and whatever cannot be computed, reads as the empty text.
namespace velquist::xls {

/// The expression of a property.
class RowExpression {
public:
    RowExpression(const DataStore& rows, std::string_view expression);

    /// True and false read "1" and "0".
    std::string text(int row) const;

private:
    const DataStore* rows_;
    std::optional<Expression> expression_;
};

/// The value of a column object or a computed field, in the form that a cell takes.
class DisplayText {
public:
    /// With `displayvalue`, the text that the column's code table or drop-down list shows.
    DisplayText(const DataStore& rows, std::string_view name, CellKind coltype, bool displayvalue);

    /// With `use_format`, dates and times are written in `format`; numbers never are. A text of
    /// blanks reads as empty. In row 0 only what needs no row, such as a total, has a value.
    std::string of_get_display_text(int row, std::string_view format, bool use_format) const;

private:
    std::string read(int row, std::string_view format) const;

    const DataStore* rows_;
    int column_;
    bool is_temporal_;
    bool displayvalue_;
    mutable std::string last_format_;
    mutable DisplayFormat parsed_format_;
};

/// The rows that the report object `control` shows in `row` of `source`.
DataStore& nested_rows(DataStore& source, std::string_view control, int row);

} // namespace velquist::xls
