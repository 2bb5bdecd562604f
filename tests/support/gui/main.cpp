/*
 * Runs the tests on a screen in memory, which must be chosen before the Gui is made.
 */
#include "app/libraries.h"
#include "runtime/ui/gui.h"
#include "tests/support/gui/off_screen.h"

#include <gtest/gtest.h>

int main(int argument_count, char** arguments) {
    testing::InitGoogleTest(&argument_count, arguments);
    velquist::test::use_off_screen_display();

    const velquist::Gui gui(argument_count, arguments);
    velquist::register_libraries();
    return RUN_ALL_TESTS();
}
