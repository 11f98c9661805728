#include "platform/ProcessEnd.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace platform {

namespace {
ProcessEndHook &hook()
{
    static ProcessEndHook h;
    return h;
}
std::exception_ptr &deferred()
{
    static std::exception_ptr e;
    return e;
}
}   // namespace

void setProcessEndHook(ProcessEndHook h)
{
    hook() = std::move(h);
}

void endProcess(int exitCode)
{
    if (hook()) {
        hook()(exitCode);
        throw ProcessEnded{exitCode};
    }
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

void deferException(std::exception_ptr e)
{
    if (!deferred())
        deferred() = std::move(e);
}

void rethrowDeferredException()
{
    if (deferred()) {
        std::exception_ptr e = std::exchange(deferred(), nullptr);
        std::rethrow_exception(e);
    }
}

bool hasDeferredException()
{
    return static_cast<bool>(deferred());
}

}   // namespace platform
