/*
 * Reads and sets a definition's properties by textual path. A path splits into an owner, either
 * the whole definition or an object, and a property name. The `any_..._field` functions walk the
 * owner's fields and offer each under its name; reading and setting share this walk and differ
 * only in what they do with the field that matches. Reading falls back on the `..._fact`
 * functions, whose answers are derived or fixed and cannot be set.
 */
#include "runtime/data/store/properties.h"

#include "runtime/core/text.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace velquist::data {
namespace {

// As an owner this word is tested before any object is looked up, so an object of that name cannot
// be reached by path.
constexpr std::string_view whole_definition = "datawindow";

// A field as text, and back.

std::string to_text(const std::string& text) {
    return text;
}

std::string to_text(bool flag) {
    return flag ? "yes" : "no";
}

template <class Code>
std::string to_text(Code code) {
    return std::to_string(static_cast<int>(code));
}

template <class T>
std::string to_text(const Property<T>& property) {
    // A flag that an expression can set is a number, as the expression's result is.
    using Shown = std::conditional_t<std::is_same_v<T, bool>, int, T>;
    // A `Property<bool>` therefore reads "1" or "0", while a plain `bool` field reads "yes" or
    // "no".
    std::string constant = to_text(static_cast<Shown>(property.value));
    if (property.expression.empty())
        return constant;
    // With an expression, the answer is quoted and holds both parts with a tab between them: the
    // constant 0, the tab, then for instance "if(je < 0, 255, 0)".
    return '"' + constant + '\t' + property.expression + '"';
}

void parse(const std::string& text, std::string& field) {
    field = text;
}

void parse(const std::string& text, bool& field) {
    const std::string word = lower(trim(text));
    // The field is written before the word is checked, so a word that is none of the six leaves it
    // false when this throws. `modify` is not affected, as it works on a copy.
    field = word == "1" || word == "yes" || word == "true";
    if (!field && word != "0" && word != "no" && word != "false")
        throw RuntimeError("属性值无效: " + text);
}

template <class Code>
void parse(const std::string& text, Code& field) {
    const std::string digits = trim(text);
    const char* const end = digits.data() + digits.size();
    int code = 0;
    const auto read = std::from_chars(digits.data(), end, code);
    // The whole trimmed text must be one integer that fits an `int`: "12a", "" and "99999999999"
    // all throw, and the field keeps its value.
    if (read.ec != std::errc() || read.ptr != end)
        throw RuntimeError("属性值无效: " + text);
    field = static_cast<Code>(code);
}

// Chosen for fields that are not a `Property`. They have nowhere to keep an expression, so one is
// refused rather than dropped silently.
template <class T>
void assign(const Setting& setting, T& field) {
    if (!setting.expression.empty())
        throw RuntimeError("此属性不能使用表达式: " + setting.expression);
    parse(setting.value, field);
}

template <class T>
void assign(const Setting& setting, Property<T>& property) {
    parse(setting.value, property.value);
    // Replaced even when the setting has none, so assigning a plain constant ends an earlier
    // expression.
    property.expression = setting.expression;
}

// The properties that are fields, and so can be both read and set. Each function offers its
// owner's fields to `is(name, field)` until that answers true.

bool any_look_field(auto& object, const auto& is) {
    return is("alignment", object.alignment) || is("color", object.color) ||
           is("background.color", object.background) || is("font.face", object.font.face) ||
           is("font.height", object.font.height) || is("font.weight", object.font.weight) ||
           is("font.italic", object.font.italic);
}

bool any_pen_field(auto& pen, const auto& is) {
    return is("pen.color", pen.color) || is("pen.style", pen.style) || is("pen.width", pen.width);
}

bool any_field_of_kind(auto& object, const auto& is) {
    switch (object.kind) {
    case ObjectKind::Text:
        return is("text", object.text) || any_look_field(object, is);
    case ObjectKind::Column:
        return is("format", object.format) || is("tabsequence", object.tab_order) ||
               is("protect", object.protect) || any_look_field(object, is);
    case ObjectKind::Compute:
        return is("format", object.format) || is("expression", object.expression) ||
               any_look_field(object, is);
    case ObjectKind::Line:
        // A line's start is stored in `x` and `y` but goes by "x1" and "y1"; its "x" and "width"
        // are derived in `object_fact`.
        return is("x1", object.x) || is("y1", object.y) || is("x2", object.x2) ||
               is("y2", object.y2) || any_pen_field(object.pen, is);
    case ObjectKind::Rectangle:
        // A rectangle's fill shares the `background` member, which other kinds expose as
        // "background.color".
        return is("brush.color", object.background) || any_pen_field(object.pen, is);
    case ObjectKind::Bitmap:
        return is("filename", object.filename);
    case ObjectKind::Report:
        break;
    }
    return false;
}

bool any_object_field(auto& object, const auto& is) {
    // Lines are kept out of the box properties, or setting "x" would move one end only.
    const bool is_box = object.kind != ObjectKind::Line;
    return is("visible", object.visible) || is("tag", object.tag) ||
           (is_box && (is("x", object.x) || is("y", object.y) || is("width", object.width) ||
                       is("height", object.height) || is("border", object.border))) ||
           any_field_of_kind(object, is);
}

bool any_definition_field(auto& definition, const auto& is) {
    // Band names can contain dots themselves, so the full name is built and compared: the path
    // "datawindow.header.1.height" arrives here as "header.1.height".
    for (auto& band : definition.bands) {
        const std::string name = band_name(band.id);
        if (is(name + ".height", band.height) || is(name + ".color", band.color))
            return true;
    }
    auto& print = definition.print;
    return is("readonly", definition.read_only) ||
           is("crosstab.staticmode", definition.static_crosstab) || is("zoom", print.zoom) ||
           is("print.paper.size", print.paper) || is("print.orientation", print.orientation) ||
           is("print.margin.left", print.margins.left) ||
           is("print.margin.right", print.margins.right) ||
           is("print.margin.top", print.margins.top) ||
           is("print.margin.bottom", print.margins.bottom);
}

struct Path {
    // Splits at the first dot only: "total.font.face" gives "total" and "font.face". Without a
    // dot, everything is the owner, and `min` keeps the start within the text, so the property is
    // empty. `owner` must be declared before `property`, whose initialiser uses its size. Both are
    // views into the caller's text, which must outlive them.
    explicit Path(std::string_view path)
        : owner(path.substr(0, path.find('.'))),
          property(path.substr(std::min(owner.size() + 1, path.size()))) {}

    std::string_view owner;
    std::string_view property;
};

/// Hands the field that `path` names to `use`; false if it names none.
bool use_field(auto& definition, const Path& path, const auto& use) {
    const auto is = [&](std::string_view name, auto& field) {
        if (name == path.property)
            use(field);
        return name == path.property;
    };
    if (path.owner == whole_definition)
        return any_definition_field(definition, is);
    auto* object = definition.find_object(path.owner);
    return object && any_object_field(*object, is);
}

// The properties that can only be read.

using Answer = std::optional<std::string>;

Answer column_fact(const Column& column, std::string_view property) {
    if (property == "coltype")
        return type_name(column.type);
    if (property == "edit.codetable")
        return to_text(!column.codes.empty());
    if (property == "edit.style") {
        // Indexed by the enumerator's value, so the names must stay in the order of `EditStyle`.
        static constexpr std::array names{"edit", "ddlb", "dddw", "checkbox"};
        return names.at(static_cast<std::size_t>(column.edit_style));
    }
    return std::nullopt;
}

Answer object_fact(const LayoutObject& object, std::string_view property) {
    if (property == "name")
        return object.name;
    if (property == "type")
        return std::string(kind_name(object.kind));
    if (property == "band")
        return band_name(object.band);
    if (object.kind == ObjectKind::Report && property == "dataobject")
        return object.data_object;
    if (object.kind == ObjectKind::Line && property == "x")
        return to_text(std::min(object.x.value, object.x2.value));
    if (object.kind == ObjectKind::Line && property == "width")
        return to_text(std::abs(object.x2.value - object.x.value));
    return std::nullopt;
}

template <class Items, class NameOf>
std::string name_list(const Items& items, NameOf name_of) {
    std::vector<std::string> names;
    std::ranges::transform(items, std::back_inserter(names), name_of);
    return join(names, "\t");
}

/// An entry for each group and each column object, with what no other property tells.
std::string syntax_of(const Definition& definition) {
    std::string syntax;
    int level = 0;
    for (const Group& group : definition.groups)
        syntax += "group(level=" + to_text(++level) + " by=(" + join(group.by, ", ") +
                  ") newpage=" + to_text(group.new_page) + " )\n";
    for (const LayoutObject& object : definition.objects) {
        if (object.kind == ObjectKind::Column)
            syntax += "column(name=" + object.name + " band=" + band_name(object.band) +
                      " row_in_detail=" + to_text(object.row_in_detail) + " )\n";
    }
    return syntax;
}

/// A composite's reports stand on their own; all others are nested, and shown row by row.
bool has_nested_reports(const Definition& definition) {
    return definition.presentation != Presentation::Composite &&
           std::ranges::count(definition.objects, ObjectKind::Report, &LayoutObject::kind) > 0;
}

Answer definition_fact(const Definition& definition, std::string_view property) {
    if (property == "processing")
        return to_text(definition.presentation);
    if (property == "units")
        return to_text(definition.units);
    if (property == "rows_per_detail")
        return to_text(definition.rows_per_detail);
    if (property == "nested")
        return to_text(has_nested_reports(definition));
    if (property == "bands")
        return name_list(definition.bands, [](const Band& band) { return band_name(band.id); });
    if (property == "objects")
        return name_list(definition.objects, &LayoutObject::name);
    if (property == "sparse")
        return join(definition.sparse, "\t");
    if (property == "syntax")
        return syntax_of(definition);
    return std::nullopt;
}

Answer fact(const Definition& definition, const Path& path) {
    if (path.owner == whole_definition)
        return definition_fact(definition, path.property);
    const LayoutObject* object = definition.find_object(path.owner);
    // An object hides a column of the same name: if it is a column object, the column it shows
    // supplies the facts, and if it is of another kind, there are none. A column without an object
    // is still found by its own name.
    const Column* column =
        object ? definition.column_of(*object) : definition.find_column(path.owner);
    if (Answer answer = object ? object_fact(*object, path.property) : std::nullopt)
        return answer;
    return column ? column_fact(*column, path.property) : std::nullopt;
}

} // namespace

std::string type_name(const ColumnType& type) {
    switch (type.value_type) {
    case ValueType::Number:
        // Scale 0 gives "long", scale 2 "decimal(2)".
        return type.scale == 0 ? "long" : "decimal(" + std::to_string(type.scale) + ")";
    case ValueType::Date:
        return "date";
    case ValueType::Time:
        return "time";
    case ValueType::DateTime:
        return "datetime";
    default:
        return "char(" + std::to_string(type.size) + ")";
    }
}

std::string normal_path(std::string_view path) {
    std::string normal = lower(path);
    // Blanks go everywhere, not just at the ends: "Je . Font.Face" becomes "je.font.face".
    std::erase_if(normal, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    return normal;
}

std::optional<std::string> describe_property(const Definition& definition, std::string_view path) {
    Answer answer;
    // The field is reported as it is defined, constant and expression, without evaluating anything
    // for a row. If none matches, `answer` stays empty and the facts are tried.
    use_field(definition, Path(path), [&answer](const auto& field) { answer = to_text(field); });
    return answer ? answer : fact(definition, Path(path));
}

void set_property(Definition& definition, std::string_view path, const Setting& setting) {
    // Facts such as "coltype" or "band" are not fields, so trying to set one ends in this error,
    // as does an unknown object or property.
    if (!use_field(definition, Path(path), [&setting](auto& field) { assign(setting, field); }))
        throw RuntimeError("没有可设置的属性: " + std::string(path));
}

} // namespace velquist::data
