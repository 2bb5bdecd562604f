#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velquist {
class DataStore;
class DataWindow;
} // namespace velquist

/// Saving a list whose rows are found by a name or a number.
namespace velquist::system {

struct RequiredColumn {
    std::string_view name;
    std::string_view caption;
    bool unique = false;
};

/// Whether these text columns hold more than blanks in every row, and no text twice where they are
/// unique. If not, it puts the cursor on the first offending cell and tells the operator.
[[nodiscard]] bool check_required(DataWindow& grid, const std::vector<RequiredColumn>& columns);

/// `DataStore::update` inside the caller's transaction, also where rows have taken over each
/// other's unique texts, which the database would refuse half-way.
void update_with_swaps(DataStore& rows, const std::vector<RequiredColumn>& columns);

} // namespace velquist::system
