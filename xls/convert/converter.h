#pragma once

#include "runtime/data/layout.h"
#include "xls/convert/options.h"

#include <filesystem>
#include <string>

namespace velquist {
class DataStore;
class DataWindow;
} // namespace velquist

namespace velquist::xls {

/// Writes a DataWindow to an .xls file that looks like the report. `ExportOptions` explains the
/// setters; the work is done by the stages in `collect/`, `layout/`, `grid/`, `bands/` and `run/`.
class n_cst_vo2dezer {
public:
    void of_set_title_row(bool on, std::string title_object);
    void of_set_open_prompt(bool on) { options_.ib_open_prompt = on; }
    void of_set_lines(bool on) { options_.ib_lines = on; }
    void of_set_frame(bool on) { options_.ib_frame = on; }
    void of_set_frame_range(bool on, std::string first_object, std::string last_object);
    void of_set_group_headers(bool on) { options_.ib_group_headers = on; }
    void of_set_skip_tag(std::string tag) { options_.is_skip_tag = std::move(tag); }
    /// A tolerance that is not above 0 stays as it was.
    void of_set_tolerance(int horizontal, int vertical);
    void of_set_freeze_header(int mode) { options_.ii_freeze_header = mode; }
    /// The class of a window that stays open while the file is written, and its parameter.
    void of_set_progress_window(std::string window, std::string text);

    /// Asks before it replaces a file, and tells the operator the outcome; a file that cannot be
    /// written is refused with the system's reason and the path. Answers 1, or -1 with whatever
    /// was at `path` untouched. The cell being typed is accepted first.
    int of_export(DataWindow* source, const std::filesystem::path& path) const;
    /// The same off the screen, where the first row counts as the current one.
    int of_export(DataStore& source, const std::filesystem::path& path) const;

    /// The red, green and blue of a system colour.
    static Color of_get_system_color(Color colour);

private:
    int run(DataStore& source, int current_row, const std::filesystem::path& path) const;
    void announce(const std::filesystem::path& path) const;

    ExportOptions options_;
};

} // namespace velquist::xls
