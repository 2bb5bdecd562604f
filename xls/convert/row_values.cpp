/*
 * Reads expressions and columns row by row, doing the costly part once. `RowExpression` compiles
 * in its constructor and `DisplayText` looks up its column number there, so that a call for a row
 * only evaluates or fetches. An `ExpressionError` ends as empty text; other exceptions pass
 * through to the caller.
 */
#include "xls/convert/row_values.h"

#include "runtime/data/data_store.h"

namespace velquist::xls {
namespace {

// No value stands for a missing expression as well as for one that does not compile; `text` then
// answers empty for every row.
std::optional<Expression> compile_if_valid(const DataStore& rows, std::string_view expression) {
    if (expression.empty())
        return std::nullopt;
    try {
        return rows.compile(expression);
    } catch (const ExpressionError&) {
        return std::nullopt;
    }
}

} // namespace

RowExpression::RowExpression(const DataStore& rows, std::string_view expression)
    : rows_(&rows), expression_(compile_if_valid(rows, expression)) {}

std::string RowExpression::text(int row) const {
    if (!expression_)
        return {};
    try {
        const Value value = rows_->evaluate(*expression_, row);
        if (const bool* truth = value.get_if<bool>())
            return *truth ? "1" : "0";
        return value.to_string();
    } catch (const ExpressionError&) {
        return {};
    }
}

// Every kind but text and number counts as temporal, including one added to `CellKind` later.
DisplayText::DisplayText(const DataStore& rows, std::string_view name, CellKind coltype,
                         bool displayvalue)
    : rows_(&rows),
      column_(rows.column_number(name)),
      is_temporal_(coltype != CellKind::Text && coltype != CellKind::Number),
      displayvalue_(displayvalue) {}

std::string DisplayText::of_get_display_text(int row, std::string_view format,
                                             bool use_format) const {
    try {
        // The empty format makes `read` fall back to the plain text of the value.
        std::string text = read(row, use_format && is_temporal_ ? format : "");
        return text.find_first_not_of(' ') == std::string::npos ? "" : text;
    } catch (const ExpressionError&) {
        return {};
    }
}

std::string DisplayText::read(int row, std::string_view format) const {
    // Comes first, so a shown text from a code table ignores `format`.
    if (displayvalue_)
        return rows_->lookup_display(row, column_);
    const Value value = rows_->get_item(row, column_);
    if (format.empty())
        return value.to_string();
    // Rows mostly share a format, so it is parsed again only when it differs from the last one.
    // This writes to members from a const method: threads must not share a `DisplayText` without a
    // lock.
    if (format != last_format_) {
        last_format_ = format;
        parsed_format_ = DisplayFormat(format);
    }
    return parsed_format_.apply(value);
}

DataStore& nested_rows(DataStore& source, std::string_view control, int row) {
    // Row 0 stands for no particular row, so it takes the child store, as a composite does in
    // every row.
    const bool is_per_row = row > 0 && source.definition().presentation != Presentation::Composite;
    return is_per_row ? source.nested_report(control, row) : source.get_child(control);
}

} // namespace velquist::xls
