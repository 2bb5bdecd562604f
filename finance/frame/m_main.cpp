/*
 * Describes the menu bar as nested data in which each choice carries the handler to run. Choices
 * made from a module pass through open_module(), which tests the right at the moment of choosing,
 * so the menu need not be rebuilt when rights change. Choices made from a bare window name open it
 * without that test. The order of the top menus matters, because w_main refers to the wage menu by
 * its place.
 */
#include "finance/frame/m_main.h"

#include "contracts/modules.h"
#include "finance/frame/commands.h"

namespace velquist::finance {
namespace {

MenuItem submenu(std::string name, std::string caption, std::vector<MenuItem> items) {
    return {.name = std::move(name), .caption = std::move(caption), .items = std::move(items)};
}

// The module is copied into the handler, which runs long after the argument may be gone, as with
// the result of piece_setup().
Handler opens(const Module& module) {
    return [module] { open_module(module); };
}

// The overload for windows that every operator may open, such as the password window; no right is
// tested.
Handler opens(const WindowName& window) {
    return [window] { open_window(window); };
}

MenuItem personnel_menu() {
    return submenu("m_400", "【人事管理】",
                   {
                       {"m_413", "人事档案资料管理", opens(modules::personnel_records)},
                       {"m_415", "人事档案资料查询", opens(modules::personnel_query)},
                   });
}

MenuItem piece_setup_menu() {
    using modules::piece_setup;
    // The entries differ in the window given to piece_setup(), which makes a module of it for
    // open_module().
    return submenu("m_计件工资初始化", "计件工资初始化",
                   {
                       {"m_产品档案", "产品档案", opens(piece_setup(windows::w_splb_modify))},
                       {"m_工序档案", "工序档案", opens(piece_setup(windows::w_ware_stock_gxmc))},
                       {"m_产品分类", "产品分类", opens(piece_setup(windows::w_spfl_modify))},
                       {"m_工序分类", "工序分类", opens(piece_setup(windows::w_gxlb_modify))},
                   });
}

MenuItem wage_menu() {
    // Items captioned "-" have no handler and only divide the groups.
    return submenu(
        "m_500", "【工资管理】",
        {
            {"m_501", "工资项目及计算公式设置", opens(modules::wage_items)},
            {"m_债务一览表（应付款）", "工资录入", opens(modules::wage_entry)},
            {"m_503", "工资领取", opens(modules::wage_payout)},
            {"m_509", "工资查询统计", opens(modules::wage_query)},
            {"m_518", "工资领取查询", opens(modules::payout_query)},
            {"m_506", "-"},
            {"m_519", "计件工资管理", opens(modules::piece_wages)},
            {"m_515", "计时工资管理", opens(modules::hourly_wages)},
            {"m_-", "-"},
            {"m_职工工资累计结存初始化", "职工工资累计结存初始化",
             opens(modules::opening_balances)},
            piece_setup_menu(),
            submenu("m_计时工资初始化", "计时工资初始化",
                    {{"m_工种及计时工资单价", "工种及计时工资单价", opens(modules::job_types)}}),
        });
}

MenuItem system_menu() {
    // The backup entry takes its function directly: it needs no right, and offer_backup() asks
    // before it does anything.
    return submenu("m_300", "【系统设置】",
                   {
                       submenu("m_操作员设置", "操作员设置",
                               {{"m_102", "操作员设置", opens(modules::operators)},
                                {"m_103", "密码设置", opens(windows::w_password)}}),
                       submenu("m_308", "系统维护",
                               {{"m_初始化数据库", "初始化数据库", opens(modules::database_init)},
                                {"m_307", "备份数据库", offer_backup}}),
                   });
}

MenuItem help_menu() {
    return submenu(
        "m_200", "【帮助】",
        {{"m_203", "操作指南", show_help}, {"m_201", "关于..", opens(windows::w_about)}});
}

} // namespace

std::vector<MenuItem> m_main() {
    // A top-level entry with a handler in place of a list. Closing the frame also closes the
    // navigation panel, which then offers a backup.
    const MenuItem exit{"m_【退出系统】", "【退出系统】", [] { close_window(windows::w_main); }};
    return {personnel_menu(), wage_menu(), system_menu(), help_menu(), exit};
}

} // namespace velquist::finance
