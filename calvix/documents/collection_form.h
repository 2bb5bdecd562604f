#pragma once

#include "calvix/documents/document.h"

namespace velquist::calvix {

/// Prints a stored collection document for the staff to sign, after the printer's set-up.
void print_collection_form(const DocumentHead& head);

} // namespace velquist::calvix
