/*
 * Checks the rules of the transaction scope: writes need one, inner scopes join the outermost, and
 * nothing is stored before the outermost commits. The tests swallow failures, let a second
 * connection compete for the write lock, fill the disk and inject faults, and then read which
 * departments were stored. Saves through try_save add the report to the user, which must wait
 * until the rollback is done.
 */
#include "tests/support/database/faults.h"
#include "tests/support/database/test_database.h"
#include "tests/support/full_disk.h"

#include <utility>

namespace velquist::test {
namespace {

using TransactionScope = DatabaseTest;

void add_department(const std::string& name, Connection& connection = sqlca) {
    connection.execute_statement("INSERT INTO department (bmmc) VALUES (?)", {name});
}

Rows departments() {
    return rows_of("SELECT bmmc FROM department ORDER BY id");
}

// Null means that no SqlError came, so a comparison with an expected failure also fails when the
// action succeeds.
Nullable<SqlFailure> failure_of(const std::function<void()>& action) {
    try {
        action();
    } catch (const SqlError& error) {
        return error.failure();
    }
    return null;
}

TEST_F(TransactionScope, NothingStaysBeforeTheOutermostCommit) {
    EXPECT_THROW(add_department("no scope"), SqlError);

    std::string actions;
    const auto write_in_inner_scope = [&](const std::string& name) {
        // Its commit stores nothing while an outer scope is open; the actions registered here wait
        // for the outcome of that scope.
        Transaction inner;
        add_department(name);
        sqlca.on_commit([&actions, name] { actions += "+" + name; });
        sqlca.on_rollback([&actions, name] { actions += "-" + name; });
        inner.commit();
    };
    {
        // Going out of scope without a commit rolls back both inner scopes, although they had
        // committed.
        const Transaction abandoned;
        write_in_inner_scope("a");
        write_in_inner_scope("b");
        EXPECT_EQ(actions, "");
    }
    Transaction outer;
    write_in_inner_scope("c");
    write_in_inner_scope("d");
    outer.commit();

    // Rollback actions run last first, like an undo; commit actions run in the order they were
    // registered.
    EXPECT_EQ(actions, "-b-a+c+d");
    // A new connection sees just what was really committed.
    connect_database();
    EXPECT_EQ(departments(), (Rows{"c", "d"}));
}

TEST_F(TransactionScope, ASwallowedFailureStillPreventsTheCommit) {
    // A duplicate name, an inner scope left without a commit, and a reconnect in mid-transaction.
    // None of them lets an error reach the outer scope, yet that scope must refuse further writes
    // and its commit.
    const std::function<void()> mishaps[] = {
        [] { EXPECT_EQ(failure_of([] { add_department("a"); }), SqlFailure::Duplicate); },
        [] { const Transaction abandoned; },
        [] { connect_data_source(sqlca); },
    };
    for (const auto& mishap : mishaps) {
        {
            Transaction transaction;
            add_department("a");
            mishap();
            EXPECT_THROW(add_department("b"), SqlError);
            EXPECT_THROW(transaction.commit(), SqlError);
        }
        EXPECT_EQ(departments(), Rows{});
    }
}

TEST_F(TransactionScope, RunningCopiesTakeTurns) {
    Connection other;
    connect_database(other);
    {
        // A cursor that is not read to its end must not keep the other connection from beginning
        // its turn.
        auto half_read = sqlca.open_cursor("SELECT gzitemcode FROM wage_item");
        half_read.fetch();
        Transaction others_turn(other);
        EXPECT_EQ(failure_of([] { const Transaction too_early; }), SqlFailure::Locked);
        add_department("other", other);
        // The other copy's row is written but not committed, so this reader does not see it and
        // does not wait.
        EXPECT_EQ(departments(), Rows{});
        // The scratch tables are a connection's own, and wait for no lock: a copy connects.
        Connection arriving;
        connect_database(arriving);
        {
            Transaction scratch(arriving, Writes::ScratchOnly);
            arriving.execute_statement("INSERT INTO missing_staff (empname) VALUES ('张伟')");
            // Inside a scratch-only transaction a full one is refused, since the outer one was
            // begun without the right to write stored tables. The scratch commit still succeeds.
            EXPECT_THROW(Transaction stored(arriving), SqlError);
            scratch.commit();
        }
        others_turn.commit();
    }
    EXPECT_TRUE(try_save([] { add_department("own"); }));
    EXPECT_EQ(departments(), (Rows{"other", "own"}));
}

TEST_F(TransactionScope, AFullDiskLeavesLaterTransactionsWhole) {
    SKIP_ON_POSTGRESQL();
    const auto outgrow_disk = [] {
        // The limit is the file's present size, so the 100,000 characters cannot fit. It is
        // declared before the transaction and therefore still holds during the rollback.
        const FullDisk disk(std::filesystem::file_size(current_installation().database_file()));
        Transaction transaction;
        add_department(std::string(100'000, 'x'));
        transaction.commit();
    };
    EXPECT_EQ(failure_of(outgrow_disk), SqlFailure::DiskFull);
    {
        // An ordinary rollback after the disk has room again: no trace of either attempt may
        // remain.
        const Transaction abandoned;
        add_department("a");
    }
    EXPECT_EQ(departments(), Rows{});
}

TEST_F(TransactionScope, AFailedSaveIsReportedAfterItsRollback) {
    std::vector<std::string> shown;
    const auto boxes = message_box_seam.replace([&](const MessageBox& box) {
        EXPECT_FALSE(sqlca.in_transaction());
        EXPECT_NE(box.detail.find("injected"), std::string::npos);
        shown.push_back(box.title + box.text);
        return 1;
    });
    bool saved = false;
    const auto save = [&] {
        saved = try_save([] {
            add_department("a");
            // The inner save joins the outer one. When its insert fails, the error passes through
            // to the outer save, so one box appears and not two.
            EXPECT_TRUE(try_save([] { add_department("b"); }));
        });
    };

    const int steps = sweep_every_fault({
        .arrange = [&] { saved = false; },
        .act = save,
        .after_failure =
            [&](const Fault&) {
                EXPECT_FALSE(saved);
                // Emptied at the same time, so that a box from one fault is not counted with the
                // next.
                EXPECT_EQ(std::exchange(shown, {}), std::vector<std::string>{"错误信息保存失败!"});
            },
        .after_retry =
            [&](const Fault&, const Rows& undisturbed) {
                EXPECT_TRUE(saved);
                EXPECT_EQ(stored_state(), undisturbed);
            },
    });
    EXPECT_EQ(steps, 4) << "its BEGIN, two inserts and its one COMMIT";

    EXPECT_TRUE(saved);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(departments(), (Rows{"a", "b"}));
}

} // namespace
} // namespace velquist::test
