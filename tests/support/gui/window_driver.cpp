/*
 * Finds a window's controls by name and works them with synthetic mouse, key and input method
 * events. Actions pass through activate(), which refuses a window behind a modal one, and those on
 * a control through reach(), which also refuses what is hidden or disabled. Keys go to
 * keyboard_target(), worked out anew for each key because a key can move the focus. Input ends in
 * settle(), so that its effects are there when the test looks.
 */
#include "tests/support/gui/window_driver.h"

#include "runtime/ui/qt_text.h"
#include "tests/support/folders.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>

namespace velquist::test {
namespace {

[[noreturn]] void refuse(std::string_view subject, std::string_view complaint) {
    throw std::logic_error(std::string(subject) + ' ' + std::string(complaint));
}

/// The entries that lead from `menu` down to the item, itself included; none if it is not there.
QList<QAction*> path_to(const QString& item, const QWidget& menu) {
    for (QAction* action : menu.actions()) {
        if (action->objectName() == item)
            return {action};
        if (action->menu() == nullptr)
            continue;
        // Each level puts its own entry in front on the way back, so an item in a submenu gives
        // three entries, the outermost first.
        if (const auto rest = path_to(item, *action->menu()); !rest.empty())
            return QList{action} + rest;
    }
    return {};
}

} // namespace

void settle() {
    // Handling events can post new ones, hence the rounds. Deferred deletions are sent separately,
    // because processEvents() called outside an event loop leaves them waiting.
    for (int round = 0; round < 3; ++round) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

Window& WindowDriver::window() const {
    if (!is_open())
        refuse(name_.name(), "is not open");
    return *name_.window();
}

std::string WindowDriver::text(std::string_view name) const {
    const QWidget& widget = control(name).widget();
    // A combo box keeps its choice in another property than buttons and edits do. A widget with
    // neither property gives an invalid value.
    const QVariant text = widget.property(widget.inherits("QComboBox") ? "currentText" : "text");
    if (!text.isValid())
        refuse(name, "has no text");
    return text.toString().toStdString();
}

std::string WindowDriver::focus() const {
    // The focus may be in an inner widget, such as the line edit of a combo box, so this climbs
    // until an object name belongs to a control.
    for (auto* widget = window().widget().focusWidget(); widget; widget = widget->parentWidget())
        if (const Control* found = window().find_control(widget->objectName().toStdString()))
            return found->name();
    return "";
}

void WindowDriver::click(std::string_view name) const {
    QWidget& widget = reach(name);
    // A check box may be stretched far beyond its caption.
    const bool at_the_left = qobject_cast<QCheckBox*>(&widget) != nullptr;
    QTest::mouseClick(&widget, Qt::LeftButton, {},
                      at_the_left ? QPoint(8, widget.height() / 2) : widget.rect().center());
    settle();
}

void WindowDriver::choose(std::string_view name, std::string_view item) const {
    // A control that is no combo box makes this cast throw std::bad_cast.
    auto& list = dynamic_cast<QComboBox&>(reach(name));
    const int index = list.findText(to_qt(item));
    if (index < 0)
        refuse(name, "does not offer " + std::string(item));
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_F4);
    // This only moves the highlight in the open list. Return makes the choice, and the box then
    // signals it as it does for a user.
    list.view()->setCurrentIndex(list.model()->index(index, 0));
    QTest::keyClick(list.view(), Qt::Key_Return);
    settle();
}

void WindowDriver::choose_tab(std::string_view name, int position) const {
    auto* bar = reach(name).findChild<QTabBar*>();
    // Positions count from 1 and tabs from 0, so position 2 is the tab with index 1.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(position - 1).center());
    settle();
}

void WindowDriver::choose_menu(std::string_view item) const {
    activate();
    auto* bar = window().widget().findChild<QMenuBar*>();
    const auto path = bar ? path_to(to_qt(item), *bar) : QList<QAction*>();
    if (path.empty())
        refuse(item, "is in no menu");
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(path.front()).center());
    // An open menu ignores clicks until the real pointer has moved, so the keyboard goes on.
    for (qsizetype depth = 1; depth < path.size(); ++depth) {
        // For a path of three, the click has opened the first menu, and Return goes first to the
        // submenu's entry and then to the item. A path of one needs the click alone.
        QMenu* menu = path[depth - 1]->menu();
        menu->setActiveAction(path[depth]);
        QTest::keyClick(menu, Qt::Key_Return);
    }
    settle();
}

void WindowDriver::fill(std::string_view edit, std::string_view text) const {
    click(edit);
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Delete);
    type(text);
}

void WindowDriver::type(std::string_view text) const {
    // Going by whole code points keeps a character together that takes two units in UTF-16.
    for (const char32_t character : to_qt(text).toUcs4()) {
        if (character == '\t') {
            press(Qt::Key_Tab);
        } else if (character == '\n') {
            press(Qt::Key_Return);
        } else if (character < 0x80) {
            QTest::keyClick(&keyboard_target(), static_cast<char>(character));
        } else {
            QInputMethodEvent event;
            // Characters beyond ASCII come as committed input method text, one event for each,
            // since keyClick() takes only a plain char.
            event.setCommitString(QString::fromUcs4(&character, 1));
            QApplication::sendEvent(&keyboard_target(), &event);
        }
    }
    settle();
}

void WindowDriver::press(Qt::Key key, Qt::KeyboardModifiers modifiers) const {
    QTest::keyClick(&keyboard_target(), key, modifiers);
    settle();
}

void WindowDriver::close() const {
    activate();
    // The event goes straight to the widget and not through QWidget::close(), so what follows is
    // up to the window's own handling of it.
    QCloseEvent event;
    QApplication::sendEvent(&window().widget(), &event);
    settle();
}

void WindowDriver::screenshot(std::string_view variant) const {
    activate();
    settle();
    const std::string suffix = variant.empty() ? "" : "-" + std::string(variant);
    // A window of class w_login gives "screens/w_login.png", or with the variant "wrong"
    // "screens/w_login-wrong.png".
    const auto file = artifact_path("screens/" + window().class_name() + suffix + ".png");
    if (!window().widget().grab().save(to_qt(file.string())))
        refuse(file.string(), "cannot be written");
}

QWidget& WindowDriver::reach(std::string_view name) const {
    activate();
    QWidget& widget = control(name).widget();
    if (!widget.isVisible() || !widget.isEnabled())
        refuse(name, "is hidden or disabled");
    return widget;
}

void WindowDriver::activate() const {
    QWidget* top = window().widget().window();
    // A user could not get past a modal window either. The modal window itself passes this check.
    if (const QWidget* modal = QApplication::activeModalWidget(); modal && modal != top)
        refuse(name_.name(), "is behind a modal window");
    // While a list or menu is open the window is left as it is, since activating it could close
    // the popup that the next key is meant for.
    if (QApplication::activeWindow() != top && QApplication::activePopupWidget() == nullptr) {
        top->activateWindow();
        settle();
    }
}

QWidget& WindowDriver::keyboard_target() const {
    activate();
    QWidget* popup = QApplication::activePopupWidget();
    // An open popup takes the keys before the window does. If nothing inside has the focus, the
    // popup or window itself gets them.
    QWidget& top = popup ? *popup : *window().widget().window();
    return top.focusWidget() ? *top.focusWidget() : top;
}

} // namespace velquist::test
