/*
 * Turns the cause of a database failure, and the step it struck, into a message for the operator.
 * The cause picks the sentence; after a lost link, an unreachable server or one that is not ready,
 * the step picks the ending that says what was lost. The constructor and `explanation` both go
 * through `explain`, so their wording agrees.
 */
#include "runtime/sql/sql_error.h"

namespace velquist {

namespace {

/// What became of a step whose link broke under it, and what happens next.
std::string after_lost_link(SqlStep step) {
    // Each ending opens with its own punctuation, because it continues a sentence that `explain`
    // has begun.
    switch (step) {
    case SqlStep::Connecting:
        return "。请稍后再试。";
    case SqlStep::Reading:
        return "。下次操作时会重新连接数据库。";
    case SqlStep::Writing:
        break;
    }
    return "，其中的修改都没有保存。下次操作时会重新连接数据库。";
}

/// What became of a step that could not reach the server, and what the operator may do.
std::string after_no_server(SqlStep step) {
    switch (step) {
    case SqlStep::Connecting:
        return "。请稍后再试。";
    case SqlStep::Reading:
        return "，这一步没有完成。请稍后再试，下次操作时会重新连接。";
    case SqlStep::Writing:
        break;
    }
    return "，这次没有保存任何数据，窗口中录入的内容都还在。请稍后再试，下次操作时会重新连接。";
}

std::string explain(SqlFailure failure, SqlStep step) {
    switch (failure) {
    case SqlFailure::Locked:
        return "数据库正被其他程序使用，请稍后再试。";
    case SqlFailure::DiskFull:
        return "磁盘空间不足或无法读写，请检查磁盘后再试。";
    case SqlFailure::Damaged:
        return "数据库丢失或已损坏，请恢复备份数据。";
    case SqlFailure::Duplicate:
        return "已有相同的记录，名称或编号不能重复。";
    case SqlFailure::Disconnected:
        return "连接不上数据库，请检查网络、数据库服务器和登录设置。";
    case SqlFailure::NoDataSource:
        return "找不到数据源，请检查 ODBC 数据源的设置。";
    case SqlFailure::ConnectionLost:
        return "与数据库服务器的连接断开了，这一步没有完成" + after_lost_link(step);
    case SqlFailure::ServerUnreachable:
        return "目前连接不上数据库服务器" + after_no_server(step);
    case SqlFailure::ServerNotReady:
        return "数据库服务器正在启动或关闭，暂时不能连接" + after_no_server(step);
    case SqlFailure::CommitUnconfirmed:
        return "提交修改时与数据库服务器的连接断开了，修改可能已经保存，也可能没有保存。";
    case SqlFailure::Other:
        break;
    }
    return "数据库操作失败。";
}

} // namespace

// The base class is initialised before the members, so the message is built while `driver_text` is
// still whole; only then is it moved.
SqlError::SqlError(std::string driver_text, SqlFailure failure, SqlStep step)
    : RuntimeError(explain(failure, step) + ('\n' + driver_text)),
      driver_text_(std::move(driver_text)),
      failure_(failure),
      step_(step) {}

std::string SqlError::explanation() const {
    return explain(failure_, step_);
}

} // namespace velquist
