/*
 * Ties the shared connection to the life of the application object and leads from connecting to
 * the login window.
 */
#include "finance/application.h"

#include "contracts/windows.h"
#include "database/backup.h"
#include "database/installation.h"
#include "runtime/core/message_box.h"
#include "runtime/ui/dispatch.h"

namespace velquist::finance {

Application::~Application() {
    sqlca.disconnect();
}

bool Application::open_event() {
    try {
        connect_database(sqlca);
    } catch (const SqlError& error) {
        // The copy is made before the message, so it does not wait for the operator to answer.
        rescue_database_file();
        message_box({.title = "不能连接数据库",
                     .text = explain_connect_failure(error),
                     .icon = Icon::StopSign,
                     .detail = error.driver_text()});
        return false;
    }
    return dispatch([] { open_window(windows::w_login); });
}

} // namespace velquist::finance
