/*
 * Keeps the tips of several controls in one tip window, made by the first `of_add_tool`; until
 * then the other calls do nothing.
 */
#include "system/xp_button/uo_tooltip.h"

#include "runtime/core/code_page.h"

namespace velquist::system {
namespace {

/// The tip window keeps 80 bytes of each text, the last for the terminating zero.
constexpr int longest_tip = 79;

} // namespace

uo_tooltip::uo_tooltip() : il_bkcolor(rgb(0xFF, 0xFF, 0xFF)), il_textcolor(rgb(0x1F, 0x29, 0x37)) {}

int uo_tooltip::of_add_tool(const Control& control, std::string_view text) {
    if (il_tiphandle == nullptr)
        il_tiphandle = std::make_unique<TipWindow>(ii_tipstyle == 1);
    // The colours are public fields, so a change takes effect at the next call that sets a text.
    apply_colors();
    // The number is used up even if the tool is refused: after a refused 1 the next tool gets 2.
    const int id = il_toolid++;
    return il_tiphandle->add_tool(control, id, left_bytes(text, longest_tip)) ? id : -1;
}

void uo_tooltip::of_set_tip(const Control& control, int id, std::string_view text) {
    if (il_tiphandle == nullptr)
        return;
    apply_colors();
    il_tiphandle->set_tip(control, id, left_bytes(text, longest_tip));
}

void uo_tooltip::of_relay_event(const Control& control, PixelPoint at) {
    if (il_tiphandle != nullptr)
        il_tiphandle->relay_pointer(control, at);
}

void uo_tooltip::apply_colors() {
    il_tiphandle->set_colors(il_textcolor, il_bkcolor);
}

} // namespace velquist::system
