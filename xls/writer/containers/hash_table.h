#pragma once

#include "runtime/core/code_page.h"
#include "runtime/core/nullable.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velquist::xls {

/// What a table's keys are: texts, hashed by their code page 936 bytes, or plain bytes.
enum class HashKeys { Text, Bytes };

/// A hash table with separate chaining. Keys match byte for byte; an entry keeps its address until
/// it is removed. The last bucket is never used, so that the divisor is odd.
template <HashKeys keys, class Value>
class HashTable {
public:
    struct Entry {
        std::string key;
        std::uint32_t hash = 0;
        Value value{};
        std::unique_ptr<Entry> next;
    };

    HashTable() = default;
    HashTable(const HashTable&) = delete;
    HashTable& operator=(const HashTable&) = delete;

    /// Unlinks first: a long chain would otherwise be destroyed recursively.
    ~HashTable() {
        for (auto& head : iuo_buckets)
            while (head)
                unlink(head);
    }

    static std::uint32_t of_hash(std::string_view key) {
        return keys == HashKeys::Text ? hash_bytes(to_cp936(key)) : hash_bytes(key);
    }

    /// Null if the key is absent.
    Entry* of_find_entry(std::string_view key) { return link_to(*this, key, of_hash(key)).get(); }
    bool of_exists(std::string_view key) const { return of_get_value(key).has_value(); }
    Nullable<Value> of_get_value(std::string_view key) const {
        const auto& entry = link_to(*this, key, of_hash(key));
        return entry ? Nullable<Value>(entry->value) : null;
    }

    /// The key's entry; a new one holds `Value{}`. The table doubles first if it is full.
    Entry& of_add_entry(std::string_view key) {
        if (il_count >= of_get_size())
            of_grow(1);
        const auto hash = of_hash(key);
        if (const auto& entry = link_to(*this, key, hash))
            return *entry;
        ++il_count;
        return push(of_new_entry(key, hash));
    }

    int of_set_value(std::string_view key, Value value) {
        of_add_entry(key).value = value;
        return 1;
    }

    int of_remove(std::string_view key) {
        if (auto& link = link_to(*this, key, of_hash(key))) {
            unlink(link);
            --il_count;
        }
        return 1;
    }

    /// In the order of the buckets, and within one the latest arrival first.
    std::vector<std::string> of_get_keys() const {
        std::vector<std::string> all;
        for (const auto& head : iuo_buckets)
            for (const auto* entry = head.get(); entry != nullptr; entry = entry->next.get())
                all.push_back(entry->key);
        return all;
    }

    /// The number of buckets.
    int of_get_size() const { return static_cast<int>(iuo_buckets.size()); }

    /// Doubles the buckets `power` times: 1, or -1 if that would pass the maximum size.
    int of_grow(int power) {
        const auto old_size = iuo_buckets.size();
        if (il_max_size != unlimited && old_size << power > static_cast<std::size_t>(il_max_size))
            return -1;
        iuo_buckets.resize(old_size << power);
        for (std::size_t bucket = 0; bucket < old_size; ++bucket) {
            for (auto* link = &iuo_buckets[bucket]; *link;) {
                if (bucket_of((*link)->hash) == bucket)
                    link = &(*link)->next;
                else
                    push(unlink(*link));
            }
        }
        return 1;
    }

    /// Grows to at least so many buckets, with the result of `of_grow`. The doublings are counted
    /// through logarithms, which ask for one more than needed just below some powers of two beyond
    /// 2^17 buckets.
    int of_set_size(int buckets) {
        const int size = of_get_size();
        if (buckets <= size)
            return 1;
        const auto log2 = [](double x) { return std::log(x) / std::log(2.0); };
        const int power = static_cast<int>(log2(buckets - 1.0) - log2(size) + 0.00001) + 1;
        return power > 0 ? of_grow(power) : 1;
    }

    /// Caps the buckets, though not below their present number; a negative cap is none.
    int of_set_max_size(int buckets) {
        il_max_size = buckets < 0 ? unlimited : std::max(buckets, of_get_size());
        return 1;
    }

private:
    using Link = std::unique_ptr<Entry>;

    static constexpr int unlimited = -1;
    static constexpr int first_size = 8;

    static std::uint32_t hash_bytes(std::string_view bytes) {
        std::uint32_t hash = 0;
        for (const unsigned char byte : bytes)
            hash = hash * 33 + byte;
        return hash + (hash >> 5);
    }

    static Link of_new_entry(std::string_view key, std::uint32_t hash) {
        return std::make_unique<Entry>(Entry{.key = std::string(key), .hash = hash});
    }

    /// The link that holds the key's entry, or the empty one at the end of its chain.
    static auto& link_to(auto& table, std::string_view key, std::uint32_t hash) {
        auto* link = &table.iuo_buckets[table.bucket_of(hash)];
        while (*link && ((*link)->hash != hash || (*link)->key != key))
            link = &(*link)->next;
        return *link;
    }

    static Link unlink(Link& link) {
        auto entry = std::move(link);
        link = std::move(entry->next);
        return entry;
    }

    Entry& push(Link entry) {
        auto& head = iuo_buckets[bucket_of(entry->hash)];
        entry->next = std::move(head);
        head = std::move(entry);
        return *head;
    }

    std::size_t bucket_of(std::uint32_t hash) const { return hash % (iuo_buckets.size() - 1); }

    std::vector<Link> iuo_buckets = std::vector<Link>(first_size);
    int il_count = 0;
    int il_max_size = unlimited;
};

template <class Value>
using n_cst_hash = HashTable<HashKeys::Text, Value>;
template <class Value>
using n_cst_hash_blob = HashTable<HashKeys::Bytes, Value>;

using n_cst_hash_long = n_cst_hash<std::int32_t>;
using n_cst_hash_long_entry = n_cst_hash_long::Entry;
using n_cst_unicode_hash_long = n_cst_hash_blob<std::uint32_t>;
using n_cst_unicode_hash_long_entry = n_cst_unicode_hash_long::Entry;

} // namespace velquist::xls
