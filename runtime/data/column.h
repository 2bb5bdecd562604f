#pragma once

#include "runtime/core/value.h"

#include <string>
#include <string_view>
#include <vector>

namespace velquist {

/// What a column or a retrieval argument holds.
struct ColumnType {
    ValueType value_type = ValueType::Text;
    int size = 0;  ///< the most characters of a text (0: any number), or digits of a number
    int scale = 0; ///< how many of those digits follow the point; the database holds them scaled
};

constexpr ColumnType text_type(int characters = 0) {
    return {ValueType::Text, characters};
}

constexpr ColumnType decimal_type(int digits, int scale) {
    return {ValueType::Number, digits, scale};
}

inline constexpr ColumnType integer_type = decimal_type(9, 0);
inline constexpr ColumnType key_type = decimal_type(18, 0);
inline constexpr ColumnType money_type = decimal_type(14, 2);    ///< wages and payments
inline constexpr ColumnType quantity_type = decimal_type(14, 4); ///< quantities and prices
inline constexpr ColumnType amount_type = decimal_type(18, 8);   ///< price × quantity, unrounded
inline constexpr ColumnType date_type{ValueType::Date};
inline constexpr ColumnType time_type{ValueType::Time};
inline constexpr ColumnType datetime_type{ValueType::DateTime};

enum class EditStyle {
    Edit,
    DropDownList,  ///< offers the column's code table
    DropDownChild, ///< offers the rows of another definition
    CheckBox,      ///< ticked for the first entry of the code table; cleared, it stores the second
};

/// A stored value and the text shown for it.
struct Code {
    Value value;
    std::string display;
};

struct DropDownChild {
    std::string definition;
    std::string data_column;
    std::string display_column; ///< empty: the data column itself
};

/// One value of every row. Where and how it is shown is up to the layout's column objects.
struct Column {
    std::string name; ///< lower case; also its name in the update table
    ColumnType type;
    Value initial;      ///< what a new row holds
    std::string source; ///< what the query selects for it, if not its name
    bool updatable = true;

    EditStyle edit_style = EditStyle::Edit;
    std::vector<Code> codes;
    DropDownChild child;
    bool allow_typing = false; ///< a drop-down also takes text that it does not offer
};

/// `value` as a column of `type` holds it: a number rounded to the scale, half away from zero.
/// Throws `RuntimeError` if it is too large, too long or of another type. Null fits every column.
Value fit_to_column(const ColumnType& type, Value value);

/// What the operator typed, fitted to the column. Blank text is null unless the column holds text;
/// a number may have thousands separators and full-width digits. Throws `RuntimeError` with the
/// reason for a refusal.
Value parse_for_column(const ColumnType& type, std::string_view typed);

} // namespace velquist
