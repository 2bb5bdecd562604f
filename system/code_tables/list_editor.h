#pragma once

namespace velquist::system {

/// The editors of products, job types and processes: `w_splb_modify`, `w_ware_stock_gzmc` and
/// `w_ware_stock_gxmc`. Each shows its whole table in one grid, and writes nothing until it saves.
void register_list_editors();

} // namespace velquist::system
