/*
 * Turns pointer moves over the board into a highlight and a sound, and clicks into commands. Both
 * handlers work from the name of the object under the pointer, and is_hover_object keeps the last
 * highlighted one so that its border can be taken off again.
 */
#include "finance/frame/w_main_choose.h"

#include "finance/frame/commands.h"
#include "finance/frame/dw_main_choose.h"

namespace velquist::finance {
namespace {

bool is_picture_or_caption(const PointerTarget& target) {
    return target.kind == ObjectKind::Bitmap || target.kind == ObjectKind::Text;
}

} // namespace

w_main_choose::w_main_choose()
    : Window({.title = "导航面板", .kind = WindowKind::Sheet}),
      dw_1(this, "dw_1", dw_main_choose()) {
    // The board is drawn in the detail band, so it needs one row to appear; that row also holds
    // `st`.
    dw_1.insert_row();
    set_layout(Centred{dw_1});

    dw_1.on_mouse_move([this](const PointerTarget& target) { ue_mousemove(target); });
    dw_1.on_clicked([this](const PointerTarget& target) { press(target); });
}

void w_main_choose::close_event() {
    offer_backup();
}

void w_main_choose::ue_mousemove(const PointerTarget& target) {
    // Anything else counts as no object, so moving onto a card's bare edge clears the highlight.
    const std::string object = is_picture_or_caption(target) ? target.object : "";
    // Moves within one object end here, so the sound plays once for each entry.
    if (object == is_hover_object)
        return;
    if (!is_hover_object.empty())
        set_border(is_hover_object, Border::None);
    is_hover_object = object;
    if (object.empty())
        return;
    set_border(object, Border::Shadow);
    dw_1.set_item(target.row, "st", object);
    play_prompt_sound();
}

void w_main_choose::press(const PointerTarget& target) {
    if (!is_picture_or_caption(target))
        return;
    // Stays lowered until ue_mousemove() sees the pointer on something else.
    set_border(target.object, Border::Lowered);
    if (const Tile* tile = tile_of(target.object))
        open_module(tile->module);
    else if (target.object == help_picture)
        show_help();
    else if (target.object == password_picture)
        open_window(windows::w_password);
    else if (target.object == exit_picture)
        velquist::close_window(windows::w_main);
}

void w_main_choose::set_border(const std::string& object, Border border) {
    dw_1.edit_object(object, [border](LayoutObject& shown) { shown.border = border; });
}

} // namespace velquist::finance
