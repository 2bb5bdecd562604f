#pragma once

#include "contracts/windows.h"
#include "runtime/data/data_store.h"

#include <string>

/// What all documents have in common. A document is the rows of one table that bear one number.
namespace velquist::calvix {

/// What every row of a document repeats, in `bh` and `rq`.
struct DocumentHead {
    std::string number;
    DateTime date;
};

/// Whether a stored document of any kind bears the number: all kinds draw from one counter.
bool is_number_taken(const std::string& number);

/// The employee of that name, active or not. A stranger has an empty number and department.
StaffMember find_employee(const std::string& name);

void stamp_row(DataStore& rows, int row, const DocumentHead& head);

/// Writes the changes of an unfiltered document, in the open transaction. Throws `RuntimeError` if
/// the stored document has gained or lost rows since it was read.
void write_rows(DataStore& rows, const DocumentHead& head);

/// What a document's save says when the answer to its COMMIT was lost. Saving again cannot store
/// it twice: `write_rows` finds the rows stored already.
inline const std::string unconfirmed_document =
    "不能确定单据是否已经保存!\n请在单据列表中重新查询，即可看到已经保存的单据。"
    "再按“保存”不会把它存入两次。";

} // namespace velquist::calvix
