#include "runtime/ui/grid/cell_cursor.h"

#include "runtime/core/message_box.h"
#include "runtime/core/text.h"

#include <algorithm>

namespace velquist {
namespace {

/// The entry that shows `text`, or else the only one that begins with it.
const Code* find_choice(const std::vector<Code>& choices, const std::string& text, bool complete) {
    if (const auto exact = std::ranges::find(choices, text, &Code::display); exact != choices.end())
        return &*exact;
    const auto begins = [&text](const Code& choice) { return choice.display.starts_with(text); };
    if (complete && std::ranges::count_if(choices, begins) == 1)
        return &*std::ranges::find_if(choices, begins);
    return nullptr;
}

} // namespace

CellCursor::CellCursor(DataStore& store, Listeners listeners)
    : store_(store), listeners_(std::move(listeners)) {}

void CellCursor::follow(const StoreChange& change) {
    using Kind = StoreChange::Kind;
    const auto [row, column] = position_;
    switch (change.kind) {
    case Kind::Cell:
        break;
    case Kind::RowInserted:
        place({change.row <= row ? row + 1 : row, column});
        break;
    case Kind::RowDeleted:
        place({change.row < row ? row - 1 : row, column});
        break;
    case Kind::Filtering:
        // The row being typed into may be about to leave the screen.
        if (!accept())
            discard();
        break;
    case Kind::Rearranged:
        place({store_.row_of(row_id_), column});
        break;
    case Kind::Layout:
        read_columns();
        break;
    case Kind::Definition:
        columns_.clear();
        read_columns();
        [[fallthrough]];
    case Kind::Replaced:
        discard();
        place({1, takes_input() ? tab_stops_.front() : 0});
        listeners_.moved();
        break;
    }
}

void CellCursor::read_columns() {
    const std::string current = columns_.empty() ? "" : columns_[position_.column].cell->name;
    const Definition& definition = store_.definition();
    columns_.clear();
    tab_stops_.clear();
    if (definition.presentation == Presentation::Grid)
        columns_ = grid_columns(definition);
    std::erase_if(columns_, [](const GridColumn& column) { return !column.cell->visible.value; });

    for (int column = 0; column < std::ssize(columns_) && !definition.read_only; ++column) {
        if (columns_[column].cell->tab_order > 0 && data_column(column))
            tab_stops_.push_back(column);
    }
    std::ranges::stable_sort(tab_stops_, {},
                             [this](int column) { return columns_[column].cell->tab_order; });

    const std::optional<int> kept = find_column(current);
    position_.column = kept.value_or(takes_input() ? tab_stops_.front() : 0);
    if (!kept || !is_editable(position_))
        discard();
}

std::optional<int> CellCursor::find_column(std::string_view name) const {
    for (int column = 0; column < std::ssize(columns_); ++column) {
        if (equal_ignoring_case(columns_[column].cell->name, name))
            return column;
    }
    return std::nullopt;
}

const Column* CellCursor::data_column(int column) const {
    if (column < 0 || column >= std::ssize(columns_))
        return nullptr;
    return store_.definition().column_of(*columns_[column].cell);
}

bool CellCursor::is_check_box(int column) const {
    const Column* data = data_column(column);
    return data && data->edit_style == EditStyle::CheckBox;
}

bool CellCursor::has_list(int column) const {
    const Column* data = data_column(column);
    return data && (data->edit_style == EditStyle::DropDownList ||
                    data->edit_style == EditStyle::DropDownChild);
}

bool CellCursor::is_editable(CellPosition cell) const {
    if (cell.row < 1 || cell.row > store_.row_count() ||
        std::ranges::find(tab_stops_, cell.column) == tab_stops_.end())
        return false;
    try {
        return !store_.evaluate(columns_[cell.column].cell->protect, cell.row);
    } catch (const RuntimeError&) {
        // This is asked while painting, which cannot report; in doubt the cell stays protected.
        return false;
    }
}

bool CellCursor::is_ticked(CellPosition cell) const {
    const Column& column = *data_column(cell.column);
    return store_.get_item(cell.row, column.name) == column.codes.front().value;
}

std::optional<CellPosition> CellCursor::next_stop(Direction direction) const {
    const int step = static_cast<int>(direction);
    const int stops = static_cast<int>(tab_stops_.size());
    // From a column that is no stop, the search begins at the stop that it stands before or after.
    int stop =
        static_cast<int>(std::ranges::find(tab_stops_, position_.column) - tab_stops_.begin());
    if (stop == stops) {
        const auto is_left = [this](int column) { return column < position_.column; };
        stop = static_cast<int>(std::ranges::count_if(tab_stops_, is_left)) - (step > 0 ? 1 : 0);
    }
    for (int row = position_.row; row >= 1 && row <= store_.row_count(); row += step) {
        for (stop += step; stop >= 0 && stop < stops; stop += step) {
            if (const CellPosition cell{row, tab_stops_[stop]}; is_editable(cell))
                return cell;
        }
        stop = step > 0 ? -1 : stops;
    }
    return std::nullopt;
}

bool CellCursor::move_to(CellPosition target) {
    if (target != position_ && !accept())
        return false;
    place(target);
    listeners_.moved();
    return true;
}

void CellCursor::place(CellPosition target) {
    const int last_column = std::max(static_cast<int>(columns_.size()) - 1, 0);
    position_ = {std::min(std::max(target.row, 1), store_.row_count()),
                 std::clamp(target.column, 0, last_column)};
    const RowId id = store_.row_id(position_.row);
    if (std::exchange(row_id_, id) != id) {
        discard();
        listeners_.row_changed();
    }
}

std::string CellCursor::stored_text() const {
    return store_.lookup_display(position_.row, data_column(position_.column)->name);
}

void CellCursor::type(std::string text) {
    pending_ = std::move(text);
    listeners_.moved();
}

bool CellCursor::accept() {
    if (!pending_)
        return true;
    if (*pending_ == stored_text()) {
        discard();
        listeners_.moved();
        return true;
    }
    Value value;
    try {
        value = parse(*pending_);
    } catch (const RuntimeError& error) {
        return refuse(error.what());
    }
    store(value);
    return true;
}

Value CellCursor::parse(const std::string& text) const {
    const Column& column = *data_column(position_.column);
    // An empty cell is one not filled in yet, which for a fixed set of codes has no meaning.
    if (text.empty() && column.edit_style == EditStyle::DropDownList && !column.allow_typing)
        throw RuntimeError("请从下拉列表中选择!");
    if (has_list(position_.column) && !text.empty()) {
        const std::vector<Code> offered = choices();
        if (const Code* choice = find_choice(offered, text, !column.allow_typing))
            return fit_to_column(column.type, choice->value);
        if (!column.allow_typing)
            throw RuntimeError("“" + text + "”不在列表中，请从下拉列表中选择!");
    }
    return parse_for_column(column.type, text);
}

bool CellCursor::refuse(const std::string& reason) {
    ++refusal_count_;
    listeners_.refused();
    message_box("提示", reason, Icon::Exclamation);
    return false;
}

std::vector<Code> CellCursor::choices() const {
    return store_.choices(data_column(position_.column)->name);
}

void CellCursor::choose(const Value& value) {
    if (is_editable(position_))
        store(value);
}

void CellCursor::toggle() {
    const std::vector<Code>& codes = data_column(position_.column)->codes;
    choose(is_ticked(position_) ? codes.back().value : codes.front().value);
}

/// Nothing is pending by the time the listener runs, so it cannot be told of one edit twice.
void CellCursor::store(const Value& value) {
    const std::string column = data_column(position_.column)->name;
    const ItemChange change{position_.row, column, store_.get_item(position_.row, column)};
    discard();
    listeners_.moved();
    if (identical(change.previous, value))
        return;
    store_.set_item(change.row, column, value);
    listeners_.item_changed(change);
}

} // namespace velquist
