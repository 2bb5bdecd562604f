#pragma once

#include <string_view>

class QColor;
class QIcon;

namespace velquist {

/// The small line drawings on buttons: `glyphs/*.svg`.
enum class Glyph {
    None,
    Add,
    Cancel,
    Close,
    Delete,
    Edit,
    Export,
    Help,
    Import,
    Ok,
    Print,
    Query,
    Refresh,
    Save,
    Staff,
};

QIcon glyph_icon(Glyph glyph, const QColor& colour);

/// How a button looks. The primary button of a window, its one main action, stands out.
struct ButtonFace {
    std::string_view caption;
    Glyph glyph = Glyph::None;
    bool primary = false;
};

/// The buttons that recur, so that they look alike in every window.
namespace faces {
inline constexpr ButtonFace add{"增加", Glyph::Add};
inline constexpr ButtonFace cancel{"取消", Glyph::Cancel};
inline constexpr ButtonFace close{"关闭", Glyph::Close};
inline constexpr ButtonFace ok{"确定", Glyph::Ok, true};
inline constexpr ButtonFace print{"打印", Glyph::Print};
inline constexpr ButtonFace query{"查询", Glyph::Query};
inline constexpr ButtonFace remove{"删除", Glyph::Delete};
inline constexpr ButtonFace save{"保存", Glyph::Save, true};
} // namespace faces

} // namespace velquist
