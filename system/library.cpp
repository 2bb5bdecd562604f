#include "system/library.h"

#include "contracts/windows.h"
#include "system/code_tables/catalogue_editor.h"
#include "system/code_tables/list_editor.h"
#include "system/lists.h"
#include "system/operators/w_emp_user.h"
#include "system/picker/w_crm_clientml_money_sh.h"
#include "system/staff/w_personnel_query.h"
#include "system/staff/w_personnel_records.h"
#include "system/w_system.h"
#include "system/xp_button/uo_xpbutton.h"

namespace velquist::system {
namespace {

std::unique_ptr<XpButton> make_xp_button(Window* window, std::string_view name,
                                         std::string_view caption, const XpButtonInit& ue_init) {
    return std::make_unique<uo_xpbutton>(window, name, caption, ue_init);
}

} // namespace

void register_library() {
    create_xp_button.define(make_xp_button);
    register_lists();
    register_window<w_emp_user>(windows::w_emp_user);
    register_window<w_system>(windows::w_system);
    register_window<w_personnel_records>(windows::w_personnel_records);
    register_window<w_personnel_query>(windows::w_personnel_query);
    register_window<w_crm_clientml_money_sh>(windows::w_crm_clientml_money_sh);
    register_catalogue_editors();
    register_list_editors();
}

} // namespace velquist::system
