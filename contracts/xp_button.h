#pragma once

#include "runtime/ui/drawn_button.h"
#include "runtime/ui/global_function.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

/// The skinned push button that system offers to all windows. A layout mentions it as `*cb_1`:
///
///     std::unique_ptr<XpButton> cb_1 = create_xp_button(this, "cb_1", "登录", [](XpButton& cb) {
///         cb.ii_style = 0;
///         cb.is_picture = "Ok!";
///     });
namespace velquist {

class XpButton : public DrawnButton {
public:
    /// The window's settings. They take effect when the style is applied: at creation, right after
    /// the window's `ue_init`, and at every `ue_restyle`.
    int ii_style = 9;          ///< 0 to 11 choose a skin; 9, and a number outside, draw flat
    int ii_tipmode = 0;        ///< 1 shows `is_tag` as a tip, 2 in a balloon; others show none
    bool ib_focusrect = false; ///< the focus rectangle while the button has the keyboard
    /// The flat face and the corners of a skin, so that they take the colour behind the button;
    /// 0 leaves a skin's corners as they are drawn. It starts as `button_face_color()`.
    Rgb il_backcolor = 0;
    /// An .ico or .bmp file, or the name of a stock picture such as "Save!"; empty for none.
    std::string is_picture;
    int ii_picturesize = 16; ///< its width and height in pixels
    std::string is_tag;      ///< the tip

    /// Applies the settings again; a change of size does it by itself.
    virtual void ue_restyle() = 0;
    /// Latches a toolbar button (style 11) down, or lets it up.
    virtual void of_set_property(bool latched) = 0;

protected:
    using DrawnButton::DrawnButton;
};

/// Makes the settings of a new button, before its style is first applied.
using XpButtonInit = std::function<void(XpButton&)>;

inline constinit GlobalFunction<std::unique_ptr<XpButton>(
    Window*, std::string_view name, std::string_view caption, const XpButtonInit& ue_init)>
    create_xp_button{"uo_xpbutton"};

} // namespace velquist
