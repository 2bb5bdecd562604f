#pragma once

#include <filesystem>

namespace velquist::fuzz {

/// Aborts, telling why, unless the file is a compound file whose stream "Workbook" is a whole run
/// of records: each within the limit of its length, a BOF first, every BOF closed by an EOF, and
/// each sheet that the book lists beginning where it says.
void check_workbook(const std::filesystem::path& file);

} // namespace velquist::fuzz
