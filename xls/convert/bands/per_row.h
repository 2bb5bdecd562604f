#pragma once

#include "xls/convert/row_values.h"

#include <optional>
#include <string>
#include <utility>

namespace velquist::xls {

/// A property of an object or a band: a constant, unless it has an expression, which is compiled
/// once for the store.
template <class T>
class PerRow {
public:
    PerRow(T constant, const std::string& expression, const DataStore& rows)
        : constant_(std::move(constant)) {
        if (!expression.empty())
            expression_.emplace(rows, expression);
    }

    /// `convert` turns the text of the expression's result into the property's value.
    template <class Convert>
    T at(int row, Convert convert) const {
        return expression_ ? static_cast<T>(convert(expression_->text(row))) : constant_;
    }

    T at(int row) const { return expression_ ? T(expression_->text(row)) : constant_; }

private:
    T constant_;
    std::optional<RowExpression> expression_;
};

} // namespace velquist::xls
