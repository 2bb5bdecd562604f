/*
 * Exercises the writer's hash tables and its key list directly, without a workbook. The hash tests
 * cover growth, size caps, removal and keys that share a hash. The key list test covers lookup
 * before sorting and after it, since sorting changes both positions and contents.
 */
#include "tests/xls_writer/fixture.h"
#include "xls/writer/containers/key_list.h"

namespace velquist::xls {
namespace {

TEST(HashTable, HashesTextsByTheirCodePageBytes) {
    EXPECT_EQ(n_cst_hash_long::of_hash("abc"), 112371U);
    EXPECT_EQ(n_cst_hash_long::of_hash("中"), n_cst_unicode_hash_long::of_hash("\xD6\xD0"));
}

TEST(HashTable, KeepsEveryKeyThroughGrowthAndRemoval) {
    // Without a cap the table grows to 1024 slots; a cap of 5 is rounded up to 8, so a thousand
    // keys share eight chains and removal has to work deep inside them.
    for (const int max_size : {-1, 5}) {
        n_cst_hash_long table;
        table.of_set_max_size(max_size);
        for (int i = 0; i < 1000; ++i)
            table.of_set_value(std::to_string(i), i);
        table.of_set_value("1", 70000);
        // Of 0 to 999, 334 numbers divide by 3, which leaves 666 keys. The numbers from 1002 on
        // were never added, and removing them must do no harm.
        for (int i = 0; i < 1200; i += 3)
            table.of_remove(std::to_string(i));

        EXPECT_EQ(table.of_get_size(), max_size < 0 ? 1024 : 8);
        EXPECT_EQ(table.of_get_keys().size(), 666U);
        EXPECT_EQ(table.of_find_entry("1")->value, 70000);
        // The check starts at 2 because key 1 was overwritten above.
        for (int i = 2; i < 1000; ++i)
            ASSERT_EQ(table.of_get_value(std::to_string(i)).value_or(-1), i % 3 == 0 ? -1 : i);
    }
}

TEST(HashTable, TellsKeysOfOneHashApartAndListsTheLatestFirst) {
    n_cst_hash_long table;
    // The rest proves something only if both keys really share a hash, so the test stops here if
    // they do not.
    ASSERT_EQ(table.of_hash("𠮷"), table.of_hash("한"));
    table.of_set_value("𠮷", 1);
    EXPECT_FALSE(table.of_exists("한"));
    table.of_set_value("한", 2);
    EXPECT_THAT(table.of_get_keys(), ElementsAre("한", "𠮷"));
}

TEST(HashTable, ReservesByDoublingUpToItsCap) {
    for (const auto& [wanted, size] : {std::pair{8, 8}, {9, 16}, {16, 16}, {17, 32}, {100, 128}}) {
        n_cst_unicode_hash_long table;
        table.of_set_max_size(200);
        EXPECT_EQ(table.of_set_size(wanted), 1);
        // 129 would need 256 slots, over the cap of 200, so the call fails and leaves the size as
        // it was.
        EXPECT_EQ(table.of_set_size(129), -1);
        EXPECT_EQ(table.of_get_size(), size);
    }
    n_cst_unicode_hash_long large;
    large.of_set_size(1 << 18);
    EXPECT_EQ(large.of_get_size(), 1 << 19);
}

// Positions count from 1, and 0 means not found. A repeated key is kept at first: 5 is found at 1,
// yet as the next key after 0 it is given at 3. Sorting drops the repeat and leaves 5, 7, 9, so
// position 4 throws.
TEST(KeyList, FindsAndSortsItsKeys) {
    n_associated_ulong_srv keys;
    for (const int key : {5, 9, 5, 7})
        keys.of_add_key(key);
    EXPECT_EQ(keys.of_key_index(5), 1);
    EXPECT_EQ(keys.of_key_exists(4), 0);
    EXPECT_EQ(keys.of_next_key_index(0), 3);
    EXPECT_EQ(keys.of_next_key_index(6), 4);
    EXPECT_EQ(keys.of_next_key_index(10), 0);

    keys.of_sort_keys();
    EXPECT_EQ(keys.of_get_key(2), 7U);
    EXPECT_EQ(keys.of_key_index(9), 3);
    EXPECT_THROW(keys.of_get_key(4), RuntimeError);
}

} // namespace
} // namespace velquist::xls
