/*
 * Binds the global functions and windows that this library implements to the names by which they
 * are called or opened. `register_library` is the entry point: it runs the groups for services,
 * wages and documents in turn.
 */
#include "calvix/library.h"

#include "calvix/documents/w_finance_outlay.h"
#include "calvix/documents/work_window.h"
#include "calvix/services/completeness_check.h"
#include "calvix/services/cost_price.h"
#include "calvix/services/document_number.h"
#include "calvix/services/nvo_encrypt.h"
#include "calvix/wages/w_formula_help.h"
#include "calvix/wages/w_money_data.h"
#include "calvix/wages/w_money_itemexp.h"
#include "runtime/ui/data_window.h"

namespace velquist::calvix {

namespace {

void register_services() {
    f_save_text.define(
        [](Window& window, DataWindow& grid) { return check_completeness(window, grid); });
    // Both names are bound to the same function, so numbers drawn through either come from one
    // counter and one series.
    f_fph.define(draw_document_number);
    f_fph_rq.define(draw_document_number);
    // Each call makes a new encoder, which the caller owns.
    create_nvo_encrypt.define(
        []() -> std::unique_ptr<Encoder> { return std::make_unique<nvo_encrypt>(); });
    // The cost price functions below read their batches through this definition.
    register_purchase_batches();
    f_cbj_info.define(average_stock_cost);
    f_cbj_jh.define(next_issue_price);
    f_cbj_ydjqpj.define(moving_average_price);
}

void register_wages() {
    register_window<w_money_itemexp>(windows::w_money_itemexp);
    register_window<w_formula_help>(formula_help_window);
    register_window<w_money_data>(windows::w_money_data);
}

void register_documents() {
    register_work_windows();
    register_window<w_finance_outlay>(windows::w_finance_outlay);
}

} // namespace

void register_library() {
    register_services();
    register_wages();
    register_documents();
}

} // namespace velquist::calvix
