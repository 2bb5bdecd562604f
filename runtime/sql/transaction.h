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
/// `SqlError`. Never wait for the operator inside one.
///
/// A scope inside another joins it: only the outermost commit counts, and once an inner scope has
/// been abandoned or any statement has failed, the whole can only be rolled back.
class Transaction {
public:
    explicit Transaction(Connection& connection = sqlca);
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

/// Runs `work` in a transaction on `sqlca` and commits it. If that throws a `RuntimeError`, it
/// rolls back, then shows the notice with the error's text as its detail, and gives false. The
/// window keeps what the operator typed either way.
[[nodiscard]] bool try_save(const std::function<void()>& work, const FailureNotice& notice = {});

/// Runs `follow_up`, which comes after a change has committed: a read that refreshes what is shown,
/// a print. If that throws a `RuntimeError`, it shows `words`, which say that the change is stored
/// and what could not follow, with the error as their detail, and gives false. A committed change
/// is never reported as failed.
bool try_after_commit(const std::function<void()>& follow_up, const std::string& words);

} // namespace velquist
