#pragma once

#include "runtime/data/store/row_set.h"

/// The SQL behind `retrieve` and `update`.
namespace velquist::data {

/// `arguments` has a value for each of the definition's.
RowSet fetch_rows(Connection& connection, const Definition& definition,
                  const std::vector<Value>& arguments);

/// Does all that `DataStore::update` promises.
void save_rows(Connection& connection, const Definition& definition, const RowList& rows);

} // namespace velquist::data
