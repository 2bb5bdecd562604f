/*
 * Sets up the Qt application with its language, number format and theme, and puts message boxes on
 * the screen. Constructing a `Gui` creates the application first, because the settings after it
 * rely on it, and redirects `message_box_seam` to `show_message_box`. `run` then dispatches events
 * for as long as the registry lists an open window.
 */
#include "runtime/ui/gui.h"

#include "runtime/ui/dispatch.h"
#include "runtime/ui/qt_text.h"
#include "runtime/ui/theme.h"
#include "runtime/ui/window_registry.h"

#include <QApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>

#include <clocale>

namespace velquist {
namespace {

void speak_chinese(QApplication& application) {
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QLocale::setDefault(chinese);
    auto* translator = new QTranslator(&application);
    if (translator->load(chinese, "qtbase", "_",
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

QMessageBox::Icon icon_of(Icon icon) {
    switch (icon) {
    case Icon::Exclamation:
        return QMessageBox::Warning;
    case Icon::StopSign:
        return QMessageBox::Critical;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Information:
        break;
    }
    return QMessageBox::Information;
}

QList<QMessageBox::StandardButton> buttons_of(Buttons buttons) {
    switch (buttons) {
    case Buttons::OkCancel:
        return {QMessageBox::Ok, QMessageBox::Cancel};
    case Buttons::YesNo:
        return {QMessageBox::Yes, QMessageBox::No};
    case Buttons::YesNoCancel:
        return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    case Buttons::Ok:
        break;
    }
    return {QMessageBox::Ok};
}

/// A message's lines as the box shows them. The system's texts break lines with "\r\n", and
/// the blank lines around a message would only widen the box.
QString shown_lines(const std::string& text) {
    // The pairs go first; otherwise "\r\n" would turn into two line breaks.
    return to_qt(text).replace("\r\n", "\n").replace('\r', '\n').trimmed();
}

} // namespace

Gui::Gui(int& argument_count, char** arguments)
    : application_(std::make_unique<QApplication>(argument_count, arguments)),
      message_boxes_(message_box_seam, show_message_box) {
    // Qt has just adopted the user's locale, in which database drivers would write "1,5".
    std::setlocale(LC_NUMERIC, "C");
    // `run` decides by the registry when to end, so Qt must not quit by itself when the last
    // window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    speak_chinese(*application_);
    theme::apply();
}

Gui::~Gui() {
    // The windows have to go while the application still exists; `application_` is destroyed only
    // after this body.
    WindowRegistry::instance().discard_all();
    QApplication::processEvents();
}

void Gui::run() {
    dispatch_events_while([] { return !WindowRegistry::instance().open_windows().empty(); });
}

int show_message_box(const MessageBox& box) {
    // An empty title would show as the name of the executable.
    const QString title = box.title.empty() ? " " : to_qt(box.title);
    QMessageBox dialog(icon_of(box.icon), title, shown_lines(box.text), QMessageBox::NoButton,
                       QApplication::activeWindow());
    dialog.setInformativeText(to_qt(box.detail));
    // Keeps a "<" in a message from being read as markup. It comes after the detail is set, since
    // only that creates the detail's label.
    for (QLabel* label : dialog.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    const auto buttons = buttons_of(box.buttons);
    for (const auto button : buttons)
        dialog.addButton(button);
    // `default_button` counts from 1: with Yes and No, 2 picks No. A number out of range falls
    // back to the last button.
    dialog.setDefaultButton(buttons.value(box.default_button - 1, buttons.last()));
    dialog.setEscapeButton(buttons.last());
    // The answer counts from 1 too, so Cancel after Yes and No gives 3. A result that matches no
    // button counts as the last one.
    const auto pressed = buttons.indexOf(static_cast<QMessageBox::StandardButton>(dialog.exec()));
    return static_cast<int>(pressed < 0 ? buttons.size() : pressed + 1);
}

} // namespace velquist
