#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velquist::test {

/// The text of each page as `pdftotext` lays it out, with every run of blanks made one.
std::vector<std::string> pdf_pages(const std::filesystem::path& file);

} // namespace velquist::test
