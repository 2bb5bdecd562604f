/*
 * Brings up the user interface, registers the libraries and opens the finance application; the
 * event loop starts only after a successful opening.
 */
#include "app/libraries.h"
#include "finance/application.h"
#include "runtime/ui/gui.h"

#include <cstdlib>

int main(int argc, char** argv) {
    velquist::Gui gui(argc, argv);
    velquist::register_libraries();

    velquist::finance::Application finance;
    if (!finance.open_event())
        return EXIT_FAILURE;
    gui.run();
    return EXIT_SUCCESS;
}
