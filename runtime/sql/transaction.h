#pragma once

#include "runtime/core/message_box.h"
#include "runtime/sql/connection.h"

#include <functional>
#include <string>

namespace velquist {

/// The scope in which writes happen: all of them stay if it is committed, and none otherwise.
///
/// It holds the database's one write lock from its start, so that running copies take turns and
/// what it reads stays true until it ends; it waits a few seconds for that lock, then throws
/// `SqlError`. One that writes only the connection's scratch tables takes no lock, so that a copy
/// can connect while another saves. Never wait for the operator inside one.
///
/// A scope inside another joins it: only the outermost commit counts, and once an inner scope has
/// been abandoned or any statement has failed, the whole can only be rolled back. A scope that
/// writes the stored tables cannot join one that writes only scratch tables.
class Transaction {
public:
    explicit Transaction(Connection& connection = sqlca, Writes writes = Writes::Stored);
    /// Rolls back unless `commit` has succeeded.
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Connection& connection_;
    bool committed_ = false;
};

/// How a window announces that its save has failed.
struct FailureNotice {
    std::string title = "错误信息";
    std::string text = "保存失败!";
    Icon icon = Icon::Exclamation;
    /// In place of `text` when the answer to the COMMIT was lost: what may have happened, and
    /// where the operator sees what is stored.
    std::string unconfirmed =
        "不能确定是否已经保存!\n请关闭本窗口后重新打开，查看数据库中保存的内容。";
};

/// How a save ended.
enum class SaveOutcome {
    Stored,
    /// Nothing was stored: a statement failed, or the work refused.
    Failed,
    /// Nothing was stored, since what is stored is no longer what the window read
    /// (`ChangedSinceRead`): another copy has changed it, or an earlier save of the window's own
    /// whose answer was lost.
    Refused,
    /// The answer to the COMMIT was lost, so the save may or may not have been stored.
    Unconfirmed,
};

struct SaveAttempt {
    SaveOutcome outcome = SaveOutcome::Stored;
    /// Why it was not stored, for a notice's detail; empty after success.
    std::string detail;
};

/// Runs `work` in a transaction on `sqlca` and commits it. If that throws a `RuntimeError`, it
/// rolls back and tells how the save ended; it shows nothing. Inside an enclosing transaction it
/// throws on, for the owner of that one to report after the rollback.
[[nodiscard]] SaveAttempt attempt_save(const std::function<void()>& work);

/// Shows the notice of a save that was not stored: `unconfirmed` after a lost COMMIT answer, and
/// `text` otherwise, with the attempt's detail.
void tell_not_stored(const SaveAttempt& attempt, const FailureNotice& notice);

/// `attempt_save`, then `tell_not_stored` unless it was stored; gives whether it was. The window
/// keeps what the operator typed either way.
[[nodiscard]] bool try_save(const std::function<void()>& work, const FailureNotice& notice = {});

/// Runs `follow_up`, which comes after a change has committed: a read that refreshes what is shown,
/// a print. If that throws a `RuntimeError`, it shows `words`, which say that the change is stored
/// and what could not follow, with the error as their detail, and gives false. A committed change
/// is never reported as failed.
bool try_after_commit(const std::function<void()>& follow_up, const std::string& words);

} // namespace velquist
