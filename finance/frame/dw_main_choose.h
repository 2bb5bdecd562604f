#pragma once

#include "contracts/modules.h"
#include "runtime/data/definition.h"

#include <array>

namespace velquist::finance {

/// One of the eight modules on the board. The n-th is the picture `p_n` and the caption `t_n`.
struct Tile {
    std::string_view picture;
    std::string_view caption;
    std::string_view hint;
    Module module;
};

inline constexpr std::array<Tile, 8> tiles{{
    {"staff",
     "人事档案管理",
     "职工、部门和工资类别",
     {windows::w_personnel_records, &str_user::personnel_records, "您没有人事档案管理操作权限!"}},
    {"formulas", "工资项目及公式", "设置项目和计算方法", modules::wage_items},
    {"wage_entry", "工资录入", "每月工资表和工资条", modules::wage_entry},
    {"payout", "工资领取", "发放和预支工资", modules::wage_payout},
    {"piece_work", "计件工资管理", "按产品和工序记工", modules::piece_wages},
    {"hourly_work", "计时工资管理", "按工种和工时记工", modules::hourly_wages},
    {"wage_query", "工资查询统计", "查看各月工资表", modules::wage_query},
    {"payout_query", "工资领取查询", "结存和领取单据", modules::payout_query},
}};

inline constexpr std::string_view help_picture = "p_9";
inline constexpr std::string_view password_picture = "p_10";
inline constexpr std::string_view exit_picture = "p_11";

/// The tile that the object of that name belongs to, or null.
const Tile* tile_of(std::string_view object);

/// The board of the navigation panel. Its only text objects are the tiles' captions.
Definition dw_main_choose();

} // namespace velquist::finance
