#pragma once

#include "runtime/core/seam.h"
#include "runtime/ui/window_handle.h"

#include <string>
#include <string_view>
#include <vector>

namespace velquist {

class DataStore;

/// The names of the installed printers, the default one first.
extern Seam<std::vector<std::string>()> printers_seam;

/// The modal window of `print_setup`.
inline constexpr WindowHandle<> w_print_setup{"w_print_setup"};

/// Lets the operator choose the printer and the paper, which hold until the program ends, and the
/// number of copies of the next print. Cancelling keeps the settings; it does not stop a print.
void print_setup();

/// Prints the shown rows on the chosen printer, or the default one. Where there is none, or the
/// operator chose so, writes a PDF file instead and proposes `title` as its name; the answer is
/// false if no name is given. Throws `RuntimeError` if the printer or the file fails.
///
/// What is too wide for the page is scaled down, on its side unless the definition says otherwise.
/// Every page has the header and footer bands, and no band is ever split.
bool print(DataStore& store, std::string_view title);

} // namespace velquist
