#pragma once

#include "calvix/documents/document.h"

/// The rules of the wage collection document. A row pays `ready_money` to the employee `khmc` of
/// the department `empname`, and notes in `account_rec` what was due to him.
namespace velquist::calvix {

/// Takes the document's number.
Definition collection_rows();

/// Appends a row that names nobody and pays nothing; gives its number.
int append_payment(DataStore& rows, const DocumentHead& head);
/// Appends such a row for each of the active staff, in pinyin order, with what is due to him.
void append_active_staff(DataStore& rows, const DocumentHead& head);

/// Reads the row's department and amount due afresh. That amount is the employee's balance
/// without this document's own payments.
void refresh_payment(DataStore& rows, int row, const DocumentHead& head);

/// Makes the row an advance if it pays more than is due. Nothing but the operator changes it back.
void mark_advance(DataStore& rows, int row);

/// Marks the advances, writes the unfiltered rows, and writes the document's entries anew. Needs
/// an open transaction.
void store_collection(DataStore& rows, const DocumentHead& head);

} // namespace velquist::calvix
