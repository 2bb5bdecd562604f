#include "app/libraries.h"
#include "runtime/ui/gui.h"
#include "tests/support/folders.h"

#include <QString>

#include <gtest/gtest.h>

#include <iostream>

namespace {

void log_unless_about_the_missing_screen(QtMsgType, const QMessageLogContext&,
                                         const QString& text) {
    if (!text.startsWith("This plugin does not support") && !text.contains("XDG_RUNTIME_DIR"))
        std::cerr << text.toStdString() << '\n';
}

} // namespace

int main(int argument_count, char** arguments) {
    testing::InitGoogleTest(&argument_count, arguments);
    const auto screen = velquist::test::source_path("tests/support/gui/screen.json");
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screen.string()).c_str());
    qInstallMessageHandler(log_unless_about_the_missing_screen);

    const velquist::Gui gui(argument_count, arguments);
    velquist::register_libraries();
    return RUN_ALL_TESTS();
}
