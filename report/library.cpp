/*
 * Ties each window class of the report library to its entry in `windows`, the name through which
 * other code reaches it, as `w_printchoose` reaches `w_money_data`. The document lists register
 * themselves through their own function, called first.
 */
#include "report/library.h"

#include "contracts/windows.h"
#include "report/balances/w_report_debt.h"
#include "report/balances/w_report_debt_temp.h"
#include "report/balances/w_report_in_ex.h"
#include "report/document_lists/document_list.h"
#include "report/print_choice/w_printchoose.h"
#include "report/wage_report/w_report_debt_group.h"

namespace velquist::report {

void register_library() {
    register_document_lists();
    register_window<w_report_in_ex>(windows::w_report_in_ex);
    register_window<w_report_debt_group>(windows::w_report_debt_group);
    register_window<w_report_debt_temp>(windows::w_report_debt_temp);
    register_window<w_report_debt>(windows::w_report_debt);
    register_window<w_printchoose>(windows::w_printchoose);
}

} // namespace velquist::report
