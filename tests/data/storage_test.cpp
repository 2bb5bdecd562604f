/*
 * Checks how a DataStore reads a database table and writes it back. The fixture inserts three job
 * types and retrieves them; the tests edit the store, save it with update and compare both sides:
 * the rows read by separate SQL, and the store's own statuses, deleted count and keys. Prices are
 * stored in ten-thousandths, so 12.5 in the store is 125000 in the table. Where a statement fails
 * or a transaction is abandoned, the store must still know what is unsaved.
 */
#include "runtime/data/registry.h"
#include "runtime/expr/quote.h"
#include "tests/data/staff.h"
#include "tests/support/database/faults.h"
#include "tests/support/database/test_database.h"

namespace velquist::test {
namespace {

// The query mentions least twice, but the second stands inside a quoted literal and must stay
// plain text. Its default of 0 lets retrieve() without arguments find all three priced rows.
Table job_types() {
    return {.name = "d_job_types",
            .query = "FROM job_type WHERE gzjj >= :least OR gzmc = ':least?' ORDER BY id",
            .arguments = {{"least", quantity_type, 0}},
            .update = {"job_type"},
            .columns = {text_column("gzmc", "工种"), text_column("spdw", "单位"),
                        quantity_column("gzjj", "单价").initial(0),
                        quantity_column("doubled", "两倍").from("gzjj * 2")}};
}

Rows stored_job_types() {
    return rows_of("SELECT gzmc, spdw, gzjj FROM job_type ORDER BY id");
}

class Storage : public DatabaseTest {
protected:
    Storage() {
        run_sql("INSERT INTO job_type (gzmc, spdw, gzjj) "
                "VALUES ('车工', '小时', 125000), ('钳工', '', 200000), ('焊工', NULL, 300000)");
        store.retrieve();
    }

    int add(const std::string& name) {
        const int row = store.insert_row();
        store.set_item(row, "gzmc", name);
        return row;
    }

    /// Leaves 钳工 changed and 电工 new, in rows 1 and 3.
    void delete_change_and_add() {
        store.delete_row(1);
        store.set_item(1, "gzjj", 20.5_dec);
        add("电工");
    }

    // The null id matters as much as the flags: a key kept from an undone insert would name a row
    // that does not exist.
    void expect_still_unsaved() const {
        EXPECT_EQ(store.deleted_count(), 1);
        EXPECT_EQ(store.get_item_status(1), RowStatus::Modified);
        EXPECT_EQ(store.get_item_status(3), RowStatus::NewModified);
        EXPECT_TRUE(store.get_item(3, "id").is_null());
    }

    const Rows all_saved{"钳工||205000", "焊工|null|300000", "电工|--|0"};
    DataStore store{make_table(job_types())};
};

TEST_F(Storage, RetrievesTypedValuesForItsArguments) {
    EXPECT_EQ(shown(store, "doubled"), "25 40 60");
    EXPECT_EQ(store.get_item_string(2, "spdw"), "");
    EXPECT_TRUE(store.get_item_string(3, "spdw").is_null());

    // 12.5001 exceeds the stored 12.5 by the smallest step, so 20 and 30 remain.
    EXPECT_EQ(store.retrieve(12.5001_dec), 2);
    EXPECT_EQ(store.evaluate("least", 0), 12.5001_dec);
    EXPECT_THROW(store.retrieve(1, 2), RuntimeError);
}

TEST_F(Storage, FilterAndSortSurviveARetrieval) {
    store.set_filter("gzjj < 25");
    store.set_sort("gzjj D");
    EXPECT_EQ(store.retrieve(), 2);
    EXPECT_EQ(shown(store, "gzmc"), "钳工 车工");
}

TEST_F(Storage, AFailedRetrievalKeepsTheOperatorsWork) {
    delete_change_and_add();
    const FailingStatement failing("FROM job_type");
    EXPECT_THROW(store.retrieve(), SqlError);
    expect_still_unsaved();
}

// Hidden rows are saved too, but the inserted row without any values is not. It waits in the store
// and is inserted once it gets a name as row 4. Row 3 was inserted by the first update, so
// changing its price needs the id that this update brought back.
TEST_F(Storage, SavesFilteredRowsTooAndKnowsNewKeys) {
    delete_change_and_add();
    store.insert_row();
    store.filter("gzmc = '焊工'");
    store.update();
    EXPECT_EQ(stored_job_types(), all_saved);
    EXPECT_FALSE(store.has_changes());

    store.reset_update();
    store.filter("");
    store.set_item(3, "gzjj", 1);
    store.set_item(4, "gzmc", "漆工");
    store.update();
    EXPECT_EQ(stored_job_types(),
              (Rows{"钳工||205000", "焊工|null|300000", "电工|--|10000", "漆工|--|0"}));
}

// The rows are now the new 车工, the old 车工 renamed 焊工, 钳工, and the old 焊工, which is deleted. The
// unique index allows one order: delete 焊工, rename 车工, then insert the new 车工, although it is row
// 1.
TEST_F(Storage, DeletesFirstSoThatANameCanBeUsedAgain) {
    run_sql("CREATE UNIQUE INDEX one_of_each ON job_type (gzmc)");
    store.set_item(1, "gzmc", "焊工");
    store.set_item(store.insert_row(1), "gzmc", "车工");
    store.delete_row(4);
    store.update();
    EXPECT_EQ(stored_job_types(), (Rows{"焊工|小时|125000", "钳工||200000", "车工|--|0"}));
}

// The store still holds the old units when it saves. Writing them would undo 天, so row 1 sends its
// changed price alone, and the calculated doubled is not written.
TEST_F(Storage, LeavesOtherColumnsToOtherWriters) {
    run_sql("UPDATE job_type SET spdw = '天'");
    store.set_item(1, "gzjj", null);
    store.set_item(2, "doubled", 1);
    store.update();
    EXPECT_EQ(stored_job_types(), (Rows{"车工|天|null", "钳工|天|200000", "焊工|天|300000"}));
}

TEST_F(Storage, ARowThatHasGoneFailsTheWholeUpdate) {
    delete_change_and_add();
    run_sql("DELETE FROM job_type WHERE gzmc = '钳工'");
    EXPECT_THROW(store.update(), SqlError);
    EXPECT_EQ(stored_job_types(), (Rows{"车工|小时|125000", "焊工|null|300000"}));
    expect_still_unsaved();
}

TEST_F(Storage, AFaultAtAnyStepLeavesTableAndFlagsAsTheyWere) {
    const int faults = sweep_every_fault({
        .arrange =
            [this] {
                // A fresh retrieval drops what the attempt before left behind; otherwise
                // deleted_count would grow past 1.
                store.retrieve();
                delete_change_and_add();
            },
        .act =
            [this] {
                try {
                    store.update();
                } catch (const SqlError&) {
                    // The sweep looks at what is left.
                }
            },
        .after_failure = [this](const Fault&) { expect_still_unsaved(); },
    });
    EXPECT_GE(faults, 5);
    EXPECT_EQ(stored_job_types(), all_saved);
}

// The scope ends without a commit, which undoes both updates. The store gets back its flags from
// before the first one but keeps the values typed since, so the last update saves both units.
TEST_F(Storage, ARollbackUndoesEveryUpdateInItsScope) {
    delete_change_and_add();
    {
        const Transaction abandoned;
        store.update();
        store.reset_update();
        store.set_item(3, "spdw", "天");
        store.update();
        EXPECT_EQ(stored_job_types().size(), 3U);
        store.set_item(1, "spdw", "件");
    }
    expect_still_unsaved();

    store.update();
    EXPECT_EQ(stored_job_types(), (Rows{"钳工|件|205000", "焊工|null|300000", "电工|天|0"}));
}

TEST_F(Storage, ARollbackMayComeAfterTheStoreIsGone) {
    add("电工");
    {
        const Transaction abandoned;
        store.update();
        store = DataStore();
    }
    EXPECT_EQ(stored_job_types().size(), 3U);
}

TEST_F(Storage, AnAwkwardNameSurvivesStoringAndFiltering) {
    const std::string name = "𠮷'田\"~t";
    add(name);
    store.update();

    DataStore again(make_table(job_types()));
    again.set_filter("gzmc = " + quote(name));
    again.retrieve();
    EXPECT_EQ(shown(again, "gzmc"), name);
}

// The argument is price + 1: 19 asks for prices from 20, and 29 for those from 30. Changing 29 to
// 30 asks from 31 and finds none, so the report must follow the change.
TEST_F(Storage, ANestedReportIsRetrievedForItsRow) {
    register_definition(make_table(job_types()));
    DataStore outer(Definition{.columns = {{.name = "price", .type = money_type}},
                               .objects = {{.kind = ObjectKind::Report,
                                            .name = "r_1",
                                            .data_object = "d_job_types",
                                            .report_arguments = {"price + 1"}}}});
    outer.load_row({19});
    outer.load_row({29});
    EXPECT_EQ(shown(outer.nested_report("r_1", 1), "gzmc"), "钳工 焊工");
    EXPECT_EQ(shown(outer.nested_report("r_1", 2), "gzmc"), "焊工");
    outer.set_item(2, "price", 30);
    EXPECT_EQ(outer.nested_report("r_1", 2).row_count(), 0);
}

} // namespace
} // namespace velquist::test
