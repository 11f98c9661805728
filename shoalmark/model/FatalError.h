#pragma once
// The land simulator's fatal-error report and the error trap of its procedures: a run-time error
// ends the program with a message that names the procedure. The windows' procedures and the
// radar picture without windows use the same report.

#include "platform/ErrorTrap.h"

#include <QString>

namespace modShoalmarkLand {

// Shows the fatal-error message and ends the process.
[[noreturn]] void ReportFatalError(const QString &errorText, const QString &place, const QString &detail = QString());

// The error trap of the group's procedures: a run-time error inside ends the program through
// the fatal-error report, named after the procedure.
template <class F>
void trapErrors(const char *place, F &&body)
{
    platform::trapErrors(
        place, [](const platform::RuntimeError &e, const QString &where) { ReportFatalError(e.description(), where); },
        body);
}

}   // namespace modShoalmarkLand
