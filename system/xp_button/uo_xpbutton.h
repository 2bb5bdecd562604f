#pragma once

#include "contracts/xp_button.h"
#include "runtime/ui/drawing.h"
#include "system/xp_button/uo_tooltip.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velquist::system {

/// A push button that paints its face from a skin: a row of state images side by side, each cut
/// into corners, edges and a middle. Corners are copied as they are, the edges and the middle are
/// repeated across the width and stretched to the height. Without a skin the face is flat. The
/// picture and the caption lie on the face. The face follows the size that the button had when
/// its style was last applied, which every change of size does.
class uo_xpbutton final : public XpButton {
public:
    uo_xpbutton(Window* window, std::string_view name, std::string_view caption,
                const XpButtonInit& ue_init);

    void ue_restyle() override;
    void of_set_property(bool latched) override;

    /// The tips; the button makes its own if the window gives it none.
    uo_tooltip* iuo_tooltip = nullptr;

    // What the button shows and holds; see `of_draw_background`.
    bool ib_hover = false;
    bool ib_pressed = false;
    bool ib_checked = false;
    PixelRect istr_rect;
    std::string is_skin = "none";
    int ii_skinheight = 0;
    int ii_skinwidth = 0;
    int ii_corner = 0;
    /// The pixels of one state image that take `il_backcolor`, by x and by y.
    std::vector<int> ii_pixelx;
    std::vector<int> ii_pixely;
    /// None for the flat face.
    std::optional<Bitmap> il_skindc;
    /// Empty without a picture.
    Bitmap il_icon;

    void of_load_skin();
    void of_release();
    void of_set_style();
    /// Gives the corner pixels of every state image the colour behind the button.
    void of_replace_color();
    /// The colour of the top left pixel, which is taken to lie behind the drawing; -1 if empty.
    static Rgb of_get_pixel_color(const Bitmap& bitmap);
    enum class PictureKind { Bitmap, Icon };
    /// The id of a stock picture, below 1 if there is none, -1 for an empty name. Bitmaps come
    /// before icons of the same name.
    static int of_get_stock_picture_id(std::string_view name, PictureKind& kind);
    /// Empty if there is no such picture.
    static Bitmap of_load_picture(const std::string& name, int size);

    /// Draws the whole button now.
    void of_paint() { repaint(); }

private:
    void paint(Canvas& canvas) override;
    void of_draw_background(Canvas& canvas) const;
    void of_draw_focus(Canvas& canvas) const;
    /// The state image to copy, or none for the flat face.
    std::optional<int> state_image() const;
    Rgb caption_color() const;

    void left_button_down() override { ue_lbuttondown(); }
    void pointer_moved(PixelPoint at, bool left_button_held) override;
    void left_button_up() override { ue_lbuttonup(); }
    bool key_down(int key) override { return ue_keydown(key); }
    void key_up(int) override { ue_keyup(); }
    void look_changed() override { ue_refresh(); }
    void resized() override { ue_restyle(); }
    PixelSize natural_size() const override;

    void ue_lbuttondown();
    void ue_mousemove(PixelPoint at, bool left_button_held);
    void ue_lbuttonup();
    bool ue_keydown(int key);
    void ue_keyup();
    void ue_refresh();
    void show_tip(PixelPoint at);

    /// Stands for the pointer being held by the button from entering it to leaving it.
    bool holds_pointer_ = false;
    std::unique_ptr<uo_tooltip> own_tooltip_;
    /// The tool of the button in `tip_owner_`, -1 until it has one.
    const uo_tooltip* tip_owner_ = nullptr;
    int tool_id_ = -1;
};

} // namespace velquist::system
