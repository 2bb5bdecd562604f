#pragma once

#include "runtime/ui/drawing.h"
#include "runtime/ui/tip_window.h"

#include <memory>
#include <string_view>

namespace velquist {
class Control;
}

namespace velquist::system {

/// The tips of some controls, in one tip window that the first tool makes. A tip holds at most 79
/// bytes of code page 936 text, cut after a whole character.
class uo_tooltip {
public:
    int ii_tipstyle = 0; ///< 1 for balloon tips; read when the tip window is made
    Rgb il_bkcolor;
    Rgb il_textcolor;

    uo_tooltip();

    /// The number of the new tool, which covers all of `control`: 0 for the first tool, and one
    /// more for each after it; -1 if the tip window refuses it.
    int of_add_tool(const Control& control, std::string_view text);
    /// Gives a tool of `control` another text.
    void of_set_tip(const Control& control, int id, std::string_view text);
    /// Hands on that the pointer has moved to `at` on `control`.
    void of_relay_event(const Control& control, PixelPoint at);

    /// Null until the first tool.
    const TipWindow* tip_window() const { return il_tiphandle.get(); }

private:
    void apply_colors();

    std::unique_ptr<TipWindow> il_tiphandle;
    int il_toolid = 0;
};

} // namespace velquist::system
