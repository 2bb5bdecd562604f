/*
 * Paints a busy notice on a data window whose definition is built in code. The constructor gives
 * the plate to dw_1; open_event() then settles the wording in st_1 and copies it to both text
 * objects of the plate.
 */
#include "xls/convert/windows/w_tipsabc.h"

#include "runtime/ui/window_registry.h"

namespace velquist::xls {
namespace {

/// The notice is engraved: `st_text1` is its light lower edge.
Definition notice_plate() {
    constexpr int width = 400;
    constexpr int height = 88;
    constexpr Color plate_color = 0xFAF0E6;
    constexpr Color ink_color = 0x6B3F1F;
    // The height is one less than the plate's, so that the copy shifted down by 1 still ends at
    // 88, the lower edge.
    const auto lettering = [](std::string name, int y, Color color) {
        return LayoutObject{.name = std::move(name),
                            .band = header_band,
                            .y = y,
                            .width = width,
                            .height = height - 1,
                            .alignment = Alignment::Center,
                            .font = {.height = 12},
                            .color = color};
    };
    const LayoutObject rim{.kind = ObjectKind::Rectangle,
                           .name = "r_rim",
                           .band = header_band,
                           .width = width,
                           .height = height,
                           .pen = {.color = ink_color}};
    return {.bands = {{header_band, height, plate_color}},
            .objects = {rim, lettering("st_text1", 1, white_color),
                        lettering("st_text", 0, ink_color)}};
}

} // namespace

w_tipsabc::w_tipsabc()
    : Window({.title = "请稍候", .kind = WindowKind::Notice}), dw_1(this, "dw_1", notice_plate()) {
    // Only the plate is laid out; st_1 serves to hold the wording.
    set_layout(VBox{dw_1});
}

void w_tipsabc::open_event() {
    if (!message.stringparm.empty())
        st_1.set_text(message.stringparm);
    // Both objects need the same text, or the light edge would not match the dark lettering.
    dw_1.set_text("st_text1", st_1.text());
    dw_1.set_text("st_text", st_1.text());
}

} // namespace velquist::xls
