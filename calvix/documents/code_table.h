#pragma once

#include "runtime/data/data_store.h"

#include <string>
#include <vector>

/// How the rows of a work document and the code tables complete each other.
namespace velquist::calvix {

/// Its columns have the same names in the documents.
struct CodeTable {
    std::string table;
    std::string name_column;
    std::vector<std::string> details;

    /// Of the definition that lists its names.
    std::string list_name() const { return "dw_" + table + "_names"; }
};

inline const CodeTable product_table{"product", "splb", {"spfl", "ggxh"}};
inline const CodeTable process_table{"process", "gxmc", {"gxlb", "gxbh", "gxjj"}};
inline const CodeTable job_type_table{"job_type", "gzmc", {"spdw", "gzjj"}};

/// Each of its names once, in pinyin order, without the placeholder.
Definition name_list(const CodeTable& codes);

/// Copies into the row the details of the first entry that it names; nothing if it names none.
void look_up(const CodeTable& codes, DataStore& rows, int row);

/// Writes the row's details into the entry that it names, which is added at the end if missing.
/// The placeholder is no name, and replaces no detail. Needs an open transaction.
void keep_in_step(const CodeTable& codes, const DataStore& rows, int row);

} // namespace velquist::calvix
