#pragma once

namespace velquist::report {

/// The lists of piece-rate and hourly documents, `w_ware_stock_data_jj_query` and
/// `w_ware_stock_data_js_query`. Each shows the rows of a range of days, and opens, starts and
/// deletes whole documents.
void register_document_lists();

} // namespace velquist::report
