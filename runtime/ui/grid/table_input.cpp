#include "runtime/ui/grid/table_input.h"

#include "runtime/ui/qt_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

#include <limits>

namespace velquist {
namespace {

/// Beyond every row and column; the cursor stops at the last.
constexpr int far_end = std::numeric_limits<int>::max();

bool is_printable(const QKeyEvent& key) {
    const bool is_shortcut = (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != 0;
    const QString text = key.text();
    return !is_shortcut && !text.isEmpty() && text.front().category() != QChar::Other_Control;
}

} // namespace

TableInput::TableInput(QWidget& host, TableWidget& table, CellCursor& cursor,
                       PointerListeners pointer, Handler enter_key)
    : host_(host),
      table_(table),
      cursor_(cursor),
      pointer_(std::move(pointer)),
      enter_key_(std::move(enter_key)),
      editor_(&table.viewport()),
      list_(host, [this](const Value& value) { act([&] { cursor_.choose(value); }); }) {
    editor_.hide();
    editor_.setFocusPolicy(Qt::NoFocus);
    editor_.setFocusProxy(&host);
    host.setAttribute(Qt::WA_InputMethodEnabled);
    host.installEventFilter(this);
    table.viewport().installEventFilter(this);
    table.on_arranged([this] { place_editor(); });
    connect(&editor_, &QLineEdit::textEdited, this,
            [this](const QString& text) { cursor_.type(text.toStdString()); });
}

void TableInput::point_out_text() {
    editor_.selectAll();
    host_.setFocus();
    table_.reveal_cursor();
}

void TableInput::finish_composing() {
    if (composing_)
        QGuiApplication::inputMethod()->commit();
    composing_ = false;
}

void TableInput::act(const Handler& action) {
    dispatch([&] {
        table_.refresh();
        action();
        table_.refresh();
    });
}

bool TableInput::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &host_)
        return filter_host(*event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (const auto& mouse = static_cast<QMouseEvent&>(*event); mouse.button() == Qt::LeftButton)
            act([&] { click(mouse.pos(), event->type() == QEvent::MouseButtonDblClick); });
        return true;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        return true;
    default:
        return false;
    }
}

bool TableInput::filter_host(QEvent& event) {
    switch (event.type()) {
    case QEvent::KeyPress: {
        bool used = true;
        act([&] { used = press_key(static_cast<QKeyEvent&>(event)); });
        event.setAccepted(true);
        return used;
    }
    case QEvent::InputMethod:
        act([&] { compose(static_cast<QInputMethodEvent&>(event)); });
        return true;
    case QEvent::InputMethodQuery:
        answer_input_method(static_cast<QInputMethodQueryEvent&>(event));
        return true;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        editor_.event(&event);
        table_.viewport().update();
        return false;
    default:
        return false;
    }
}

bool TableInput::press_key(QKeyEvent& key) {
    if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab)
        return press_tab(key);
    return press_command_key(key) || press_moving_key(key) || press_typing_key(key);
}

bool TableInput::press_tab(QKeyEvent& key) {
    if (key.modifiers().testFlag(Qt::ControlModifier)) {
        // Control-Tab leaves a long table at once; the window gets it as a plain Tab.
        key.setModifiers(key.modifiers() & Qt::ShiftModifier);
        return !cursor_.accept();
    }
    const bool back = key.key() == Qt::Key_Backtab || key.modifiers().testFlag(Qt::ShiftModifier);
    return move_on(back ? Direction::Backward : Direction::Forward);
}

bool TableInput::press_command_key(const QKeyEvent& key) {
    const CellPosition cell = cursor_.position();
    const bool typing = cursor_.pending_text().has_value();
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        press_enter();
        return true;
    case Qt::Key_Escape:
        cursor_.discard();
        return typing;
    case Qt::Key_F2:
        if (can_type() && !typing)
            start_typing(cursor_.stored_text());
        return true;
    case Qt::Key_Down:
        if (!key.modifiers().testFlag(Qt::AltModifier))
            return false;
        [[fallthrough]];
    case Qt::Key_F4:
        open_list();
        return true;
    case Qt::Key_Space:
        if (typing)
            return false;
        // A stray blank would wipe the cell; here it ticks a box or opens a list.
        cursor_.is_check_box(cell.column) ? cursor_.toggle() : open_list();
        return true;
    default:
        if (typing || !key.matches(QKeySequence::Copy))
            return false;
        QGuiApplication::clipboard()->setText(table_.cell_text(cell));
        return true;
    }
}

bool TableInput::press_moving_key(const QKeyEvent& key) {
    const auto [row, column] = cursor_.position();
    const bool typing = cursor_.pending_text().has_value();
    const bool by_rows = key.modifiers().testFlag(Qt::ControlModifier) || !cursor_.takes_input();
    const auto go = [this](CellPosition target) {
        cursor_.move_to(target);
        return true;
    };
    switch (key.key()) {
    case Qt::Key_Up:
        return go({row - 1, column});
    case Qt::Key_Down:
        return go({row + 1, column});
    case Qt::Key_PageUp:
        return go({row - table_.rows_per_page(), column});
    case Qt::Key_PageDown:
        return go({row + table_.rows_per_page(), column});
    case Qt::Key_Left:
        return key.modifiers() != Qt::ShiftModifier && move_sideways(Direction::Backward);
    case Qt::Key_Right:
        return key.modifiers() != Qt::ShiftModifier && move_sideways(Direction::Forward);
    case Qt::Key_Home:
        return !typing && go(by_rows ? CellPosition{1, column} : CellPosition{row, 0});
    case Qt::Key_End:
        return !typing && go(by_rows ? CellPosition{far_end, column} : CellPosition{row, far_end});
    default:
        return false;
    }
}

bool TableInput::press_typing_key(QKeyEvent& key) {
    if (!cursor_.pending_text()) {
        const bool erases = key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete;
        if (!can_type() || !(erases || is_printable(key) || key.matches(QKeySequence::Paste)))
            return false;
        start_typing("");
    }
    editor_.event(&key);
    return key.isAccepted();
}

void TableInput::press_enter() {
    const int refusals = cursor_.refusal_count();
    enter_key_();
    // If the handler's own `accept_text` was refused, the operator has been told already.
    if (cursor_.refusal_count() == refusals)
        move_on(Direction::Forward);
}

/// False at the end of the table, where Tab goes on to the next control.
bool TableInput::move_on(Direction direction) {
    if (!cursor_.accept())
        return true;
    const std::optional<CellPosition> next = cursor_.next_stop(direction);
    return next && cursor_.move_to(*next);
}

/// False while the caret has room to move inside the text.
bool TableInput::move_sideways(Direction direction) {
    const int step = static_cast<int>(direction);
    const auto edge = direction == Direction::Forward ? editor_.text().size() : 0;
    if (cursor_.pending_text() && (editor_.cursorPosition() != edge || editor_.hasSelectedText()))
        return false;
    if (cursor_.takes_input())
        cursor_.move_to({cursor_.position().row, cursor_.position().column + step});
    else
        table_.scroll_columns(step);
    return true;
}

/// Nothing is pending until the input method commits, so a composition that is abandoned leaves the
/// cell as it was.
void TableInput::compose(QInputMethodEvent& event) {
    if (!can_type())
        return;
    if (!cursor_.pending_text() && !composing_) {
        editor_.setText({});
        table_.reveal_cursor();
    }
    composing_ = !event.preeditString().isEmpty();
    editor_.event(&event);
}

void TableInput::answer_input_method(QInputMethodQueryEvent& query) {
    editor_.event(&query);
    const QPoint offset = editor_.mapTo(&host_, QPoint());
    for (const auto place : {Qt::ImCursorRectangle, Qt::ImAnchorRectangle}) {
        if (query.queries().testFlag(place))
            query.setValue(place, query.value(place).toRect().translated(offset));
    }
    query.setValue(Qt::ImInputItemClipRectangle, host_.rect());
}

void TableInput::click(QPoint point, bool twice) {
    finish_composing();
    host_.setFocus(Qt::MouseFocusReason);
    const std::optional<CellPosition> cell = table_.cell_at(point);
    PointerTarget target;
    if (cell) {
        const bool on_arrow = arrow_zone(table_.cell_rect(*cell)).contains(point);
        if (!cursor_.move_to(*cell) || cursor_.position() != *cell)
            return;
        const LayoutObject& object = *cursor_.columns()[cell->column].cell;
        target = {cell->row, object.name, object.kind};

        if (cursor_.is_check_box(cell->column))
            cursor_.toggle();
        else if (cursor_.has_list(cell->column) && (on_arrow || twice))
            open_list();
        else if (twice && can_type() && !cursor_.pending_text())
            start_typing(cursor_.stored_text());
    }
    (twice ? pointer_.double_clicked : pointer_.clicked)(target);
}

bool TableInput::can_type() const {
    const CellPosition cell = cursor_.position();
    return cursor_.is_editable(cell) && !cursor_.is_check_box(cell.column);
}

void TableInput::start_typing(const std::string& text) {
    editor_.setText(to_qt(text));
    cursor_.type(text);
}

void TableInput::open_list() {
    const CellPosition cell = cursor_.position();
    if (!cursor_.is_editable(cell) || !cursor_.has_list(cell.column))
        return;
    table_.reveal(cell);
    const QRect box = table_.cell_rect(cell);
    list_.drop_down(cursor_.choices(), cursor_.pending_text().value_or(cursor_.stored_text()),
                    {table_.viewport().mapToGlobal(box.topLeft()), box.size()});
}

/// It lies over the current cell even while hidden, since the input method asks where it is.
void TableInput::place_editor() {
    const CellPosition cell = cursor_.position();
    const Column* column = cursor_.data_column(cell.column);
    QRect box = table_.cell_rect(cell);
    if (cursor_.has_list(cell.column))
        box.setRight(arrow_zone(box).left());
    const bool is_figure =
        column && column->type.value_type == ValueType::Number && !cursor_.has_list(cell.column);
    editor_.setAlignment(is_figure ? Qt::AlignRight : Qt::AlignLeft);
    editor_.setGeometry(box);
    editor_.setVisible(cursor_.pending_text() || composing_);
    if (host_.hasFocus())
        QGuiApplication::inputMethod()->update(Qt::ImQueryInput);
}

} // namespace velquist
