#pragma once

#include "calvix/wages/wage_month.h"
#include "runtime/data/data_store.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>

/// A month between the database and a wage table. The table shows a working copy in
/// `wage_sheet_work`; a save writes that copy, puts it in the place of the month in `wage_sheet`,
/// and posts each employee's net pay to the ledger.
namespace velquist::calvix {

/// Tells one save of a month from every other: a save writes all rows anew, and no key is given out
/// twice, so it is the month's highest key.
using Revision = std::int64_t;
inline constexpr Revision never_stored = 0;

/// Where a table's working copy came from. The copy lives in a scratch table of the connection,
/// and so is gone once a lost connection has been opened again.
struct WorkingCopy {
    /// Of the month as loaded or last stored.
    Revision revision = never_stored;
    /// `Connection::link_number` when the copy was written.
    int link = 0;
};

/// Gives the category a fresh working copy of the month and retrieves `table` from it.
WorkingCopy load_month(DataStore& table, const WageMonth& month);

/// Deletes a category's working rows.
void discard_working_rows(std::string_view category);

using Names = std::unordered_set<std::string>;

/// The employees who have a row among those that `table` shows.
Names names_in(const DataStore& table);

/// Those whose pay for the period is stored under the other category. They have their one posting.
Names paid_in_other_category(const WageMonth& month);

/// Why storing `table` now would lose somebody's pay.
struct Conflict {
    /// In words for the operator.
    std::string reason;
    /// The month has been saved elsewhere since it was loaded: no later save of these rows can
    /// succeed, only a reload.
    bool changed_elsewhere = false;
};

/// Ask inside the transaction of the save, so that the answer stays true.
std::optional<Conflict> find_conflict(const DataStore& table, const WageMonth& month,
                                      Revision loaded);

/// Who posts a month, and when.
struct Signature {
    std::string operator_name;
    DateTime moment;
};

/// Stores and posts all rows of `table`, which must be unfiltered and complete, in one transaction.
/// Rows whose working copy has gone with a lost link are written to the working table afresh.
WorkingCopy store_month(DataStore& table, const WageMonth& month, const Signature& signature,
                        const WorkingCopy& copy);

} // namespace velquist::calvix
