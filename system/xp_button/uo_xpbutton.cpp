/*
 * Draws a push button from a strip of state images and turns pointer and key events into clicks.
 * `of_set_style` copies the metrics and pixels of the style into the button's fields, then loads
 * the picture and the skin. Event handlers change flags such as `ib_hover` and `ib_pressed` and
 * repaint, and `paint` relies on `state_image` to turn the flags into the image to copy. The
 * painted rectangle is taken when a style is applied, so a new style, picture or size needs
 * `ue_restyle` to show.
 */
#include "system/xp_button/uo_xpbutton.h"

#include "runtime/core/text.h"
#include "runtime/platform/system_colors.h"

#include <algorithm>
#include <array>
#include <span>

namespace velquist::system {
namespace {

// These numbers are positions in `styles`, as are the 5, 8 and 10 in `caption_color`, so a row
// inserted before them would give their behaviour to another skin.
constexpr int flat = 9;
constexpr int toolbar = 11;
constexpr int always_focused = 1;

// Entries with the same index in an x and a y array form one point inside a single state image:
// here index 3 is (88, 0), in the top row of an image 90 wide.
constexpr int corona_x[] = {0, 0, 1, 88, 89, 89, 0, 0, 1, 88, 89, 89};
constexpr int corona_y[] = {0, 1, 0, 0, 0, 1, 23, 24, 24, 24, 24, 23};
constexpr int small_x[] = {0, 17, 0, 17};
constexpr int small_y[] = {0, 0, 20, 20};
constexpr int button_x[] = {0, 39, 0, 39};
constexpr int button_y[] = {0, 0, 28, 28};
constexpr int wide_x[] = {0, 89, 0, 89};
constexpr int wide_y[] = {0, 0, 23, 23};
constexpr int devoir_x[] = {0, 32, 0, 32};
constexpr int toolbar_x[] = {0, 38, 0, 38};
constexpr int toolbar_y[] = {0, 0, 36, 36};

/// A row of the style table. A row without metrics or pixels keeps those of the style before.
struct Style {
    std::string_view skin;
    bool has_metrics = false;
    int height = 0;
    int width = 0;
    int corner = 0;
    std::span<const int> pixel_x;
    std::span<const int> pixel_y;
    bool has_pixels = !pixel_x.empty();
};

// Height stands before width: `25, 90, 5` is an image 25 high and 90 wide with corners of 5.
constexpr std::array<Style, 12> styles{{
    {"RESOURCE_XP_Corona", true, 25, 90, 5, corona_x, corona_y},
    {"RESOURCE_XP_Platinum", true, 21, 18, 5, small_x, small_y},
    {"RESOURCE_XP_homested", true, 21, 18, 5, small_x, small_y},
    {"RESOURCE_XP_darkred", true, 21, 18, 5, small_x, small_y},
    {"RESOURCE_XP_blue", true, 21, 18, 5, small_x, small_y},
    {"bmp\\xp_button.bmp", true, 29, 40, 3, button_x, button_y},
    {"bmp\\xp_button1.bmp", true, 24, 90, 4, wide_x, wide_y},
    {"bmp\\xp_buttonmsn.bmp", true, 27, 36, 4},
    {"bmp\\xp_buttonDevoir.bmp", true, 24, 33, 9, devoir_x, wide_y},
    {"none"},
    {"bmp\\xp_Cotabbtn.bmp", true, 22, 99, 5},
    {"bmp\\xp_toolbar.bmp", true, 37, 39, 5, toolbar_x, toolbar_y},
}};

const Style* style_of(int number) {
    return number >= 0 && number < std::ssize(styles) ? &styles[number] : nullptr;
}

/// The skin files are loaded at a fixed size, whatever the size of the file.
struct SkinFile {
    std::string_view name;
    PixelSize size;
};

// Each width is the style's width times its number of state images: 5 * 40 = 200 for
// `xp_button.bmp`, 3 * 39 = 117 for `xp_toolbar.bmp`.
constexpr std::array skin_files{
    SkinFile{"bmp\\xp_button.bmp", {200, 29}},    SkinFile{"bmp\\xp_button1.bmp", {450, 24}},
    SkinFile{"bmp\\xp_buttonmsn.bmp", {180, 27}}, SkinFile{"bmp\\xp_buttonDevoir.bmp", {165, 24}},
    SkinFile{"bmp\\xp_Cotabbtn.bmp", {495, 22}},  SkinFile{"bmp\\xp_toolbar.bmp", {117, 37}},
};

/// The skins are compiled in: the files of the folder "bmp", and the bitmaps of the skin library
/// by their names.
Bitmap skin_bitmap(const std::string& name) {
    const std::string folder = ":/system/xp_button/";
    for (const SkinFile& file : skin_files)
        if (file.name == name)
            return Bitmap::load(folder + "bmp/" + name.substr(name.find('\\') + 1), file.size);
    return Bitmap::load(folder + "ButtonSkin/" + name + ".bmp");
}

// Must agree with `state_image`: 0 to 2 for the toolbar are hover, pressed and latched; 0 to 4
// elsewhere are plain, pressed, disabled, hover and default.
int state_images_of(int style) {
    return style == toolbar ? 3 : 5;
}

constexpr int gap_after_picture = 3;
constexpr int padding = 14;
constexpr int natural_height = 30;

} // namespace

uo_xpbutton::uo_xpbutton(Window* window, std::string_view name, std::string_view caption,
                         const XpButtonInit& ue_init)
    : XpButton(window, name, caption) {
    // Set before `ue_init` so that the callback can replace it; the style is applied last, to take
    // up whatever the callback has set.
    il_backcolor = button_face_color();
    if (ue_init)
        ue_init(*this);
    of_set_style();
}

void uo_xpbutton::of_set_style() {
    istr_rect = client_rect();
    if (const Style* style = style_of(ii_style)) {
        is_skin = style->skin;
        if (style->has_metrics) {
            ii_skinheight = style->height;
            ii_skinwidth = style->width;
            ii_corner = style->corner;
        }
        if (style->has_pixels) {
            ii_pixelx.assign(style->pixel_x.begin(), style->pixel_x.end());
            ii_pixely.assign(style->pixel_y.begin(), style->pixel_y.end());
        }
    }
    if (!is_picture.empty())
        il_icon = of_load_picture(is_picture, ii_picturesize);
    // Comes after the picture is loaded, because `natural_size` counts its width.
    natural_size_changed();
    of_load_skin();
    of_paint();
}

void uo_xpbutton::of_load_skin() {
    // A number outside the table draws flat, so it needs no skin either.
    if (ii_style == flat || style_of(ii_style) == nullptr || is_skin == "none") {
        il_skindc.reset();
        return;
    }
    il_skindc = skin_bitmap(is_skin);
    // A background of 0 leaves the corner pixels of the bitmap as they are.
    if (il_backcolor != 0)
        of_replace_color();
}

void uo_xpbutton::of_release() {
    il_skindc.reset();
    il_icon = {};
}

// Releasing first lets a removed picture disappear, as `of_set_style` replaces `il_icon` only when
// a name is set.
void uo_xpbutton::ue_restyle() {
    of_release();
    of_set_style();
}

// Needs a loaded skin and the metrics of its style. For style 5, image 2 and the point (39, 0), it
// sets x = 2 * 40 + 39 = 119.
void uo_xpbutton::of_replace_color() {
    const std::size_t pixels = std::min(ii_pixelx.size(), ii_pixely.size());
    for (int image = 0; image < state_images_of(ii_style); ++image)
        for (std::size_t i = 0; i < pixels; ++i)
            il_skindc->set_pixel(image * ii_skinwidth + ii_pixelx[i], ii_pixely[i], il_backcolor);
}

Rgb uo_xpbutton::of_get_pixel_color(const Bitmap& bitmap) {
    return bitmap.pixel(0, 0);
}

// `kind` means something only with an id above 0: it ends as `Icon` when neither kind is found and
// is untouched for an empty name.
int uo_xpbutton::of_get_stock_picture_id(std::string_view name, PictureKind& kind) {
    if (name.empty())
        return -1;
    int id = stock_pictures::bitmap_id(name);
    kind = PictureKind::Bitmap;
    if (id < 1) {
        id = stock_pictures::icon_id(name);
        kind = PictureKind::Icon;
    }
    return id;
}

// Tells the kind from the name: `.ico` or `.bmp` in either letter case means a file, and `!` a
// stock picture. Bitmaps are masked by the colour of their top left pixel, while icons are
// returned as loaded.
Bitmap uo_xpbutton::of_load_picture(const std::string& name, int size) {
    const std::string lowered = lower(name);
    if (pos(lowered, ".ico") > 0)
        return Bitmap::load(name, {size, size});
    if (pos(lowered, ".bmp") > 0) {
        const Bitmap bitmap = Bitmap::load(name, {size, size});
        return bitmap.masked(of_get_pixel_color(bitmap));
    }
    if (pos(name, "!") > 0) {
        PictureKind kind = PictureKind::Bitmap;
        const int id = of_get_stock_picture_id(name, kind);
        if (id > 0 && kind == PictureKind::Bitmap) {
            const Bitmap bitmap = stock_pictures::bitmap(id);
            return bitmap.masked(of_get_pixel_color(bitmap));
        }
        if (id > 0)
            return stock_pictures::icon(id);
    }
    return {};
}

// A caption 50 wide with a 16 pixel picture gives 50 + 16 + 3 + 2 * 14 = 97 by 30.
PixelSize uo_xpbutton::natural_size() const {
    const int picture = il_icon.empty() ? 0 : ii_picturesize + gap_after_picture;
    return {text_width(text()) + picture + 2 * padding, natural_height};
}

void uo_xpbutton::paint(Canvas& canvas) {
    of_draw_background(canvas);

    const bool has_picture = !il_icon.empty();
    const int size = ii_picturesize;
    PixelRect text_rect = istr_rect;
    if (has_picture)
        text_rect.left = istr_rect.left + size + gap_after_picture;
    if (ib_pressed && enabled())
        text_rect = {text_rect.left + 1, text_rect.top + 1, text_rect.right + 1,
                     text_rect.bottom + 1};
    const PixelRect shadow_rect{text_rect.left + 1, text_rect.top + 1, text_rect.right + 1,
                                text_rect.bottom + 1};

    const std::string caption = text();
    const int y = (istr_rect.height() - size) / 2 + 1;
    // A picture below 20 pixels ends at x = 22, so a size of 16 starts at 6; larger ones start at
    // 4.
    int x = size < 20 ? 22 - size : 4;
    if (caption.empty())
        x = (istr_rect.width() - size) / 2;

    if (has_picture) {
        if (ib_pressed)
            canvas.picture(il_icon, {x + 1, y + 1}, {size, size});
        else if (enabled())
            canvas.picture(il_icon, {x, y}, {size, size});
        else
            canvas.greyed_picture(il_icon, {x, y});
    }

    if (enabled()) {
        canvas.text(text_rect, caption, caption_color());
    } else {
        // Engraved: the light copy lies one pixel lower right, under the shaded one.
        canvas.text(shadow_rect, caption, resolve_color(button_highlight));
        canvas.text(text_rect, caption, resolve_color(button_shadow));
    }

    if (has_focus() && (ib_focusrect || ii_style == always_focused))
        of_draw_focus(canvas);
}

Rgb uo_xpbutton::caption_color() const {
    const bool white = (ib_hover && enabled() && (ii_style == 5 || ii_style == 8)) ||
                       (is_default() && ii_style == 5) ||
                       (ib_hover && !ib_pressed && ii_style == 10);
    return white ? rgb(255, 255, 255) : rgb(0, 0, 0);
}

std::optional<int> uo_xpbutton::state_image() const {
    if (ii_style == flat || style_of(ii_style) == nullptr)
        return std::nullopt;
    // The latch outranks press and hover. An idle toolbar button has no image and so shows the
    // plain background.
    if (ii_style == toolbar) {
        if (ib_checked)
            return enabled() ? std::optional(2) : std::nullopt;
        if (ib_pressed)
            return 1;
        return ib_hover ? std::optional(0) : std::nullopt;
    }
    // A default button starts at 4, shows 3 under the pointer and 1 when pressed; being disabled
    // overrides them all with 2.
    int image = is_default() ? 4 : 0;
    if (ib_pressed)
        image = 1;
    else if (ib_hover)
        image = 3;
    return enabled() ? image : 2;
}

void uo_xpbutton::of_draw_background(Canvas& canvas) const {
    const int w = istr_rect.width();
    const int h = istr_rect.height();
    const std::optional<int> image = state_image();
    if (!image || !il_skindc) {
        canvas.fill(istr_rect, il_backcolor);
        if (ib_pressed)
            canvas.edge(istr_rect, Edge::SunkenInner);
        else if (ib_hover)
            canvas.edge(istr_rect, Edge::RaisedInner);
        return;
    }

    const Bitmap& skin = *il_skindc;
    const int W = ii_skinwidth;
    const int H = ii_skinheight;
    const int E = ii_corner;
    const int s = *image * W;
    // Width of one repeated tile: a 200 pixel button of style 0 gets min(190, 80) = 80, with tiles
    // at 5, 85 and 165. If `w` is at most 2 * E this is not positive, but then the loops below
    // never start.
    const int t = std::min(w - 2 * E, W - 2 * E);
    const auto at = [](int x, int y, int width, int height) {
        return PixelRect{x, y, x + width, y + height};
    };

    canvas.copy(skin, at(0, 0, E, E), {s, 0});
    canvas.copy(skin, at(0, h - E, E, E), {s, H - E});
    if (h > 2 * E)
        canvas.stretch(skin, at(0, E, E, h - 2 * E), at(s, E, E, H - 2 * E));
    // The middle and the edges are repeated across the width; the last tile may reach under the
    // right edge, which is drawn after it.
    for (int x = E; x < w - E; x += t) {
        // Only a button taller than the skin stretches its middle: at 40 high, style 0 spreads 15
        // rows over 30. At 20 high, the first 10 of those rows are copied unscaled.
        if (h > H)
            canvas.stretch(skin, at(x, E, t, h - 2 * E), at(s + E, E, t, H - 2 * E));
        else
            canvas.copy(skin, at(x, E, t, h - 2 * E), {s + E, E});
    }
    for (int x = E; x < w - E; x += t) {
        canvas.copy(skin, at(x, 0, t, E), {s + E, 0});
        canvas.copy(skin, at(x, h - E, t, E), {s + E, H - E});
    }
    if (h > 2 * E)
        canvas.stretch(skin, at(w - E, E, E, h - 2 * E), at(s + W - E, E, E, H - 2 * E));
    canvas.copy(skin, at(w - E, 0, E, E), {s + W - E, 0});
    canvas.copy(skin, at(w - E, h - E, E, E), {s + W - E, H - E});
}

void uo_xpbutton::of_draw_focus(Canvas& canvas) const {
    canvas.focus_rect(
        {istr_rect.left + 4, istr_rect.top + 4, istr_rect.right - 4, istr_rect.bottom - 4});
}

void uo_xpbutton::ue_lbuttondown() {
    ib_pressed = true;
    set_focus();
    of_paint();
}

void uo_xpbutton::pointer_moved(PixelPoint at, bool left_button_held) {
    ue_mousemove(at, left_button_held);
}

void uo_xpbutton::ue_mousemove(PixelPoint at, bool left_button_held) {
    const PixelRect size = client_rect();
    // The bottom row counts as inside, as it always has.
    const bool outside = at.x < 0 || at.y < 0 || at.x >= size.width() || at.y > size.height();
    if (outside) {
        // Leaving cancels the press, so a release outside posts no click. Repainting only on
        // entering and leaving spares a repaint for each move between.
        if (ib_hover) {
            ib_hover = false;
            ib_pressed = false;
            holds_pointer_ = false;
            of_paint();
        }
    } else if (!holds_pointer_) {
        holds_pointer_ = true;
        ib_hover = true;
        if (left_button_held)
            ib_pressed = true; // The pointer came back, or came in, with the button held down.
        of_paint();
    }
    show_tip(at);
}

void uo_xpbutton::show_tip(PixelPoint at) {
    if (ii_tipmode != 1 && ii_tipmode != 2)
        return;
    if (iuo_tooltip == nullptr) {
        own_tooltip_ = std::make_unique<uo_tooltip>();
        iuo_tooltip = own_tooltip_.get();
    }
    uo_tooltip& tooltip = *iuo_tooltip;
    tooltip.ii_tipstyle = ii_tipmode == 2 ? 1 : 0;
    // One tool for the button, which takes the tag text of the moment.
    if (tip_owner_ != &tooltip || tool_id_ < 0) {
        // Registers again if the window has exchanged `iuo_tooltip`, because the old number
        // belongs to the other object; a refused tool is tried again on the next move.
        tool_id_ = tooltip.of_add_tool(*this, is_tag);
        tip_owner_ = &tooltip;
    } else {
        tooltip.of_set_tip(*this, tool_id_, is_tag);
    }
    tooltip.of_relay_event(*this, at);
}

// Clicks only if the press is still on. Clearing `holds_pointer_` makes the next move inside count
// as entering, which brings the hover face back.
void uo_xpbutton::ue_lbuttonup() {
    if (ib_pressed)
        post_clicked();
    ib_pressed = false;
    ib_hover = false;
    holds_pointer_ = false;
    of_paint();
}

bool uo_xpbutton::ue_keydown(int key) {
    // Asks which keys are down, not which one came, so another key pressed while space or enter is
    // held is also reported as handled.
    const bool space = key_held(key_codes::space);
    const bool enter = key_held(key_codes::enter);
    if (!space && !enter)
        return false;
    if (!ib_pressed) {
        ib_pressed = true;
        of_paint();
        return true;
    }
    if ((space && key != key_codes::space) || (enter && key != key_codes::enter))
        of_paint();
    return true;
}

// Shares the release path of the pointer, so a key let go without a press posts no click. Drawing
// is turned on again by a posted event, after this handler.
void uo_xpbutton::ue_keyup() {
    ue_lbuttonup();
    set_redraw(false);
    post_event([this] { set_redraw(true); });
}

void uo_xpbutton::ue_refresh() {
    post_event([this] { of_paint(); });
}

// Only the toolbar style shows the latch, since `state_image` reads `ib_checked` for no other.
void uo_xpbutton::of_set_property(bool latched) {
    ib_checked = latched;
    of_paint();
}

} // namespace velquist::system
