#pragma once
// Yielding to pending window events from inside long-running handlers (the sweep yields tens of
// thousands of times a revolution), and sleeping in the event loop while waiting.
// Each of them rethrows, once the events are handled, an exception deferred by a handler
// (see ProcessEnd.h).

#include <cstdint>

namespace platform {

// Handles pending events, but only when at least a millisecond of real time has passed since
// events were last handled; otherwise returns at once. Cheap enough to call after every sample.
void yield();

// Handles pending events now.
void yieldNow();

// Sleeps in the event loop until an event arrives or at most the given time has passed, and
// handles the events that arrived. Returns early after an event: callers loop to a deadline.
void waitForEvents(std::int64_t maxMilliseconds);

}   // namespace platform
