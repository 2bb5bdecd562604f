#pragma once

#include "runtime/data/definition.h"

#include <optional>
#include <string>
#include <string_view>

/// A definition's properties as text, under paths such as "gz1_t.font.weight" and
/// "datawindow.header.1.height". Paths ignore case and blanks.
namespace velquist::data {

/// As "coltype" answers it: "char(40)", "long", "decimal(2)", "date", "time" or "datetime".
std::string type_name(const ColumnType& type);

/// In lower case and without blanks: the form in which the functions below take a path.
std::string normal_path(std::string_view path);

/// Nothing if there is no such property.
std::optional<std::string> describe_property(const Definition& definition, std::string_view path);

struct Setting {
    std::string value;
    std::string expression;
};

/// Throws `RuntimeError` if there is no such property, it is fixed, or the setting does not suit
/// it.
void set_property(Definition& definition, std::string_view path, const Setting& setting);

} // namespace velquist::data
