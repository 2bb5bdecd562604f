#include "runtime/ui/grid/choice_list.h"

#include "runtime/ui/dispatch.h"
#include "runtime/ui/qt_text.h"

#include <QKeyEvent>
#include <QScreen>

namespace velquist {

ChoiceList::ChoiceList(QWidget& host, std::function<void(const Value&)> picked)
    : QListView(&host), picked_(std::move(picked)) {
    setObjectName("choices");
    setWindowFlags(Qt::Popup);
    // The click that closes the list must not reach the arrow and open it again.
    setAttribute(Qt::WA_NoMouseReplay);
    setModel(&texts_);
    setUniformItemSizes(true);
    setEditTriggers(NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMouseTracking(true);
    connect(this, &QListView::entered, this, &QListView::setCurrentIndex);
    connect(this, &QListView::clicked, this, [this](const QModelIndex& index) { pick(index); });
}

void ChoiceList::drop_down(std::vector<Code> choices, const std::string& text, const QRect& cell) {
    constexpr int most_rows = 12;
    constexpr int least_width = 120;
    if (choices.empty())
        return;
    choices_ = std::move(choices);
    QStringList texts;
    for (const Code& choice : choices_)
        texts.push_back(to_qt(choice.display));
    texts_.setStringList(texts);

    auto start = std::ranges::find(choices_, text, &Code::display);
    if (start == choices_.end())
        start = std::ranges::find_if(
            choices_, [&text](const Code& choice) { return choice.display.starts_with(text); });
    const auto row = start == choices_.end() ? 0 : start - choices_.begin();

    ensurePolished();
    const int rows = std::min(texts_.rowCount(), most_rows);
    QRect box(cell.bottomLeft() + QPoint(0, 1), QSize(std::max(cell.width(), least_width),
                                                      rows * sizeHintForRow(0) + 2 * frameWidth()));
    if (box.bottom() > parentWidget()->screen()->availableGeometry().bottom())
        box.moveBottom(cell.top() - 1);
    setGeometry(box);
    show();
    setCurrentIndex(texts_.index(static_cast<int>(row)));
}

void ChoiceList::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return pick(currentIndex());
    case Qt::Key_Escape:
    case Qt::Key_F4:
        return hide();
    default:
        QListView::keyPressEvent(event);
        event->accept();
    }
}

void ChoiceList::pick(const QModelIndex& index) {
    hide();
    if (index.isValid())
        dispatch([this, value = choices_[index.row()].value] { picked_(value); });
}

} // namespace velquist
