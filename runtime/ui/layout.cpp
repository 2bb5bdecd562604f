/*
 * Describes a window's contents as nested values and builds the Qt layouts from them on demand. A
 * `Layout` holds only a function; containers keep copies of their parts and call them in turn when
 * `fill` runs. Each function adds its item to the box it is given and appends the widgets of
 * controls to a shared tab order. The `fill` for a whole window finally links that order and sets
 * the first focus.
 */
#include "runtime/ui/layout.h"

#include "runtime/ui/control.h"
#include "runtime/ui/geometry.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>

namespace velquist {
namespace {

using TabOrder = std::vector<QWidget*>;

constexpr int spacing = 10;

// The parts are kept by value, because the builder runs long after the caller's list is gone.
Layout::Builder box_of(QBoxLayout::Direction direction, std::vector<Layout> parts) {
    return [direction, parts = std::move(parts)](QBoxLayout& outer, TabOrder& tab_order) {
        auto* box = new QBoxLayout(direction);
        box->setSpacing(spacing);
        outer.addLayout(box);
        for (const Layout& part : parts)
            part.add_to(*box, tab_order);
    };
}

QGridLayout& add_grid(QBoxLayout& outer) {
    auto* grid = new QGridLayout;
    grid->setSpacing(spacing);
    outer.addLayout(grid);
    return *grid;
}

// Builders can add only to a `QBoxLayout`, so each grid cell gets a small box of its own.
QBoxLayout& add_cell(QGridLayout& grid, int row, int column, Qt::Alignment alignment = {}) {
    auto* cell = new QHBoxLayout;
    grid.addLayout(cell, row, column, alignment);
    return *cell;
}

// Keeps its content at the size it asks for, in the middle, where a layout would stretch it. It
// expands itself to claim the room around it.
class CentringWidget final : public QWidget {
public:
    explicit CentringWidget(QWidget& content) : content_(content) {
        content_.setParent(this);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

private:
    void resizeEvent(QResizeEvent*) override {
        content_.resize(content_.sizeHint());
        const auto [x, y] = centred({content_.width(), content_.height()}, {width(), height()});
        content_.move(x, y);
    }

    QWidget& content_;
};

} // namespace

// Only a reference is kept, so the control must still exist when the layout is filled.
Layout::Layout(Control& control)
    : builder_([&control](QBoxLayout& box, TabOrder& tab_order) {
          box.addWidget(&control.widget());
          tab_order.push_back(&control.widget());
      }) {}

Layout::Layout(const char* label)
    : builder_([text = QString(label)](QBoxLayout& box, TabOrder&) {
          auto* widget = new QLabel(text);
          widget->setTextFormat(Qt::PlainText);
          box.addWidget(widget);
      }) {}

void Layout::add_to(QBoxLayout& box, TabOrder& tab_order) const {
    builder_(box, tab_order);
}

QBoxLayout& Layout::fill(QWidget& widget, TabOrder& tab_order) const {
    auto* box = new QVBoxLayout(&widget);
    add_to(*box, tab_order);
    return *box;
}

QBoxLayout& Layout::fill(QWidget& window) const {
    TabOrder tab_order;
    QBoxLayout& box = fill(window, tab_order);
    // Qt ignores a tab link to or from a widget that takes no focus. Left in between A and C, such
    // a widget would leave those two unlinked; it could also come first and be given the focus.
    std::erase_if(tab_order,
                  [](const QWidget* each) { return each->focusPolicy() == Qt::NoFocus; });
    for (std::size_t next = 1; next < tab_order.size(); ++next)
        QWidget::setTabOrder(tab_order[next - 1], tab_order[next]);
    if (!tab_order.empty())
        tab_order.front()->setFocus();
    return box;
}

VBox::VBox(std::initializer_list<Layout> parts) : Layout(box_of(QBoxLayout::TopToBottom, parts)) {}

HBox::HBox(std::initializer_list<Layout> parts) : Layout(box_of(QBoxLayout::LeftToRight, parts)) {}

Tiles::Tiles(int columns, std::vector<Layout> parts)
    : Layout([columns, parts = std::move(parts)](QBoxLayout& outer, TabOrder& tab_order) {
          QGridLayout& grid = add_grid(outer);
          for (int index = 0; const Layout& part : parts) {
              // Fills row by row: with 3 columns, index 4 lands in row 1, column 1. `columns` must
              // not be 0.
              part.add_to(add_cell(grid, index / columns, index % columns), tab_order);
              ++index;
          }
      }) {}

Form::Form(std::initializer_list<Line> lines)
    : Layout([lines = std::vector(lines)](QBoxLayout& outer, TabOrder& tab_order) {
          QGridLayout& grid = add_grid(outer);
          // Spare width goes to the fields, so that the labels stay next to them.
          grid.setColumnStretch(1, 1);
          for (int row = 0; const Line& line : lines) {
              line.label.add_to(add_cell(grid, row, 0, Qt::AlignRight), tab_order);
              line.field.add_to(add_cell(grid, row, 1), tab_order);
              ++row;
          }
      }) {}

Stretch::Stretch() : Layout([](QBoxLayout& box, TabOrder&) { box.addStretch(); }) {}

Gap::Gap(int pixels) : Layout([pixels](QBoxLayout& box, TabOrder&) { box.addSpacing(pixels); }) {}

Weighted::Weighted(int weight, Layout part)
    : Layout([weight, part = std::move(part)](QBoxLayout& box, TabOrder& tab_order) {
          part.add_to(box, tab_order);
          // The weight goes to the item added last, which is right because each builder here adds
          // exactly one item to its box.
          box.setStretch(box.count() - 1, weight);
      }) {}

Centred::Centred(Control& control)
    : Layout([&control](QBoxLayout& box, TabOrder& tab_order) {
          // The box gets the wrapper but the tab order gets the control itself, as the wrapper
          // takes no focus.
          box.addWidget(new CentringWidget(control.widget()));
          tab_order.push_back(&control.widget());
      }) {}

} // namespace velquist
