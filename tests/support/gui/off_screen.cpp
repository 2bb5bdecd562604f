/*
 * Selects Qt's offscreen platform, with its screen described in a JSON file, and filters Qt's log.
 * Qt reads the platform when the application object is made, so this has to run before that.
 */
#include "tests/support/gui/off_screen.h"

#include "tests/support/folders.h"

#include <QString>

#include <iostream>

namespace velquist::test {
namespace {

void log_unless_about_the_missing_screen(QtMsgType, const QMessageLogContext&,
                                         const QString& text) {
    // Everything else still reaches standard error.
    if (!text.startsWith("This plugin does not support") && !text.contains("XDG_RUNTIME_DIR"))
        std::cerr << text.toStdString() << '\n';
}

} // namespace

void use_off_screen_display() {
    const auto screen = source_path("tests/support/gui/screen.json");
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screen.string()).c_str());
    qInstallMessageHandler(log_unless_about_the_missing_screen);
}

} // namespace velquist::test
