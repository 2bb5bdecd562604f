#include "runtime/sql/sql_error.h"

namespace velquist {

namespace {

const char* explain(SqlFailure failure) {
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
    case SqlFailure::ConnectionLost:
        return "与数据库服务器的连接断开了，这一步没有完成，其中的修改都没有保存。"
               "下次操作时会重新连接数据库。";
    case SqlFailure::ServerUnreachable:
        return "目前连接不上数据库服务器，这次没有保存任何数据，窗口中录入的内容都还在。"
               "请稍后再试，下次操作时会重新连接。";
    case SqlFailure::CommitUnconfirmed:
        return "提交修改时与数据库服务器的连接断开了，修改可能已经保存，也可能没有保存。";
    case SqlFailure::Other:
        break;
    }
    return "数据库操作失败。";
}

} // namespace

SqlError::SqlError(std::string driver_text, SqlFailure failure)
    : RuntimeError(explain(failure) + ('\n' + driver_text)),
      driver_text_(std::move(driver_text)),
      failure_(failure) {}

std::string SqlError::explanation() const {
    return explain(failure_);
}

} // namespace velquist
