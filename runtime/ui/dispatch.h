#pragma once

#include <functional>

namespace velquist {

using Handler = std::function<void()>;

/// Runs a handler on behalf of an event; every call from Qt into the application goes through
/// here. An error stops the handler and is shown to the operator, and the answer is then false; an
/// `SqlError` shows its explanation, with the driver's words as the detail. An empty handler does
/// nothing.
bool dispatch(const Handler& handler);

/// Dispatches `handler` once the events in hand are over, unless the program ends first. It may be
/// called from any thread.
void post_event(Handler handler);

/// Waits for events and dispatches them for as long as `condition` holds.
void dispatch_events_while(const std::function<bool()>& condition);

/// Runs `clean_up` when no handler is running any more, not even one that waits in a message box.
void when_idle(Handler clean_up);

} // namespace velquist
