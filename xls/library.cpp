/*
 * Ties the window names declared in the contracts to the classes that implement them, one
 * register_window() call for each.
 */
#include "xls/library.h"

#include "contracts/windows.h"
#include "xls/convert/windows/w_timer.h"
#include "xls/convert/windows/w_tipsabc.h"
#include "xls/convert/windows/w_xls.h"

namespace velquist::xls {

void register_library() {
    register_window<w_xls>(windows::w_xls);
    register_window<w_tipsabc>(windows::w_tipsabc);
    register_window<w_timer>(windows::w_timer);
}

} // namespace velquist::xls
