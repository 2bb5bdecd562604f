#pragma once

#include "calvix/documents/code_table.h"
#include "calvix/documents/document.h"
#include "database/catalogues.h"

/// The rules of the piece-rate and hourly documents. A row is one employee's work at one price.
namespace velquist::calvix {

/// All that tells the one kind from the other.
struct WorkDocument {
    std::string title;
    int window_width = 0;
    /// Takes the document's number.
    Definition rows;
    std::string price_column;
    std::vector<CodeTable> code_tables;
    std::vector<Catalogue> catalogues;
    WindowHandle<DocumentList> list;
};

WorkDocument piece_rate_document();
WorkDocument hourly_document();

/// Appends a row for the employee, with its work still to be filled in; gives its number.
int append_work_row(DataStore& rows, const DocumentHead& head, const StaffMember& employee);
/// The active staff of a department, in pinyin order.
std::vector<StaffMember> staff_of_department(const std::string& department);

/// Fills in what follows from a cell. A name brings its details into the row, but leaves the
/// amount; a price, a quantity or an amount makes every row's amount its exact product.
void complete_row(const WorkDocument& kind, DataStore& rows, int row, std::string_view column);

/// Numbers the rows, computes their amounts, writes them, and brings the code tables and the
/// catalogues into step. Needs an open transaction, and rows that are complete.
void store_work_document(const WorkDocument& kind, DataStore& rows, const DocumentHead& head);

} // namespace velquist::calvix
