/*
 * Runs application handlers so that errors end in a message box, and holds clean-up work back
 * until no handler is on the stack. A count raised around each handler tells when that is; as it
 * falls to 0, the waiting work goes to the event loop instead of running at once.
 */
#include "runtime/ui/dispatch.h"

#include "runtime/core/error.h"
#include "runtime/core/message_box.h"
#include "runtime/sql/sql_error.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

#include <utility>
#include <vector>

namespace velquist {
namespace {

int running_handlers = 0;
std::vector<Handler> idle_work;

void queue(Handler call) {
    if (QCoreApplication* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, std::move(call), Qt::QueuedConnection);
}

void queue_idle_work() {
    if (idle_work.empty() || running_handlers > 0)
        return;
    // Queued, because the widget that reported the event is still on the stack.
    queue([] {
        // Another handler may have begun since this call was queued. The work then stays in the
        // list, and the end of that handler queues it again.
        if (running_handlers > 0)
            return;
        // The list is emptied first, so work that calls `when_idle` fills a new list instead of
        // changing the one being walked.
        for (const Handler& work : std::exchange(idle_work, {}))
            work();
    });
}

bool run_reporting_errors(const Handler& handler) {
    MessageBox box{.title = "错误", .icon = Icon::StopSign};
    try {
        handler();
        return true;
    } catch (const SqlError& error) {
        // The driver's words, often English, are for whoever looks into the cause.
        box.text = error.explanation();
        box.detail = error.driver_text();
    } catch (const RuntimeError& error) {
        box.text = error.what();
    } catch (const std::exception& error) {
        box.text = "程序内部错误，操作未完成。";
        box.detail = error.what();
    }
    // The handler still counts as running while the box is shown, because `dispatch` lowers the
    // count only afterwards.
    message_box_seam(box);
    return false;
}

} // namespace

bool dispatch(const Handler& handler) {
    if (!handler)
        return true;
    ++running_handlers;
    const bool completed = run_reporting_errors(handler);
    --running_handlers;
    queue_idle_work();
    return completed;
}

void post_event(Handler handler) {
    queue([handler = std::move(handler)] { dispatch(handler); });
}

void dispatch_events_while(const std::function<bool()>& condition) {
    QEventLoop loop;
    // The signal comes when the dispatcher has run out of events, so the condition is tested
    // between batches of events, and pending ones run even if it is false from the start.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     &loop, [&] {
                         if (!condition())
                             loop.quit();
                     });
    loop.exec();
}

void when_idle(Handler clean_up) {
    idle_work.push_back(std::move(clean_up));
    queue_idle_work();
}

} // namespace velquist
