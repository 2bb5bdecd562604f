// The part of `DataStore` that concerns how its rows are shown: display texts, properties and
// children.

#include "runtime/data/data_store.h"
#include "runtime/data/store/requests.h"
#include "runtime/data/store/state.h"

#include <algorithm>

namespace velquist {
namespace {

constexpr std::string_view invalid_answer = "!";
constexpr std::string_view no_value_answer = "?";

/// A computed field has no declared type, so it is judged by its first value.
std::string type_of_field(const DataStore& store, const LayoutObject& field) {
    Value value;
    // Stops at the first result that is not null. A store without rows still gets one try, at row
    // 1, since max(0, 1) is 1; if no row yields a value, the answer is "number".
    for (int row = 1; value.is_null() && row <= std::max(store.row_count(), 1); ++row) {
        try {
            value = store.evaluate(field.expression, row);
        } catch (const ExpressionError&) {
            continue; // A division by zero in this row says nothing about the type.
        }
    }
    const bool is_number = value.is_null() || value.type() == ValueType::Number;
    return is_number ? "number" : data::type_name({value.type()});
}

// A computed field's type shows only when it is evaluated over the rows, so it is handled before
// `describe_property`, which sees the definition alone and knows no `coltype` for such an object.
std::optional<std::string> describe_path(const DataStore& store, std::string_view path) {
    constexpr std::string_view type_property = ".coltype";
    if (path.ends_with(type_property)) {
        const auto* field =
            store.definition().find_object(path.substr(0, path.size() - type_property.size()));
        if (field && field->kind == ObjectKind::Compute)
            return type_of_field(store, *field);
    }
    return data::describe_property(store.definition(), path);
}

} // namespace

std::string DataStore::lookup_display(int row, ColumnRef column) const {
    return state_->view.display_value(row, state_->slot_of(column)).to_string();
}

std::vector<Code> DataStore::choices(ColumnRef column) const {
    const Column* found = state_->scope.column_in(state_->slot_of(column));
    return found ? state_->drop_downs.choices(*found) : std::vector<Code>();
}

std::string DataStore::display_text(const LayoutObject& object, int row) const {
    // Captures `row` by reference: a column object's format is evaluated after the shift below,
    // for the same row as its value.
    const auto formatted = [&](const Value& value) {
        return state_->scope.parsed_format(evaluate(object.format, row)).apply(value);
    };
    if (object.kind == ObjectKind::Text)
        return evaluate(object.text, row);
    if (object.kind == ObjectKind::Compute)
        return formatted(evaluate(object.expression, row));
    if (object.kind != ObjectKind::Column)
        return {};

    // In an n-up band, row 4 with `row_in_detail` 3 shows row 6; 1 leaves the row as it is.
    row += object.row_in_detail - 1;
    const int slot = state_->data_slot_of(object.column.empty() ? object.name : object.column);
    const Value value = state_->view.value(row, slot);
    // A code table entry or a drop-down's display text wins over the format, which applies only
    // when neither has an entry for the value.
    auto looked_up = state_->drop_downs.display(*state_->scope.column_in(slot), value);
    return looked_up ? std::move(*looked_up) : formatted(value);
}

std::string DataStore::describe(std::string_view request) const {
    try {
        if (const auto call = data::parse_evaluate(request)) {
            const Value result = evaluate(call->expression, call->row);
            return result.is_null() ? std::string(no_value_answer) : result.to_string();
        }
        // Property names are compared exactly, in lower case, so the path must be normalised
        // first.
        return describe_path(*this, data::normal_path(request))
            .value_or(std::string(invalid_answer));
    } catch (const RuntimeError&) {
        return std::string(invalid_answer);
    }
}

// Assignments are applied in order to a copy, so one that throws a `RuntimeError` leaves the
// definition in use as it was and notifies nobody. The result is the error's message, or empty
// text on success.
std::string DataStore::modify(std::string_view assignments) {
    try {
        Definition changed = definition();
        for (const data::Assignment& assignment : data::parse_assignments(assignments)) {
            data::set_property(changed, assignment.path, assignment.setting);
            // Parsed for its errors alone, before the copy takes effect; the result is not used.
            if (!assignment.setting.expression.empty())
                state_->scope.parsed(assignment.setting.expression);
            // A computed field's expression arrives as the plain value, not as a per-row
            // expression, so it needs a check of its own.
            if (assignment.path.ends_with(".expression"))
                state_->scope.parsed(assignment.setting.value);
        }
        // Copied, not moved, so that the objects keep their addresses.
        state_->definition = changed;
    } catch (const RuntimeError& error) {
        return error.what();
    }
    state_->layout_changed();
    notify({StoreChange::Kind::Layout});
    return {};
}

void DataStore::set_visible(std::string_view object, bool visible) {
    // The assignment builds a whole new `Property`, so an expression that governed visibility is
    // dropped and the constant holds for every row.
    edit_object(object, [visible](LayoutObject& edited) { edited.visible = visible; });
}

void DataStore::set_text(std::string_view object, std::string text) {
    edit_object(object, [&text](LayoutObject& edited) { edited.text = std::move(text); });
}

void DataStore::set_read_only(bool read_only) {
    state_->definition.read_only = read_only;
    notify({StoreChange::Kind::Layout});
}

void DataStore::edit_object(std::string_view object,
                            const std::function<void(LayoutObject&)>& edit) {
    edit(state_->object_named(object));
    state_->layout_changed();
    notify({StoreChange::Kind::Layout});
}

DataStore& DataStore::get_child(std::string_view name) {
    const auto connected = [this](DataStore& child) -> DataStore& {
        child.bind_transaction(*connection_);
        return child;
    };
    const LayoutObject* report = definition().find_object(name);
    if (report && report->kind == ObjectKind::Report) {
        auto& reports = state_->composite_reports;
        // The store is made on the first request only; later calls return the same one, bound
        // again to the connection that the parent holds by then.
        return connected(reports.try_emplace(report->name, report->data_object).first->second);
    }
    const Column& column = *state_->scope.column_in(state_->data_slot_of(name));
    if (column.edit_style != EditStyle::DropDownChild)
        throw RuntimeError("列 " + column.name + " 没有下拉数据窗口");
    return connected(state_->drop_downs.child(column));
}

DataStore& DataStore::nested_report(std::string_view object, int row) {
    const LayoutObject& report = state_->object_named(object);
    State::NestedReport& nested =
        state_->nested_reports.try_emplace({row_id(row), report.name}, report.data_object)
            .first->second;
    // Without a query there is nothing to retrieve, so the arguments are not even evaluated.
    if (nested.store.definition().query.empty())
        return nested.store;

    std::vector<Value> arguments;
    for (const std::string& argument : report.report_arguments)
        arguments.push_back(evaluate(argument, row));
    const auto same = [](const Value& a, const Value& b) { return identical(a, b); };
    // Retrieves on first use and whenever the arguments differ from the last ones: a row whose
    // argument stays 7 reuses its rows, and a change to 8 fetches anew. `retrieved_with` is set
    // last, so a retrieval that throws is tried again on the next call.
    if (!nested.retrieved_with || !std::ranges::equal(*nested.retrieved_with, arguments, same)) {
        nested.store.bind_transaction(*connection_);
        nested.store.retrieve_with(arguments);
        nested.retrieved_with = std::move(arguments);
    }
    return nested.store;
}

} // namespace velquist
