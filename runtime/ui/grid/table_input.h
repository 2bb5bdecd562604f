#pragma once

#include "runtime/ui/dispatch.h"
#include "runtime/ui/grid/choice_list.h"
#include "runtime/ui/grid/table_widget.h"
#include "runtime/ui/pointer_target.h"

#include <QInputMethodEvent>
#include <QLineEdit>

namespace velquist {

/// Turns keys, composed text and clicks into moves and edits of the cursor.
///
/// The focus stays with `host` throughout, and the one edit box is merely handed its events. An
/// input method therefore never loses the first keystroke to a change of focus, and leaving the
/// table neither stores nor drops the pending text.
class TableInput final : public QObject {
public:
    TableInput(QWidget& host, TableWidget& table, CellCursor& cursor, PointerListeners pointer,
               Handler enter_key);

    /// Selects the pending text and takes the focus, so that the operator can type over it.
    void point_out_text();
    /// Makes the input method hand over what it is still holding.
    void finish_composing();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    /// Runs `action` as a handler, between two refreshes of the table.
    void act(const Handler& action);

    bool filter_host(QEvent& event);
    /// These answer whether the key was theirs.
    bool press_key(QKeyEvent& key);
    bool press_tab(QKeyEvent& key);
    bool press_command_key(const QKeyEvent& key);
    bool press_moving_key(const QKeyEvent& key);
    bool press_typing_key(QKeyEvent& key);
    void press_enter();
    bool move_on(Direction direction);
    bool move_sideways(Direction direction);

    void compose(QInputMethodEvent& event);
    void answer_input_method(QInputMethodQueryEvent& query);
    void click(QPoint point, bool twice);

    bool can_type() const;
    void start_typing(const std::string& text);
    void open_list();
    void place_editor();

    QWidget& host_;
    TableWidget& table_;
    CellCursor& cursor_;
    PointerListeners pointer_;
    Handler enter_key_;
    QLineEdit editor_;
    ChoiceList list_;
    bool composing_ = false;
};

} // namespace velquist
