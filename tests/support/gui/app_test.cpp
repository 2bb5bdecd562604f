/*
 * Opens a window again and again, each time with a later database step failing, until one opening
 * runs through undisturbed.
 */
#include "tests/support/gui/app_test.h"

#include "tests/support/database/faults.h"

namespace velquist::test {

void AppTest::expect_never_half_open(const WindowName& name) {
    for (int step = 1;; ++step) {
        const FailingStatement fault(step);
        const bool opened = open(name).is_open();
        EXPECT_NE(opened, fault.has_failed()) << name.name() << " at step " << step;
        EXPECT_EQ(take_messages().size(), fault.has_failed() ? 1U : 0U);
        // The fault was never reached, so every step has had its turn.
        if (!fault.has_failed())
            return;
    }
}

} // namespace velquist::test
