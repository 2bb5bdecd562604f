/*
 * Keeps a list of keys together with a map from each key to its first position, so that finding a
 * key needs no search through the list. Both change together in of_add_key, which of_sort_keys
 * also uses to rebuild them.
 */
#include "xls/writer/containers/key_list.h"

#include "runtime/core/error.h"

#include <set>

namespace velquist::xls {

int n_associated_ulong_srv::of_add_key(std::uint32_t key) {
    iul_keys.push_back(key);
    // try_emplace leaves a known key alone, so a repeat does not move its first position.
    first_positions_.try_emplace(key, of_key_count());
    return of_key_count();
}

std::uint32_t n_associated_ulong_srv::of_get_key(int position) const {
    if (position < 1 || position > of_key_count())
        throw RuntimeError("数组下标越界");
    return iul_keys[position - 1];
}

int n_associated_ulong_srv::of_key_index(std::uint32_t key) const {
    const auto found = first_positions_.find(key);
    return found == first_positions_.end() ? 0 : found->second;
}

int n_associated_ulong_srv::of_next_key_index(std::uint32_t key) const {
    int found = 0;
    for (int position = 1; position <= of_key_count(); ++position) {
        const auto candidate = of_get_key(position);
        // Equal keys replace the find, so the last one wins: among 5, 9, 5 the search for 4 gives
        // position 3.
        if (candidate >= key && (found == 0 || candidate <= of_get_key(found)))
            found = position;
    }
    return found;
}

void n_associated_ulong_srv::of_sort_keys() {
    // The keys are copied before the next line empties the list and the map.
    const std::set<std::uint32_t> distinct(iul_keys.begin(), iul_keys.end());
    *this = {};
    for (const auto key : distinct)
        of_add_key(key);
}

} // namespace velquist::xls
