/*
 * Builds the entries of a table's column list. The free functions make a complete entry from a
 * name and a type, and the methods then change it in place and return it, so that calls can be
 * chained. An entry has two halves: `column` describes the data and how it is edited, `cell` the
 * object that shows it. Later calls overwrite earlier ones, so `align` has to follow `codes`,
 * `choices`, `drop_down` or `check_box`, which set an alignment themselves.
 */
#include "runtime/data/table.h"

#include <algorithm>

namespace velquist {
namespace {

/// Fen are always shown; further places only where the value has them.
std::string number_format(int scale) {
    constexpr int fen_places = 2;
    if (scale == 0)
        return "0";
    // Scales 1 and 2 both give `#,##0.00`, and scale 4 gives `#,##0.00##`. Without `max`, scale 1
    // would ask for -1 characters, which turns into a huge unsigned length.
    return "#,##0.00" + std::string(std::max(scale - fen_places, 0), '#');
}

std::string default_format(const ColumnType& type) {
    switch (type.value_type) {
    case ValueType::Number:
        return number_format(type.scale);
    case ValueType::Date:
        return "yyyy-mm-dd";
    case ValueType::Time:
        return "hh:mm:ss";
    case ValueType::DateTime:
        return "yyyy-mm-dd hh:mm:ss";
    default:
        return {};
    }
}

Alignment default_alignment(const ColumnType& type) {
    switch (type.value_type) {
    case ValueType::Number:
        return Alignment::Right;
    case ValueType::Text:
        return Alignment::Left;
    default:
        return Alignment::Center;
    }
}

} // namespace

// As in the other methods, the reference leads to the entry itself. A chain begun on a temporary
// must be copied before the statement ends.
TableColumn& TableColumn::limit(int characters) {
    column.type.size = characters;
    return *this;
}

TableColumn& TableColumn::initial(Value value) {
    column.initial = std::move(value);
    return *this;
}

TableColumn& TableColumn::from(std::string sql) {
    column.source = std::move(sql);
    // `read_only` alone leaves the column updatable, so write-back has to be switched off
    // separately for a value that is an SQL expression.
    column.updatable = false;
    return read_only();
}

TableColumn& TableColumn::read_only() {
    // `make_table` numbers only the cells whose tab order is above 0, so this one stays out of the
    // sequence.
    cell.tab_order = 0;
    return *this;
}

TableColumn& TableColumn::protect_when(std::string condition) {
    cell.protect.expression = std::move(condition);
    return *this;
}

TableColumn& TableColumn::hidden(bool hide) {
    // Unlike `on_screen`, this leaves the column its objects, so that it can be shown later
    // without building the table again.
    cell.visible = !hide;
    return *this;
}

TableColumn& TableColumn::total() {
    has_total = true;
    return *this;
}

TableColumn& TableColumn::format(std::string display_format) {
    cell.format = std::move(display_format);
    return *this;
}

TableColumn& TableColumn::align(Alignment alignment) {
    cell.alignment = alignment;
    return *this;
}

TableColumn& TableColumn::choices(const std::vector<std::string>& texts) {
    std::vector<Code> code_table;
    code_table.reserve(texts.size());
    for (const std::string& text : texts)
        code_table.push_back({text, text});
    return codes(std::move(code_table));
}

TableColumn& TableColumn::codes(std::vector<Code> code_table) {
    column.edit_style = EditStyle::DropDownList;
    column.codes = std::move(code_table);
    // A numeric code would otherwise keep the right alignment of its type, although words are
    // shown in its place.
    return align(Alignment::Left);
}

TableColumn& TableColumn::drop_down(std::string definition, std::string data_column,
                                    std::string display_column) {
    column.edit_style = EditStyle::DropDownChild;
    column.child = {std::move(definition), std::move(data_column), std::move(display_column)};
    return align(Alignment::Left);
}

TableColumn& TableColumn::allow_typing() {
    // The edit style is left alone, so this may come before or after the call that sets the
    // drop-down.
    column.allow_typing = true;
    return *this;
}

TableColumn& TableColumn::check_box(Value ticked, Value cleared) {
    column.edit_style = EditStyle::CheckBox;
    column.codes = {{std::move(ticked), "是"}, {std::move(cleared), "否"}};
    return align(Alignment::Center);
}

TableColumn typed_column(std::string name, ColumnType type, std::string heading, int width) {
    // The name is copied first and moved second. Members in braces are initialized in order, so
    // the copy is made while `name` still has its text.
    return {.column = {.name = name, .type = type},
            .cell = {.kind = ObjectKind::Column,
                     .name = std::move(name),
                     .width = width,
                     .format = default_format(type),
                     .alignment = default_alignment(type),
                     .tab_order = 1},
            .heading = std::move(heading)};
}

TableColumn text_column(std::string name, std::string heading, int width) {
    return typed_column(std::move(name), text_type(), std::move(heading), width);
}

TableColumn integer_column(std::string name, std::string heading, int width) {
    return typed_column(std::move(name), integer_type, std::move(heading), width);
}

TableColumn money_column(std::string name, std::string heading, int width) {
    return typed_column(std::move(name), money_type, std::move(heading), width);
}

TableColumn quantity_column(std::string name, std::string heading, int width) {
    return typed_column(std::move(name), quantity_type, std::move(heading), width);
}

TableColumn amount_column(std::string name, std::string heading, int width) {
    return typed_column(std::move(name), amount_type, std::move(heading), width);
}

TableColumn date_column(std::string name, std::string heading, int width) {
    return typed_column(std::move(name), date_type, std::move(heading), width);
}

TableColumn datetime_column(std::string name, std::string heading, int width) {
    return typed_column(std::move(name), datetime_type, std::move(heading), width);
}

TableColumn data_column(std::string name, ColumnType type) {
    // `cell` keeps its defaults and has no name, so the column must stay off screen: headings and
    // totals are named after the cell.
    return {.column = {.name = std::move(name), .type = type}, .on_screen = false};
}

TableColumn computed_column(std::string name, std::string heading, std::string expression,
                            int width) {
    // Starting from a money column supplies format and alignment. The `column` half goes unused,
    // because `make_table` skips the columns of computed fields.
    TableColumn computed = money_column(std::move(name), std::move(heading), width).read_only();
    computed.cell.kind = ObjectKind::Compute;
    computed.cell.expression = std::move(expression);
    return computed;
}

// The format replaces the money format of `computed_column`, so the third row reads 3 and not
// 3.00.
TableColumn row_number_column() {
    constexpr int width = 52;
    return computed_column("row_number", "序号", "getrow()", width)
        .format("0")
        .align(Alignment::Center);
}

} // namespace velquist
