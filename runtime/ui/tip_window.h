#pragma once

#include "runtime/ui/drawing.h"

#include <memory>
#include <string>

namespace velquist {

class Control;

/// The one small window that shows the tips of a group of controls. A tool is a control with its
/// tip; the control hands its pointer moves on, and the tip shows below the pointer once the
/// pointer has rested on the control for a moment.
class TipWindow {
public:
    /// A balloon has round corners and points at the pointer.
    explicit TipWindow(bool balloon);
    ~TipWindow();
    TipWindow(const TipWindow&) = delete;
    TipWindow& operator=(const TipWindow&) = delete;

    bool balloon() const;
    void set_colors(Rgb text, Rgb background);

    /// A tool of `control` under a number that the caller chooses. False, and nothing added, if
    /// the control already has a tool of that number.
    bool add_tool(const Control& control, int id, const std::string& tip);
    /// False if the control has no tool of that number. A tip that shows takes the new text.
    bool set_tip(const Control& control, int id, const std::string& tip);
    int tool_count() const;

    /// The pointer has moved to `at` on `control`.
    void relay_pointer(const Control& control, PixelPoint at);
    /// The text of the tip that shows; empty while none does.
    std::string shown_tip() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace velquist
