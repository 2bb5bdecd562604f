/*
 * Builds a main window from a menu bar, a client area and a status bar, and places sheets inside
 * the client area. Menu items run their handlers through `dispatch`, and a sheet that opens gets a
 * menu entry which moves the focus to it. Closing the frame depends on the other open windows
 * agreeing to close.
 */
#include "runtime/ui/frame_window.h"

#include "runtime/ui/qt_text.h"
#include "runtime/ui/window_registry.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include <algorithm>

namespace velquist {
namespace {

// A template, so that the same code fills the menu bar and, by recursion, the menus below it. The
// caption "-" makes a separator even if the item has items of its own.
template <class Menu>
void add_items(Menu& menu, const std::vector<MenuItem>& items) {
    for (const MenuItem& item : items) {
        QAction* action = nullptr;
        if (item.caption == "-") {
            action = menu.addSeparator();
        } else if (item.items.empty()) {
            action = menu.addAction(to_qt(item.caption));
            QObject::connect(action, &QAction::triggered,
                             [clicked = item.clicked] { dispatch(clicked); });
        } else {
            QMenu* submenu = menu.addMenu(to_qt(item.caption));
            add_items(*submenu, item.items);
            action = submenu->menuAction();
        }
        action->setObjectName(to_qt(item.name));
    }
}

} // namespace

// `open_sheet` adds sheets to the layout made here.
FrameWindow::ClientArea::ClientArea(Window* window, std::string_view name)
    : Control(window, name, std::make_unique<QWidget>()) {
    widget().setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    (new QVBoxLayout(&widget()))->setContentsMargins({});
}

FrameWindow::FrameWindow(std::string title, PixelSize size, const std::vector<MenuItem>& menu)
    : Window({.title = std::move(title), .size = size}),
      menu_bar_(new QMenuBar(&widget())),
      status_bar_(new QStatusBar(&widget())) {
    add_items(*menu_bar_, menu);
    // `set_status` finds this label by its type and uses it without a check, so it must exist and
    // come first.
    status_bar_->addWidget(new QLabel);
    set_layout(mdi_1);
    QLayout& box = *widget().layout();
    box.setContentsMargins({});
    box.setSpacing(0);
    box.setMenuBar(menu_bar_);
    box.addWidget(status_bar_);
    move(centred(this->size(), screen_size()));
}

void FrameWindow::open_sheet(const WindowName& sheet, int menu_position) {
    open_window(sheet);
    Window* opened = sheet.window();
    if (opened == nullptr)
        return;
    // `Qt::Widget` drops the flags of a separate window, so the sheet is embedded.
    opened->widget().setParent(&mdi_1.widget(), Qt::Widget);
    mdi_1.widget().layout()->addWidget(&opened->widget());

    // Positions count from 1, and the action there must have a submenu.
    QMenu& menu = *menu_bar_->actions().at(menu_position - 1)->menu();
    menu.addSeparator();
    // Owned by the sheet's widget, so the entry leaves the menu when that widget is deleted.
    auto* entry = new QAction(to_qt(opened->title()), &opened->widget());
    QObject::connect(entry, &QAction::triggered, [opened] { opened->widget().setFocus(); });
    menu.addAction(entry);
}

void FrameWindow::set_status(std::string_view text) {
    auto& label = *status_bar_->findChild<QLabel*>();
    // Otherwise a text that looks like markup would be shown formatted.
    label.setTextFormat(Qt::PlainText);
    label.setText(to_qt(text));
}

bool FrameWindow::close_query_event() {
    auto others = WindowRegistry::instance().open_windows();
    // The frame is already closing and must not ask itself again.
    std::erase(others, this);
    std::ranges::reverse(others);
    // False sorts before true, so sheets come last, and each group keeps the reversed order: sheet
    // A, B, sheet C, D are closed as D, B, C, A. The first refusal ends the round and keeps the
    // frame open, though windows closed before it stay closed.
    std::ranges::stable_sort(others, {},
                             [](Window* each) { return each->kind() == WindowKind::Sheet; });
    return std::ranges::all_of(others, &Window::close_window);
}

} // namespace velquist
