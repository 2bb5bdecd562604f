/*
 * Implements the store's rows, cells, filtering, sorting and searching on top of `State`, which
 * holds the definition, the row set, the surroundings that expressions see, and a view for
 * reading. Changes go to the row set, then the view is invalidated or told of the changed cell,
 * and the listener is called last, so that it reads the new state. Reads of cells and expressions
 * go through the view. Work that can fail is mostly done before the state is touched.
 */
#include "runtime/data/data_store.h"

#include "runtime/data/registry.h"
#include "runtime/data/store/arrange.h"
#include "runtime/data/store/state.h"
#include "runtime/data/store/storage.h"
#include "runtime/expr/quote.h"

#include <algorithm>
#include <utility>

namespace velquist {
namespace {

using Kind = StoreChange::Kind;

// Counts over shown, filtered and deleted rows alike. The predicate may be a member function of
// `Row`, since `count_if` invokes it through the pointers that hold the rows.
template <class Predicate>
int count_rows(const data::RowSet& rows, Predicate counts) {
    return static_cast<int>(std::ranges::count_if(rows.all(), counts));
}

/// The given arguments, and the bound ones for the rest.
std::vector<Value> all_arguments(const Definition& definition, std::vector<Value> given) {
    if (given.size() > definition.arguments.size())
        throw RuntimeError("数据窗口 " + definition.name + " 的检索参数过多");
    // The argument at the same position supplies the value: with three declared and one given, the
    // second and third use their own `bound`.
    while (given.size() < definition.arguments.size())
        given.push_back(definition.arguments[given.size()].bound);
    return given;
}

} // namespace

DataStore::DataStore() : DataStore(Definition{}) {}

// The connection is kept by address, not owned, and must outlive its use by the store.
DataStore::DataStore(Definition definition, Connection& connection)
    : state_(std::make_unique<State>(std::move(definition))), connection_(&connection) {}

DataStore::DataStore(std::string_view definition_name, Connection& connection)
    : DataStore(definition_named(definition_name), connection) {}

// Defaulted here because `State` is incomplete in the header and `unique_ptr` needs the whole type
// to destroy it. A moved-from store has no state and needs a new definition or an assignment
// before other use.
DataStore::DataStore(DataStore&&) noexcept = default;
DataStore& DataStore::operator=(DataStore&&) noexcept = default;
DataStore::~DataStore() = default;

void DataStore::set_definition(Definition definition) {
    // References obtained from `definition()` or `original_definition()` end with the old state.
    // The parameter is a copy, so passing the store's own definition works.
    state_ = std::make_unique<State>(std::move(definition));
    notify({Kind::Definition});
}

void DataStore::set_definition(std::string_view name) {
    set_definition(definition_named(name));
}

const Definition& DataStore::definition() const {
    return state_->definition;
}

const Definition& DataStore::original_definition() const {
    return state_->original;
}

void DataStore::bind_transaction(Connection& connection) {
    // Rows already held stay; the next retrieval or update uses the new connection.
    connection_ = &connection;
}

void DataStore::on_change(std::function<void(const StoreChange&)> listener) {
    listener_ = std::move(listener);
}

void DataStore::notify(const StoreChange& change) const {
    // Calling an empty `std::function` would throw, and a store need not have a listener.
    if (listener_)
        listener_(change);
}

int DataStore::retrieve_with(std::vector<Value> arguments) {
    // A copy, so that sorting and filtering see the new arguments while the store still has the
    // old ones. If the query, the sort or the filter throws, neither rows nor arguments have
    // changed.
    data::Surroundings surroundings = state_->surroundings;
    surroundings.arguments = all_arguments(definition(), std::move(arguments));
    data::RowSet rows = data::fetch_rows(*connection_, definition(), surroundings.arguments);
    data::sort_rows(rows, definition().sort, surroundings);
    data::filter_rows(rows, definition().filter, surroundings);

    state_->surroundings.arguments = std::move(surroundings.arguments);
    state_->replace_rows(std::move(rows));
    notify({Kind::Replaced});
    return row_count();
}

void DataStore::update() {
    // All rows are passed, since deleted and filtered ones may need writing too. The listener is
    // not called, so whoever displays row statuses must ask for them again.
    data::save_rows(*connection_, definition(), state_->rows.all());
}

void DataStore::reset_update() {
    state_->rows.forget_changes();
}

void DataStore::count_as_unstored() {
    state_->rows.forget_stored_copies();
}

int DataStore::modified_count() const {
    return count_rows(state_->rows, &data::Row::needs_saving);
}

int DataStore::deleted_count() const {
    return count_rows(state_->rows, &data::Row::needs_deleting);
}

int DataStore::row_count() const {
    return state_->view.row_count();
}

int DataStore::filtered_count() const {
    return count_rows(state_->rows,
                      [](const auto& row) { return row->buffer == data::Buffer::Filtered; });
}

int DataStore::insert_row(int before) {
    // Sized in advance because `transform` writes into existing elements.
    std::vector<Value> cells(definition().columns.size());
    std::ranges::transform(definition().columns, cells.begin(), &Column::initial);
    const int row = state_->rows.insert(std::move(cells), false, before);
    state_->view.invalidate();
    notify({Kind::RowInserted, row});
    return row;
}

int DataStore::load_row(std::vector<Value> values) {
    const std::vector<Column>& columns = definition().columns;
    if (values.size() > columns.size())
        throw RuntimeError("数据窗口 " + definition().name + " 没有这么多列");
    values.resize(columns.size());
    // Every value is fitted before the row is inserted, so a refusal adds nothing. `resize` has
    // filled the missing places with nulls, which fit any column.
    for (std::size_t place = 0; place < columns.size(); ++place)
        values[place] = fit_to_column(columns[place].type, std::move(values[place]));
    const int row = state_->rows.insert(std::move(values), true);
    state_->view.invalidate();
    notify({Kind::RowInserted, row});
    return row;
}

void DataStore::delete_row(int row) {
    // Id 0 means that no such row is shown, so nothing is removed and nothing reported.
    if (row_id(row) == 0)
        return;
    state_->rows.remove(row);
    state_->view.invalidate();
    notify({Kind::RowDeleted, row});
}

void DataStore::reset() {
    state_->replace_rows({});
    notify({Kind::Replaced});
}

RowStatus DataStore::get_item_status(int row) const {
    const data::Row* found = data::row_at(state_->rows.shown(), row);
    return found ? found->status() : RowStatus::Unchanged;
}

RowId DataStore::row_id(int row) const {
    const data::Row* found = data::row_at(state_->rows.shown(), row);
    return found ? found->id : 0;
}

int DataStore::row_of(RowId id) const {
    const data::RowList& shown = state_->rows.shown();
    const auto found = std::ranges::find(shown, id, &data::Row::id);
    // The position counts from 0 and row numbers from 1, which leaves 0 free for a row that is
    // filtered out, deleted or unknown.
    return found == shown.end() ? 0 : static_cast<int>(found - shown.begin()) + 1;
}

int DataStore::column_number(ColumnRef column) const {
    return state_->slot_of(column);
}

Value DataStore::get_item(int row, ColumnRef column) const {
    return state_->view.value(row, state_->slot_of(column));
}

Nullable<std::string> DataStore::get_item_string(int row, ColumnRef column) const {
    return get_item(row, column).as<std::string>();
}

Nullable<Decimal> DataStore::get_item_decimal(int row, ColumnRef column) const {
    return get_item(row, column).as<Decimal>();
}

Nullable<Date> DataStore::get_item_date(int row, ColumnRef column) const {
    return get_item(row, column).as<Date>();
}

Nullable<Time> DataStore::get_item_time(int row, ColumnRef column) const {
    return get_item(row, column).as<Time>();
}

Nullable<DateTime> DataStore::get_item_datetime(int row, ColumnRef column) const {
    return get_item(row, column).as<DateTime>();
}

void DataStore::set_item(int row, ColumnRef column, Value value) {
    // Reading uses `slot_of`, which also finds computed fields; writing needs a column with data.
    // The column is resolved before the row is checked, but the value is fitted only afterwards,
    // so a wrong type goes unnoticed when the row does not exist.
    const int number = state_->data_slot_of(column);
    data::Row* target = data::row_at(state_->rows.shown(), row);
    if (!target)
        return;
    value = fit_to_column(state_->scope.column_in(number)->type, std::move(value));
    Value& cell = target->cell(number);
    // Compared after fitting: 1.004 written to a money cell holding 1.00 is no change. `identical`
    // is needed because `==` is false for two nulls. A new row skips this test, as even writing
    // its initial value marks it as written, and `update` leaves out rows never written to.
    if (target->stored && identical(cell, value))
        return;

    const Value before = std::exchange(cell, std::move(value));
    target->mark_written(number);
    state_->view.cell_changed(row, number, before, cell);
    notify({Kind::Cell, row, number});
}

void DataStore::set_filter(std::string_view condition) {
    // Parsed only to let a bad condition throw before it replaces the current one; the result is
    // not kept.
    data::parse_filter(condition, state_->scope);
    state_->definition.filter = condition;
}

void DataStore::filter() {
    filter(definition().filter);
}

void DataStore::filter(std::string_view condition) {
    // Sent before the condition is tried. If filtering throws, the old filter stays in the
    // definition and no `Rearranged` follows, so a listener must not rely on the pair.
    notify({Kind::Filtering});
    data::filter_rows(state_->rows, condition, state_->surroundings);
    state_->definition.filter = std::string(condition);
    state_->view.invalidate();
    notify({Kind::Rearranged});
}

void DataStore::show_only(std::string_view column, std::string_view text) {
    filter(std::string(column) + "=" + quote(text));
}

void DataStore::set_sort(std::string_view criteria) {
    // As in `set_filter`, bad criteria throw here and the former ones remain.
    data::parse_sort(criteria, state_->scope);
    state_->definition.sort = criteria;
}

void DataStore::sort() {
    data::sort_rows(state_->rows, definition().sort, state_->surroundings);
    // The order of rows decides where groups begin, so what the view has worked out no longer
    // holds.
    state_->view.invalidate();
    notify({Kind::Rearranged});
}

int DataStore::find(std::string_view condition, int start, int end) const {
    const Expression test = compile(condition);
    // The range is clamped to the shown rows, whichever way it runs. With 8 rows, a search from 10
    // to 1 gives first 1, last 8 and step -1, and visits 8 down to 1. In an empty store last is 0,
    // so the loop never runs.
    const int first = std::max(std::min(start, end), 1);
    const int last = std::min(std::max(start, end), row_count());
    const int step = start <= end ? 1 : -1;
    for (int row = step > 0 ? first : last; row >= first && row <= last; row += step) {
        if (test.holds(state_->view, row))
            return row;
    }
    return 0;
}

int DataStore::find(std::string_view condition) const {
    return find(condition, 1, row_count());
}

void DataStore::group_calc() {
    // Called for its effect: asking for the starts makes the view work them out.
    state_->view.group_starts(1);
}

int DataStore::find_group_change(int row, int level) const {
    const std::vector<int>& starts = state_->view.group_starts(level);
    // Relies on the starts being in ascending order. With starts 1, 4 and 9, row 4 answers 4, row
    // 5 answers 9 and row 10 answers 0.
    const auto found = std::ranges::lower_bound(starts, row);
    return found == starts.end() ? 0 : *found;
}

Expression DataStore::compile(std::string_view expression) const {
    return {expression, state_->scope};
}

Value DataStore::evaluate(const Expression& expression, int row) const {
    return expression.evaluate(state_->view, row);
}

Value DataStore::evaluate(std::string_view expression, int row) const {
    // Goes through the scope's remembered parse, whereas `compile` builds a new expression on each
    // call.
    return evaluate(state_->scope.parsed(expression), row);
}

void DataStore::set_page(int page, int page_count) {
    // Neither invalidates the view nor calls the listener; the numbers count for later
    // evaluations.
    state_->surroundings.page = page;
    state_->surroundings.page_count = page_count;
}

} // namespace velquist
