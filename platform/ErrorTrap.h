#pragma once
// The error trap of a procedure: a run-time error inside the body is handed to the procedure's
// report, named after the procedure, and the procedure returns. Each program chooses its report
// (the land simulator ends the program; the plotting simulator's readers show the error and go
// on). The end of the process itself (ProcessEnded) is no error and passes through.

#include "platform/RuntimeError.h"

#include <exception>
#include <new>

namespace platform {

// report(const RuntimeError &error, const QString &place). Returns whether the body ran to its
// end. Errors that are not run-time errors are reported as one: out of memory as error 7, any
// other with its own text.
template <class Report, class F>
bool trapErrors(const char *place, Report &&report, F &&body)
{
    try {
        body();
        return true;
    } catch (const RuntimeError &e) {
        report(e, QString::fromLatin1(place));
    } catch (const std::bad_alloc &) {
        report(RuntimeError(err::OutOfMemory), QString::fromLatin1(place));
    } catch (const std::exception &e) {
        report(RuntimeError(0, QString::fromLocal8Bit(e.what())), QString::fromLatin1(place));
    }
    return false;
}

}   // namespace platform
