#pragma once

#include "runtime/data/definition.h"

#include <string>

namespace velquist {

struct PrinterSettings {
    std::string printer;          ///< empty: a PDF file
    Paper paper = Paper::Default; ///< by default, the one that the definition names
    int copies = 1;
};

/// Opens `w_print_setup` on `settings`, which are also the answer if it is cancelled.
PrinterSettings ask_printer_settings(const PrinterSettings& settings);

} // namespace velquist
