#include "finance/library.h"

#include "contracts/functions.h"
#include "contracts/windows.h"
#include "finance/date_picker/date_texts.h"
#include "finance/date_picker/uo_comctl_datetime.h"
#include "finance/frame/w_main.h"
#include "finance/frame/w_main_choose.h"
#include "finance/help/w_about.h"
#include "finance/login/w_login.h"
#include "finance/login/w_password.h"

namespace velquist::finance {
namespace {

void centre_on_screen(Window& window) {
    window.move(centred(window.size(), window.screen_size()));
}

std::unique_ptr<DatePicker> make_date_picker(Window* window, std::string_view name,
                                             PickerStyle style) {
    return std::make_unique<uo_comctl_datetime>(window, name, style);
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
    velquist::f_getdate.define(f_getdate);
    velquist::f_setdate.define(f_setdate);
}

} // namespace velquist::finance
