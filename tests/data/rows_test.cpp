/*
 * Exercises the rows of a DataStore: cell access, change tracking, filtering, sorting, searching,
 * totals, groups and change events. Most tests start from staff(), a store with four rows.
 * Filtering hides rows without dropping them, so row numbers refer to what is currently shown,
 * while a RowId stays with its row. Totals and computed fields must reflect the latest change when
 * they are read.
 */
#include "runtime/data/registry.h"
#include "runtime/expr/expression.h"
#include "tests/data/staff.h"

namespace velquist::test {
namespace {

TEST(Rows, OutsideTheTableReadNullAndIgnoreWrites) {
    DataStore store = staff();
    // A row number outside the table is ignored quietly, whereas an unknown column throws, as the
    // next test shows.
    for (const int row : {-1, 0, 5}) {
        store.set_item(row, "pay", 1);
        store.delete_row(row);
        EXPECT_TRUE(store.get_item(row, "pay").is_null());
    }
    EXPECT_EQ(store.row_count(), 4);
    EXPECT_FALSE(store.has_changes());
}

TEST(Rows, ColumnsAreNumberedByTheDefinitionNotTheScreen) {
    Table table = staff_table();
    table.screen_order = {"pay", "name"};
    DataStore store = staff(table);

    EXPECT_EQ(grid_columns(store.definition()).front().cell->name, "pay");
    EXPECT_EQ(store.get_item_string(1, 2), "张三");
    EXPECT_EQ(store.get_item_decimal(1, "YEARLY"), 3600_dec);
    EXPECT_THROW(store.get_item(1, "bonus"), RuntimeError);
    EXPECT_THROW(store.get_item(1, 0), RuntimeError);
    EXPECT_THROW(store.set_item(1, "yearly", 1), RuntimeError);
}

TEST(Rows, StatusAndCountsFollowRealChanges) {
    DataStore store = staff();
    // The value is rounded to the column's two decimals before comparing: 300.004 becomes 300.00,
    // equal to what is stored, so the row stays unchanged.
    store.set_item(1, "pay", 300.004_dec);
    EXPECT_THROW(store.set_item(1, "pay", 1e12_dec), RuntimeError);
    EXPECT_EQ(store.get_item_status(1), RowStatus::Unchanged);

    store.set_item(4, "pay", 0);
    EXPECT_EQ(store.get_item_status(4), RowStatus::Modified);

    const int added = store.insert_row();
    EXPECT_EQ(store.get_item_status(added), RowStatus::New);
    EXPECT_EQ(store.modified_count(), 1);
    store.set_item(added, "pay", 0);
    EXPECT_EQ(store.get_item_status(added), RowStatus::NewModified);
    EXPECT_EQ(store.modified_count(), 2);

    // The higher row goes first so that 4 still means the same row. A newly inserted row leaves no
    // trace when deleted, so the deleted count is 1 and not 2.
    store.delete_row(added);
    store.delete_row(4);
    EXPECT_EQ(store.modified_count(), 0);
    EXPECT_EQ(store.deleted_count(), 1);
    store.reset_update();
    EXPECT_FALSE(store.has_changes());
}

TEST(Rows, AFilterHidesRowsAndGivesThemBackInPlace) {
    DataStore store = staff();
    const RowId li = store.row_id(3);
    store.set_item(2, "pay", 150);

    store.filter("pay > 200");
    EXPECT_EQ(shown(store), "张三 李四");
    EXPECT_EQ(store.filtered_count(), 2);
    // The changed row, 阿五 with 150, is hidden now but still counted.
    EXPECT_EQ(store.modified_count(), 1);
    EXPECT_EQ(store.row_of(li), 2);

    store.set_item(store.insert_row(2), "name", "新人");
    EXPECT_EQ(shown(store), "张三 新人 李四");
    store.delete_row(1);
    store.filter("");
    EXPECT_EQ(shown(store), "阿五 新人 李四 王六");
}

TEST(Rows, AFailedFilterOrSortChangesNothing) {
    DataStore store = staff();
    store.filter("dept = '一车间'");

    // An unknown name fails when the filter is set; division by zero fails while rows are tested,
    // since pay is 100 in row 2. Either way the earlier filter stays in force, and filter() below
    // applies it again.
    EXPECT_THROW(store.set_filter("bonus > 1"), ExpressionError);
    EXPECT_THROW(store.filter("1 / (pay - 100) > 0"), ExpressionError);
    store.set_sort("1 / (pay - 100)");
    EXPECT_THROW(store.sort(), ExpressionError);

    store.filter();
    EXPECT_EQ(shown(store), "张三 阿五");
}

TEST(Rows, SortIsStableInPinyinOrderWithNullFirst) {
    // Ties keep their order in both directions: 张三 stays before 李四 under pay A and pay D. In the
    // last case commas inside quotes or parentheses don't separate keys, and mod gives 100 for
    // both 300 and 100, so name decides among three rows.
    const std::pair<const char*, const char*> cases[] = {
        {"name", "阿五 李四 王六 张三"},
        {"pay A", "王六 阿五 张三 李四"},
        {"pay D", "张三 李四 阿五 王六"},
        {" DEPT a ,Name D ", "王六 李四 张三 阿五"},
        {"if(name = ',)', 0, mod(pay, 200)) desc, name", "阿五 李四 张三 王六"},
    };
    for (const auto& [criteria, order] : cases) {
        DataStore store = staff();
        // Sorting must also order the rows hidden here, which the emptied filter then reveals.
        store.filter("pay = 300");
        store.set_sort(criteria);
        store.sort();
        store.filter("");
        EXPECT_EQ(shown(store), order) << criteria;
    }
}

TEST(Rows, FindSearchesEitherWayWithinTheShownRows) {
    const DataStore store = staff();
    const struct {
        // A start greater than the end searches backwards, and bounds may lie outside the table:
        // 99 to 0 starts at the last row and finds row 3.
        int start, end, found;
    } cases[] = {{1, 4, 1}, {2, 4, 3}, {4, 1, 3}, {99, 0, 3}, {2, 2, 0}, {4, 99, 0}, {9, 5, 0}};
    for (const auto& [start, end, found] : cases)
        EXPECT_EQ(store.find("pay = 300", start, end), found) << start << ".." << end;
    EXPECT_EQ(DataStore(make_table(staff_table())).find("isnull(pay)"), 0);
}

TEST(Rows, TotalsFollowEveryKindOfChange) {
    DataStore store = staff();
    const auto totals = [&store] {
        // Starts as 700 + 8400 + 300. A pay of 400 in row 4 makes it 1100 + 13200 + 400 = 14700;
        // under the filter it is 101 + 1212 + 100 = 1413.
        return store.evaluate("pay_sum + yearly_sum + max(pay)", 0).to_string();
    };
    EXPECT_EQ(totals(), "9400");
    store.set_item(4, "pay", 400);
    EXPECT_EQ(totals(), "14700");
    store.delete_row(1);
    EXPECT_EQ(totals(), "10800");
    store.load_row({"一车间", "新人", 1});
    EXPECT_EQ(totals(), "10813");
    store.filter("dept = '一车间'");
    EXPECT_EQ(totals(), "1413");
    EXPECT_EQ(store.modify("yearly.expression='pay'"), "");
    EXPECT_EQ(totals(), "302");
    store.reset();
    EXPECT_EQ(store.evaluate("pay_sum", 0), 0);
}

TEST(Rows, AnOuterGroupBreakIsAlsoAnInnerOne) {
    Table table = staff_table();
    table.subtotals_by = {"dept", "pay"};
    DataStore store = staff(table);
    store.set_item(2, "pay", 300);
    store.group_calc();

    EXPECT_EQ(store.find_group_change(2, 1), 3);
    // Rows 2 and 3 have equal pay, but dept changes at row 3, so the inner group breaks as well.
    EXPECT_EQ(store.find_group_change(2, 2), 3);
    EXPECT_EQ(store.find_group_change(4, 1), 0);
    // The search includes its starting row, where a null pay differs from 300.
    EXPECT_EQ(store.find_group_change(4, 2), 4);
    EXPECT_EQ(shown(store, "pay_sum_1"), "600 600 300 300");

    store.set_item(3, "dept", "一车间");
    // The group sums follow the new dept without another group_calc.
    EXPECT_EQ(shown(store, "pay_sum_1"), "900 900 900 0");
}

TEST(Rows, ComputedFieldsThatNeedEachOtherFail) {
    DataStore store = staff();
    // yearly_sum adds up yearly, so each needs the other; modify accepts the text, and reading the
    // field fails.
    ASSERT_EQ(store.modify("yearly.expression='yearly_sum'"), "");
    EXPECT_THROW(store.get_item(1, "yearly"), ExpressionError);
}

TEST(Rows, TheListenerHearsOfEachChangeAfterItHappened) {
    using Kind = StoreChange::Kind;
    DataStore store = staff();
    std::vector<std::tuple<Kind, int, int>> heard;
    store.on_change([&](const StoreChange& change) {
        heard.emplace_back(change.kind, change.row, store.row_count());
    });

    store.set_item(1, "pay", 300);
    store.set_item(2, "pay", 300);
    store.insert_row(1);
    store.delete_row(3);
    store.filter("pay = 300");
    store.set_text("pay_t", "实发");
    store.reset();
    store.set_definition(Definition{});

    // Writing 300 over 300 in row 1 is not reported. A filter reports twice: Filtering while four
    // rows are still shown, then Rearranged with two. Row 0 marks events that concern no single
    // row.
    const decltype(heard) expected{{Kind::Cell, 2, 4},       {Kind::RowInserted, 1, 5},
                                   {Kind::RowDeleted, 3, 4}, {Kind::Filtering, 0, 4},
                                   {Kind::Rearranged, 0, 2}, {Kind::Layout, 0, 2},
                                   {Kind::Replaced, 0, 0},   {Kind::Definition, 0, 0}};
    EXPECT_EQ(heard, expected);
}

TEST(Rows, AssigningTheSameDefinitionStartsAfresh) {
    register_definition(make_table(staff_table()));
    DataStore store("D_Staff");
    store.insert_row();
    store.set_visible("pay", false);
    store.set_filter("pay > 1");

    // Assigning a definition drops rows, layout edits and filter even if it is the same one; names
    // ignore case.
    store.set_definition("d_staff");
    EXPECT_EQ(store.row_count(), 0);
    EXPECT_EQ(store.describe("pay.visible"), "1");
    EXPECT_EQ(store.definition().filter, "");
    EXPECT_THROW(store.set_definition("d_nothing"), RuntimeError);
}

} // namespace
} // namespace velquist::test
