#pragma once
// The error trap of the land simulator's procedures: a run-time error inside ends the program
// through the fatal-error report, named after the procedure. The end of the process itself
// (ProcessEnded in tests) is no error and passes through.

#include "shoalmark/modShoalmarkLand.h"

#include "platform/RuntimeError.h"

#include <exception>
#include <new>

namespace modShoalmarkLand {

template <class F>
void trapErrors(const char *place, F &&body)
{
    try {
        body();
    } catch (const platform::RuntimeError &e) {
        ReportFatalError(e.description(), QString::fromLatin1(place));
    } catch (const std::bad_alloc &) {
        ReportFatalError(platform::standardErrorText(platform::err::OutOfMemory), QString::fromLatin1(place));
    } catch (const std::exception &e) {
        ReportFatalError(QString::fromLocal8Bit(e.what()), QString::fromLatin1(place));
    }
}

} // namespace modShoalmarkLand
