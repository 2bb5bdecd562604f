#pragma once

#include "runtime/ui/window_registry.h"

#include <string>
#include <vector>

/// Every window class, and what one library may ask of another's window.
namespace velquist {

struct Definition;

struct StaffMember {
    std::string bmmc;
    std::string empbh;
    std::string empname;
};

/// The wage entry window.
class WageWindow {
public:
    virtual ~WageWindow() = default;

    /// Whether neither the year nor the month is blank.
    virtual bool has_year_and_month() const = 0;
    /// Appends an unsaved row for each to the grid on show, with all twenty amounts 0.
    virtual void append_staff(const std::string& period, const std::vector<StaffMember>& staff) = 0;
    /// Prints the pay slips of the loaded period and category, which a save has just stored; a
    /// failure to read them says so.
    virtual void printtitle() = 0;
    /// The stored wage table of the loaded period and category, to be retrieved without arguments.
    virtual Definition export_definition() const = 0;
};

/// A list of piece-rate or hourly documents.
class DocumentList {
public:
    virtual ~DocumentList() = default;

    /// Does what its query button does.
    virtual void query() = 0;
};

/// `open_window(windows::w_about)`; `if (auto* list = windows::w_ware_stock_data_jj_query.get())`.
namespace windows {

// Defined by finance.
inline constexpr WindowHandle<> w_login{"w_login"};
inline constexpr WindowHandle<> w_main{"w_main"};
inline constexpr WindowHandle<> w_main_choose{"w_main_choose"};
inline constexpr WindowHandle<> w_password{"w_password"};
inline constexpr WindowHandle<> w_about{"w_about"};

// Defined by calvix. A document window takes the document's number; without one it starts a new
// document.
inline constexpr WindowHandle<> w_money_itemexp{"w_money_itemexp"};
inline constexpr WindowHandle<WageWindow> w_money_data{"w_money_data"};
inline constexpr WindowHandle<> w_ware_stock_data_jj{"w_ware_stock_data_jj"};
inline constexpr WindowHandle<> w_ware_stock_data_js{"w_ware_stock_data_js"};
inline constexpr WindowHandle<> w_finance_outlay{"w_finance_outlay"};

// Defined by system.
inline constexpr WindowHandle<> w_emp_user{"w_emp_user"};
inline constexpr WindowHandle<> w_system{"w_system"};
inline constexpr WindowHandle<> w_personnel_records{"w_personnel_records"};
inline constexpr WindowHandle<> w_personnel_query{"w_personnel_query"};
inline constexpr WindowHandle<> w_splb_modify{"w_splb_modify"};
inline constexpr WindowHandle<> w_spfl_modify{"w_spfl_modify"};
inline constexpr WindowHandle<> w_gxlb_modify{"w_gxlb_modify"};
inline constexpr WindowHandle<> w_ware_stock_gxmc{"w_ware_stock_gxmc"};
inline constexpr WindowHandle<> w_ware_stock_gzmc{"w_ware_stock_gzmc"};
/// The employee picker; takes the period key.
inline constexpr WindowHandle<> w_crm_clientml_money_sh{"w_crm_clientml_money_sh"};

// Defined by report.
inline constexpr WindowHandle<DocumentList> w_ware_stock_data_jj_query{
    "w_ware_stock_data_jj_query"};
inline constexpr WindowHandle<DocumentList> w_ware_stock_data_js_query{
    "w_ware_stock_data_js_query"};
inline constexpr WindowHandle<> w_report_in_ex{"w_report_in_ex"};
inline constexpr WindowHandle<> w_report_debt_group{"w_report_debt_group"};
inline constexpr WindowHandle<> w_report_debt_temp{"w_report_debt_temp"};
/// Takes the employee's name.
inline constexpr WindowHandle<> w_report_debt{"w_report_debt"};
/// Takes the name of the window that opens it.
inline constexpr WindowHandle<> w_printchoose{"w_printchoose"};

// Defined by xls.
inline constexpr WindowHandle<> w_xls{"w_xls"};
/// Takes the notice to show.
inline constexpr WindowHandle<> w_tipsabc{"w_tipsabc"};
inline constexpr WindowHandle<> w_timer{"w_timer"};

} // namespace windows
} // namespace velquist
