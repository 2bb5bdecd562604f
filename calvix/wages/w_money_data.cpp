#include "calvix/wages/w_money_data.h"

#include "calvix/wages/pay_slips.h"
#include "calvix/wages/staffing.h"
#include "contracts/functions.h"
#include "contracts/lists.h"
#include "contracts/month_choice.h"
#include "contracts/session.h"
#include "database/stored_texts.h"
#include "runtime/core/clock.h"
#include "runtime/sql/transaction.h"
#include "runtime/ui/printing.h"
#include "runtime/ui/questions.h"

#include <algorithm>

namespace velquist::calvix {
namespace {

constexpr char window_title[] = "工资录入";

} // namespace

w_money_data::w_money_data() : Window({.title = window_title, .size = {1320, 700}}) {
    set_layout(VBox{
        HBox{gb_1.around(HBox{em_1, st_2, ddlb_1, st_3, Gap{}, st_6, ddlb_4, cb_4}),
             Weighted(1, gb_2.around(HBox{st_4, ddlb_2, Gap{}, st_5, ddlb_3, Stretch{}}))},
        dw_1,
        dw_3,
        HBox{st_1, cb_5, cb_6, cb_7, Gap{}, cb_2, cb_3, cb_1},
    });
    dw_3.set_visible(false);
    cbx_1.set_checked(true);
    offer_months(em_1, ddlb_1, ddlb_4);

    cb_4.on_clicked([this] { switch_month(); });
    ddlb_1.on_selected([this] { switch_month(); });
    ddlb_4.on_selected([this] { switch_month(); });
    ddlb_2.on_selected([this] { grid().show_only("bmmc", ddlb_2.text()); });
    ddlb_3.on_selected([this] { grid().show_only("empname", ddlb_3.text()); });
    for (DataWindow* each : {&dw_1, &dw_3}) {
        each->on_item_changed([this] { ue_calcrow(); });
        each->on_enter_key([this] { ue_calcrow(); });
    }
    cb_5.on_clicked([this] { import_work(piece_rate_work); });
    cb_6.on_clicked([this] { import_work(hourly_work); });
    cb_7.on_clicked([this] { check_staff(); });
    cb_2.on_clicked([this] { export_table(); });
    cb_3.on_clicked([this] { save(); });
    cb_1.on_clicked([this] { close_window(); });
}

void w_money_data::open_event() {
    f_windowcenter(*this);
    ddlb_2.set_items(department_names());
    ddlb_3.set_items(active_staff_names());
    // Headed by the offered category's items already, not by their numbers.
    caption_items(dw_1, read_wage_items(ddlb_4.text()));
    dw_1.set_focus();
}

bool w_money_data::close_query_event() {
    const auto save_table = [this] { return save(); };
    return may_close(grid(), save_table, "", "工资表尚未保存，是否保存?");
}

void w_money_data::close_event() {
    try {
        discard_working_rows(loaded_month().category);
    } catch (const SqlError&) {
        // Nothing is lost: the next switch deletes them, as does the end of the connection.
    }
}

DataWindow& w_money_data::grid() {
    return dw_1.visible() ? dw_1 : dw_3;
}

WageMonth w_money_data::loaded_month() const {
    return {is_period, dw_1.visible() ? ordinary_category : new_type_category};
}

bool w_money_data::has_year_and_month() const {
    return !em_1.text().empty() && !ddlb_1.text().empty();
}

void w_money_data::switch_month() {
    if (may_switch())
        load_chosen_month();
}

void w_money_data::load_chosen_month() {
    // Emptied first: whatever fails below, no row is left to be filed under the new period.
    dw_1.reset();
    dw_3.reset();
    reported_.clear();
    changed_elsewhere_ = false;
    unconfirmed_save_ = false;
    is_period = em_1.text() + ddlb_1.text();
    dw_1.set_visible(ddlb_4.text() == ordinary_category);
    dw_3.set_visible(!dw_1.visible());
    set_title(window_title + (" - " + loaded_month().period_in_words()) + " " + ddlb_4.text());

    discard_working_rows(ordinary_category);
    discard_working_rows(new_type_category);
    ue_loadgz();
}

bool w_money_data::may_switch() {
    const bool has_period = is_year_and_month(em_1.text(), ddlb_1.text());
    const bool accepted = grid().accept_text();
    if (accepted && has_period && (!grid().has_changes() || may_drop_refused_edits()))
        return true;
    show_loaded_month();
    if (accepted && grid().has_changes() && !changed_elsewhere_)
        message_box("提示",
                    "工资表_" + ddlb_4.text() + "：工资表尚未保存，请保存后再切换工资类别！");
    else if (accepted && !has_period)
        message_box("提示", "请选择年月!", Icon::StopSign);
    return false;
}

/// Edits that no save can store any more are not held hostage to one: the operator may let them go.
bool w_money_data::may_drop_refused_edits() {
    // After a save whose answer was lost, the change is most likely that save's own.
    const std::string changed = unconfirmed_save_ ? "的工资表已有改动，多半是本窗口上一次的保存，"
                                                  : "的工资表已被别处改动，";
    return changed_elsewhere_ && confirmed("", loaded_month().period_in_words() + changed +
                                                   "本窗口的修改无法再保存。\n"
                                                   "是否放弃本窗口的修改，加载已保存的工资表?");
}

void w_money_data::show_loaded_month() {
    const WageMonth month = loaded_month();
    ddlb_4.set_text(month.category);
    if (!month.period.empty()) {
        em_1.set_text(month.year_text());
        ddlb_1.set_text(month.month_text());
    }
}

void w_money_data::ue_loadgz() {
    const WageMonth month = loaded_month();
    items_ = read_wage_items(month.category);
    caption_items(grid(), items_);
    working_copy_ = load_month(grid(), month);
    if (working_copy_.revision == never_stored &&
        confirmed("", month.period_in_words() + "工资不存在，是否开始录入?"))
        ue_loadhis();
}

void w_money_data::ue_loadhis() {
    const FormulaFailures failures = start_month(grid(), loaded_month());
    grid().scroll_to_row(grid().row_count());
    show_staff_count();
    report(failures);
}

void w_money_data::show_staff_count() {
    st_1.set_text("提示：请填写工资项目，当前职工人数 " + std::to_string(grid().row_count()) +
                  " 人");
}

void w_money_data::ue_calcrow() {
    if (!grid().accept_text())
        return;
    try {
        items_ = read_wage_items(loaded_month().category);
    } catch (const SqlError&) {
        // The row has taken the edit already, and its net pay must not be left behind.
        FormulaPass(grid(), items_).recalculate(grid().get_row());
        throw;
    }
    FormulaPass pass(grid(), items_);
    pass.recalculate(grid().get_row());
    FormulaFailures failures = pass.failures();
    std::erase_if(failures, [this](const FormulaFailure& failure) {
        return std::ranges::find(reported_, failure) != reported_.end();
    });
    report(failures);
}

void w_money_data::report(const FormulaFailures& failures) {
    if (failures.empty())
        return;
    reported_.insert(reported_.end(), failures.begin(), failures.end());
    message_box("提示", describe_failures(failures), Icon::Exclamation);
}

/// Prepares a command that covers the whole table: takes in the cell being typed and lifts the
/// filter. False if that cell is refused.
bool w_money_data::take_all_rows() {
    if (!grid().accept_text())
        return false;
    grid().filter("");
    ddlb_2.select_list_item(0);
    ddlb_3.select_list_item(0);
    return true;
}

void w_money_data::import_work(const WorkKind& work) {
    if (!take_all_rows() || grid().row_count() == 0)
        return;
    const std::string item(work.item_name);
    const auto failures = import_totals(grid(), loaded_month(), work);
    if (!failures) {
        message_box("提示", "计算公式中没有名为 '" + item + "' 的工资项目，请检查计算公式！");
        return;
    }
    report(*failures);
    message_box("提示", "加载" + item + "成功！");
}

void w_money_data::check_staff() {
    if (!take_all_rows() || grid().row_count() == 0)
        return;
    const WageMonth month = loaded_month();
    if (list_missing_staff(grid(), month) > 0)
        open_window_with_parameter(windows::w_crm_clientml_money_sh, is_period);
    else
        message_box("提示", "工资表_" + month.category + "：工资表中人员信息完全正确！");
}

void w_money_data::append_staff(const std::string& period, const std::vector<StaffMember>& staff) {
    for (const StaffMember& employee : staff)
        grid().scroll_to_row(append_wage_row(grid(), {period, loaded_month().category}, employee));
    show_staff_count();
}

void w_money_data::export_table() {
    if (!grid().accept_text())
        return;
    if (grid().has_changes())
        message_box("提示", "导出的是已保存的工资表，不包含尚未保存的修改。");
    open_window(windows::w_xls);
}

Definition w_money_data::export_definition() const {
    const WageMonth month = loaded_month();
    if (month.period.empty())
        throw RuntimeError("请先加载要导出的工资表。");
    return dw_money_data_export(month, read_wage_items(month.category));
}

bool w_money_data::save() {
    // An empty cell is refused before any question, so that none is asked whose Yes cannot store.
    // The recalculation writes only amounts that its formulas gave, so it leaves no cell empty.
    if (!take_all_rows() || f_save_text(*this, grid()) != "yes" || !offer_current_formulas() ||
        !store())
        return false;
    if (confirmed("", "是否打印工资表?"))
        open_window_with_parameter(windows::w_printchoose, class_name());
    close_window();
    return true;
}

bool w_money_data::store() {
    const WageMonth month = loaded_month();
    std::optional<Conflict> conflict;
    WorkingCopy stored;
    // A save whose answer was lost stands or not as a whole; saving again tells which, since the
    // month is refused once it has been stored.
    const FailureNotice notice{
        .unconfirmed = "不能确定工资表是否已经保存!\n重新加载即可看到保存的工资表。"
                       "要留下本窗口的修改，请先再按一次“保存”：没有存入的，这次会存入；"
                       "已经存入的，不会再存一次。"};
    const SaveAttempt attempt = attempt_save([&] {
        conflict = find_conflict(grid(), month, working_copy_.revision);
        if (!conflict)
            stored = store_month(grid(), month, {gstr_login.username, clock_seam()}, working_copy_);
    });
    if (attempt.outcome != SaveOutcome::Stored) {
        // Where a conflict was found there was nothing to store, whatever became of the COMMIT.
        if (attempt.outcome == SaveOutcome::Unconfirmed && !conflict)
            unconfirmed_save_ = true;
        tell_not_stored(attempt, notice);
        return false;
    }
    if (conflict) {
        changed_elsewhere_ = conflict->changed_elsewhere;
        if (changed_elsewhere_ && unconfirmed_save_)
            offer_own_save();
        else
            message_box("提示", conflict->reason, Icon::StopSign);
        return false;
    }
    unconfirmed_save_ = false;
    working_copy_ = stored;
    return true;
}

/// The month has changed since it was loaded, and this window's last save could not be confirmed.
void w_money_data::offer_own_save() {
    if (!offer_to_read_own_save("提示",
                                loaded_month().period_in_words() +
                                    "的工资表在您打开之后已有改动，本次没有保存。",
                                "加载已保存的工资表"))
        return;
    show_loaded_month();
    load_chosen_month();
}

/// A formula changed since some rows were computed would otherwise store them beside rows of the
/// new one, and one that cannot be computed for a row would store that row with an amount that no
/// longer follows from the others. Asks first whether to store the amounts that could not be
/// computed as shown, then whether to write the current formulas' amounts. False if the formulas
/// cannot be read, or on No to the first question.
bool w_money_data::offer_current_formulas() {
    try {
        items_ = read_wage_items(loaded_month().category);
    } catch (const SqlError& error) {
        message_box({.title = "错误信息",
                     .text = "保存失败!",
                     .icon = Icon::Exclamation,
                     .detail = error.what()});
        return false;
    }
    const Recalculation recalculation = recalculate_copy(grid(), items_);
    if (!recalculation.failures.empty() &&
        !confirmed("",
                   describe_uncomputed(recalculation) +
                       "\n\n这些金额将按表中现有的数保存，是否仍然保存?\n"
                       "选“否”则不保存，表中的修改都会保留。",
                   Icon::Exclamation))
        return false;
    if (recalculation.amounts.empty())
        return true;
    // The failures have just been accepted; a failing amount is left as it is on either answer.
    const std::string question =
        describe_differences(recalculation) +
        "\n\n是否先按当前公式重新计算这些行，再保存?\n选“否”则按表中现有的金额保存。";
    constexpr int yes = 1;
    if (message_box("", question, Icon::Question, Buttons::YesNo, yes) == yes)
        write_amounts(grid(), recalculation);
    return true;
}

void w_money_data::printtitle() {
    const WageMonth month = loaded_month();
    const std::string title = month.period_in_words() + "工资条";
    // The slips are offered once the save has committed: a failure alone would read as if the
    // table had been lost.
    const bool read = try_after_commit(
        [&] {
            dw_2.set_definition(dw_money_data_printtitle());
            ue_loadgzprint();
            dw_2.set_text("t_1", title);
            dw_2.retrieve(month.period, month.category);
        },
        "工资表已保存，但工资条未能读出，没有打印。");
    if (!read)
        return;
    print_setup();
    print(dw_2, title + "-" + month.category);
}

void w_money_data::ue_loadgzprint() {
    lay_out_slips(dw_2, read_wage_items(loaded_month().category));
}

} // namespace velquist::calvix
