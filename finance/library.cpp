/*
 * Connects this library to the rest of the program. Windows are registered under the names that
 * open_window() is given, and the functions and factories declared in the contracts receive their
 * bodies here, so callers need not know these classes. It has to run before any of them is used.
 */
#include "finance/library.h"

#include "contracts/functions.h"
#include "contracts/windows.h"
#include "finance/date_picker/date_texts.h"
#include "finance/date_picker/uo_comctl_datetime.h"
#include "finance/frame/uo_treeview_menu.h"
#include "finance/frame/w_main.h"
#include "finance/frame/w_main_choose.h"
#include "finance/help/w_about.h"
#include "finance/login/w_login.h"
#include "finance/login/w_password.h"
#include "finance/services/cipher.h"
#include "finance/services/code_counter.h"
#include "finance/services/n_cst_numerical.h"

namespace velquist::finance {
namespace {

// The body of f_windowcenter, which works from the window's size at the time of the call.
void centre_on_screen(Window& window) {
    window.move(centred(window.size(), window.screen_size()));
}

// The caller owns the control and sees it only as a DatePicker.
std::unique_ptr<DatePicker> make_date_picker(Window* window, std::string_view name,
                                             PickerStyle style) {
    return std::make_unique<uo_comctl_datetime>(window, name, style);
}

std::unique_ptr<TreeMenu> make_tree_menu(Window* window, std::string_view name) {
    return std::make_unique<uo_treeview_menu>(window, name);
}

} // namespace

void register_library() {
    register_window<w_login>(windows::w_login);
    register_window<w_password>(windows::w_password);
    register_window<w_main>(windows::w_main);
    register_window<w_main_choose>(windows::w_main_choose);
    register_window<w_about>(windows::w_about);

    f_windowcenter.define(centre_on_screen);
    create_date_picker.define(make_date_picker);
    // The qualifier is needed: a bare f_getdate means this namespace's own function, which is the
    // argument here.
    velquist::f_getdate.define(f_getdate);
    velquist::f_setdate.define(f_setdate);
    create_treeview_menu.define(make_tree_menu);

    f_income_bh.define(draw_goods_code);
    f_encrypt.define(encipher);
    f_decrypt.define(decipher);
    // The stated return type converts the pointer to the interface type.
    create_n_cst_numerical.define(
        []() -> std::unique_ptr<Numerical> { return std::make_unique<n_cst_numerical>(); });
}

} // namespace velquist::finance
