#include "tests/documents/documents_test.h"
#include "tests/storage_faults/failing_storage.h"
#include "tests/wages/wage_test.h"

#include <filesystem>
#include <iostream>
#include <set>
#include <utility>

namespace velquist::test {
namespace {

using failing_storage::Fault;

/// The database file as it stands when this is made, to be put back before each run.
class KeptFile {
public:
    KeptFile() { std::filesystem::copy_file(database(), kept_.path() / "kept.db"); }

    /// Closes the connection, and opens it again on the kept file.
    void put_back() const {
        sqlca.disconnect();
        std::filesystem::remove(database().string() + "-journal");
        std::filesystem::copy_file(kept_.path() / "kept.db", database(),
                                   std::filesystem::copy_options::overwrite_existing);
        connect_database();
    }

private:
    static std::filesystem::path database() { return current_installation().database_file(); }

    TemporaryFolder kept_;
};

/// An action of the operator's that stores something, to be run again and again.
struct StoringAction {
    /// Opens the window and brings the operator's work to the moment before the action.
    std::function<void()> arrange;
    std::function<void()> act;
    /// Checks the window after a failure that stored nothing.
    std::function<void()> kept_the_work;
    /// What the operator is told of a run that stores all, and of a failure.
    Texts told_of_success;
    Texts told_of_failure{"保存失败!"};
    /// Closes whatever is left open.
    std::function<void()> tidy;
};

const Fault all_faults[] = {Fault::Write, Fault::Sync, Fault::FullDisk};

/// For each kind of fault, runs `action` once undisturbed, counting the calls of that kind, then
/// once with each of those calls failing, from the stored rows before it each time. After each
/// failure no transaction may be open, the operator must be told the truth, the stored rows must be
/// those before the action or those of the undisturbed run, the database must pass its integrity
/// check, and a retry must store what the undisturbed run stored. Leaves the rows of the last
/// undisturbed run, and prints how many calls of each kind failed the save, and what the operator
/// was told of their cause.
void sweep_storage(const StoringAction& action) {
    const KeptFile kept;
    Rows before;
    Texts told;
    std::set<std::string> causes;
    const auto operator_ = message_box_seam.replace([&](const MessageBox& box) {
        told.push_back(box.text);
        if (box.text == action.told_of_failure.back()) {
            // The cause comes first, in the operator's words; the driver's text follows.
            EXPECT_TRUE(box.detail.starts_with("磁盘空间不足或无法读写")) << box.detail;
            causes.insert(box.detail);
        }
        return static_cast<int>(Answer::No);
    });
    for (const Fault fault : all_faults) {
        SCOPED_TRACE(std::string("failing ") + failing_storage::name_of(fault));
        auto run = [&](int n) {
            kept.put_back();
            action.arrange();
            // Opening a window may store something of its own, such as a drawn number.
            before = stored_state();
            told.clear();
            const failing_storage::Armed storage(fault, n);
            action.act();
            EXPECT_EQ(storage.has_failed(), n > 0) << "call " << n << " was never made";
            return storage.calls();
        };

        const int calls = run(0);
        // Else the driver would not have written through this process's SQLite.
        EXPECT_GT(calls, 0);
        EXPECT_EQ(told, action.told_of_success);
        const Rows undisturbed = stored_state();
        action.tidy();

        int failed = 0;
        for (int n = 1; n <= calls; ++n) {
            SCOPED_TRACE("call " + std::to_string(n) + " of " + std::to_string(calls) + " failed");
            run(n);
            EXPECT_FALSE(sqlca.in_transaction());
            EXPECT_EQ(rows_of("PRAGMA integrity_check"), Rows{"ok"});
            if (stored_state() == before) {
                ++failed;
                EXPECT_EQ(told, action.told_of_failure);
                action.kept_the_work();
                told.clear();
                action.act();
                EXPECT_EQ(told, action.told_of_success) << "on the retry";
            } else {
                EXPECT_EQ(told, action.told_of_success);
            }
            EXPECT_EQ(stored_state(), undisturbed);
            action.tidy();
            if (::testing::Test::HasFailure())
                return;
        }
        std::cout << failing_storage::name_of(fault) << ": " << calls << " calls, " << failed
                  << " failed the save, " << calls - failed << " came after its commit\n";
        for (const auto& cause : std::exchange(causes, {}))
            std::cout << "  " << cause << "\n";
    }
}

/// March has been stored, and a raise for 张伟 is being typed.
class WageStorage : public WageTest {
protected:
    WageStorage() {
        start("03");
        type_at("张伟", "gz2", "100");
        save();
    }
};

TEST_F(WageStorage, ThatFailsUnderTheSaveStoresAllOrNothingAndTellsTheTruth) {
    SKIP_ON_POSTGRESQL();
    sweep_storage({.arrange =
                       [this] {
                           load("03");
                           type_at("张伟", "gz2", "250");
                       },
                   .act = [this] { wages.click("cb_3"); },
                   .kept_the_work =
                       [this] {
                           ASSERT_TRUE(wages.is_open());
                           EXPECT_EQ(shown({"gz2"}).front(), "250");
                           EXPECT_TRUE(grid().has_changes());
                       },
                   .told_of_success = {"是否打印工资表?"},
                   .tidy =
                       [this] {
                           if (wages.is_open())
                               wages.close();
                       }});
    EXPECT_EQ(rows_of("SELECT gz2 FROM wage_sheet WHERE empname = '张伟'"), Rows{"25000"});
}

class DocumentStorage : public DocumentsTest {
protected:
    const GridDriver grid{piece_rate};
};

TEST_F(DocumentStorage, ThatFailsUnderTheSaveStoresAllOrNothingAndTellsTheTruth) {
    SKIP_ON_POSTGRESQL();
    Texts typed;
    sweep_storage({.arrange =
                       [&] {
                           open(windows::w_ware_stock_data_jj);
                           add_piece_work("张伟", "法兰盘", "钻孔", "1");
                           add_piece_work("李娜", "弯头", "攻丝", "2");
                           typed = grid.rows();
                       },
                   .act = [this] { piece_rate.click("cb_3"); },
                   .kept_the_work =
                       [&] {
                           ASSERT_TRUE(piece_rate.is_open());
                           EXPECT_EQ(grid.rows(), typed);
                       },
                   .told_of_success = {},
                   .tidy =
                       [this] {
                           if (piece_rate.is_open())
                               piece_rate.close();
                       }});
    EXPECT_EQ(rows_of("SELECT bh, idbh, empbh, gxmc FROM piece_doc ORDER BY idbh"),
              (Rows{first_number + "|1|001|钻孔", first_number + "|2|002|攻丝"}));
}

} // namespace
} // namespace velquist::test
