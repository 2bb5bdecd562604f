/*
 * Joins a data store to two views, a table for grids and a board for other presentations, of which
 * one shows at a time. Store changes enter through `follow`, which updates the showing view and
 * then the cursor. Edits and moves go through `cursor_`, whose callbacks run the window's handlers
 * and reach back to the table and its input. Pointer events come from either view and record the
 * clicked row before a handler runs.
 */
#include "runtime/ui/data_window.h"

#include "runtime/data/registry.h"
#include "runtime/ui/bands/board_widget.h"
#include "runtime/ui/grid/table_input.h"
#include "runtime/ui/grid/table_widget.h"

#include <QVBoxLayout>

namespace velquist {
namespace {

template <class Function, class... Arguments>
void run_if_set(const Function& handler, const Arguments&... arguments) {
    if (handler)
        handler(arguments...);
}

} // namespace

// Member order matters: `cursor_` is built first and handed to the table and its input. Its
// callbacks use `input_` and `table_`, so they must not run until both exist. The store listener
// is registered before the definition is set, so that this first definition can reach `follow`.
DataWindow::DataWindow(Window* window, std::string_view name, Definition definition)
    : Control(window, name, std::make_unique<QWidget>()),
      cursor_(*this,
              {.item_changed = [this](const ItemChange& edit) { run_if_set(item_changed_, edit); },
               .row_changed = [this] { run_if_set(row_focus_changed_); },
               .refused = [this] { input_->point_out_text(); },
               .moved = [this] { table_->reveal_cursor(); }}),
      table_(std::make_unique<TableWidget>(widget(), *this, cursor_)),
      input_(std::make_unique<TableInput>(widget(), *table_, cursor_, pointer_listeners(),
                                          [this] { run_if_set(enter_key_); })),
      board_(std::make_unique<BoardWidget>(widget(), *this, pointer_listeners())) {
    auto* box = new QVBoxLayout(&widget());
    box->setContentsMargins({});
    box->addWidget(table_.get());
    box->addWidget(board_.get());

    on_change([this](const StoreChange& change) { follow(change); });
    set_definition(std::move(definition));
}

DataWindow::DataWindow(Window* window, std::string_view name, std::string_view definition_name)
    : DataWindow(window, name, definition_named(definition_name)) {}

// Defined here, where the view classes are complete, because the `unique_ptr` members need that to
// delete them.
DataWindow::~DataWindow() = default;

std::string DataWindow::get_column_name() const {
    const std::vector<GridColumn>& columns = cursor_.columns();
    return columns.empty() ? "" : columns[cursor_.position().column].cell->name;
}

void DataWindow::scroll_to_row(int row) {
    move_to({row, cursor_.position().column});
}

void DataWindow::set_column(std::string_view column) {
    const std::optional<int> found = cursor_.find_column(column);
    if (!found)
        throw RuntimeError("表格中没有显示这一列: " + std::string(column));
    move_to({get_row(), *found});
}

// The first attempt fails if pending text is refused. Discarding that text removes the obstacle,
// so the second attempt can go through.
void DataWindow::move_to(CellPosition target) {
    if (cursor_.move_to(target))
        return;
    cursor_.discard();
    cursor_.move_to(target);
}

bool DataWindow::accept_text() {
    // Composing must end first, so that the cursor accepts the text as it then stands.
    input_->finish_composing();
    return cursor_.accept();
}

void DataWindow::on_item_changed(Handler handler) {
    // Both overloads fill the same member, so setting either replaces the other's handler.
    item_changed_ = [handler = std::move(handler)](const ItemChange&) { handler(); };
}

void DataWindow::on_item_changed(std::function<void(const ItemChange&)> handler) {
    item_changed_ = std::move(handler);
}

void DataWindow::follow(const StoreChange& change) {
    if (change.kind == StoreChange::Kind::Definition)
        show_presentation();
    if (definition().presentation == Presentation::Grid)
        table_->follow(change);
    else
        board_->follow(change);
    // The cursor comes last because its callbacks can call on the table, which has to know the
    // change by then.
    cursor_.follow(change);
}

void DataWindow::show_presentation() {
    const bool is_table = definition().presentation == Presentation::Grid;
    table_->setVisible(is_table);
    board_->setVisible(!is_table);
    // A board takes no keyboard focus, since it has no current cell to type into.
    widget().setFocusPolicy(is_table ? Qt::StrongFocus : Qt::NoFocus);
    const auto policy = is_table ? QSizePolicy::Expanding : QSizePolicy::Fixed;
    widget().setSizePolicy(policy, policy);
}

// The closures refer to the handler members instead of copying them, since the constructor calls
// this before any handler is set. A click stores its row even when no handler exists; movement
// leaves that row alone.
PointerListeners DataWindow::pointer_listeners() {
    const auto click = [this](const PointerHandler& handler) {
        return [this, &handler](const PointerTarget& target) {
            clicked_row_ = target.row;
            run_if_set(handler, target);
        };
    };
    return {.clicked = click(clicked_),
            .double_clicked = click(double_clicked_),
            .moved = [this](const PointerTarget& target) { run_if_set(mouse_move_, target); }};
}

} // namespace velquist
