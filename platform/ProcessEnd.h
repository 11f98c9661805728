#pragma once
// Ending the process. The programs end the process from deep inside handlers and nested loops
// (after a fatal error, on Exit). Tests replace the end by a hook: the hook records the end and
// returns, and endProcess then unwinds the stack with ProcessEnded, which no error trap catches.

#include <exception>
#include <functional>

namespace platform {

// Unwinds the stack once a replaced end has run. Deliberately not a std::exception.
struct ProcessEnded {
    int exitCode;
};

using ProcessEndHook = std::function<void(int exitCode)>;

// Installs a hook run instead of the real end; an empty hook restores the real end.
void setProcessEndHook(ProcessEndHook hook);

// Ends the process: flushes the standard streams and exits at once, without unwinding.
// With a hook installed, runs the hook and throws ProcessEnded.
[[noreturn]] void endProcess(int exitCode = 0);

// An exception that surfaced inside an event handler is kept here (Qt's event dispatch must not
// be unwound) and thrown again by the next yield, once the dispatch has returned.
void deferException(std::exception_ptr e);
void rethrowDeferredException();
bool hasDeferredException();

}   // namespace platform
