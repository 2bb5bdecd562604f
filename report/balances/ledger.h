#pragma once

#include "runtime/data/data_store.h"

#include <string>

/// What the reports read from the wage ledger `payout_doc`, and what they write to it. Balances
/// come from the view `employee_balance` and amounts from `balance_change`: neither is restated.
namespace velquist::report {

/// `balance_work` as one run of the statistics has filled it: every employee, active or not, with
/// his balance in `ready_money`, 0.00 if the ledger has no row of his.
Definition balance_list();

/// Counts every employee's balance into `list`, which shows `balance_list()`, in one transaction
/// that leaves `balance_work` empty again. If that fails, `list` is left empty and `SqlError`
/// thrown.
void count_balances(DataStore& list);

/// The collection and advance documents dated from its first argument to before its second: a
/// row for each, with its number `bh`. Opening balances and wage postings are never listed.
Definition collection_documents();

/// Deletes all that a collection document has stored under its number, and nothing of another
/// kind of ledger row. Needs an open transaction.
void delete_collection(const std::string& number);

/// The ledger rows of the employee given as the argument, with what each adds to his balance in
/// `amount`; their total is the balance.
Definition employee_ledger();

/// The opening balances, rows of the type given as the argument. Column 1 is the department,
/// column 2 the balance and column 3 the employee, as the completeness check reads them.
Definition opening_balances();

/// Appends a balance of 0 that names nobody, entered by that operator at that moment; gives its
/// number.
int append_opening_balance(DataStore& rows, const std::string& operator_name, DateTime moment);

/// Appends such a balance for each of the active staff, in pinyin order, with his department.
void propose_opening_balances(DataStore& rows, const std::string& operator_name, DateTime moment);

/// Writes the changes of the unfiltered opening balances, in the open transaction. Throws
/// `RuntimeError` if the stored balances have gained or lost rows since they were read, as they
/// have after a save whose answer was lost: saving them again would count a balance twice.
void store_opening_balances(DataStore& rows);

/// The department of the employee of that name, active or not; null for a stranger.
Nullable<std::string> department_of(const Nullable<std::string>& employee);

} // namespace velquist::report
