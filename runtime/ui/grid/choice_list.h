#pragma once

#include "runtime/data/column.h"

#include <QListView>
#include <QStringListModel>

#include <functional>

namespace velquist {

/// The list that drops down from a cell. A click or Enter picks; Escape or a click elsewhere
/// closes.
class ChoiceList final : public QListView {
public:
    ChoiceList(QWidget& host, std::function<void(const Value&)> picked);

    /// Below `cell`, which is in screen coordinates, or above it where there is no room. It opens
    /// on the entry that shows `text`, or else on the first that begins with it.
    void drop_down(std::vector<Code> choices, const std::string& text, const QRect& cell);

private:
    void keyPressEvent(QKeyEvent* event) override;
    void pick(const QModelIndex& index);

    std::function<void(const Value&)> picked_;
    std::vector<Code> choices_;
    QStringListModel texts_;
};

} // namespace velquist
