#pragma once

#include "runtime/core/seam.h"

#include <filesystem>
#include <optional>
#include <string>

namespace velquist {

struct SaveFileQuestion {
    std::string title;
    /// Added to a name that has none: "pdf".
    std::string extension;
    /// A description, a comma and a pattern, whose letter case is ignored: "PDF 文件, *.pdf".
    std::string filter;
    std::string suggested_name;
    /// False where the caller asks for itself before it replaces a file.
    bool confirm_overwrite = true;
};

/// The full path that the operator chose, or nothing if the dialog was cancelled.
extern Seam<std::optional<std::filesystem::path>(const SaveFileQuestion&)> ask_save_file_name;

} // namespace velquist
