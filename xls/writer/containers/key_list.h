#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace velquist::xls {

/// Keys in the order of their arrival, repeats included. Positions count from 1; 0 means none.
class n_associated_ulong_srv {
public:
    /// Appends the key and gives its position.
    int of_add_key(std::uint32_t key);
    int of_key_count() const { return static_cast<int>(iul_keys.size()); }
    /// Throws `RuntimeError` if there is no such position.
    std::uint32_t of_get_key(int position) const;

    /// The first position of the key.
    int of_key_index(std::uint32_t key) const;
    int of_key_exists(std::uint32_t key) const { return of_key_index(key); }
    /// The last position of the smallest key that is not below `key`.
    int of_next_key_index(std::uint32_t key) const;

    /// Removes the repeated keys and leaves the others in ascending order.
    void of_sort_keys();
    /// The same sort, under its other name.
    void of_remove_key() { of_sort_keys(); }

private:
    std::vector<std::uint32_t> iul_keys;
    std::unordered_map<std::uint32_t, int> first_positions_;
};

} // namespace velquist::xls
