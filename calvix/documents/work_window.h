#pragma once

namespace velquist::calvix {

/// The windows of the piece-rate and the hourly document, `w_ware_stock_data_jj` and
/// `w_ware_stock_data_js`, and the lists that their grids offer.
void register_work_windows();

} // namespace velquist::calvix
