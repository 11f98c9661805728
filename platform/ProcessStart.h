#pragma once
// Starting another program as a process of its own, never through a shell: the arguments reach
// the program exactly as given, whatever blanks, quotes or semicolons they hold.

#include <QString>
#include <QStringList>

namespace platform {

// The program's absolute path: a name without "/" is looked up on PATH (as it is at the time of
// the call), a path with "/" is taken relative to the current directory. Empty when there is no
// executable file of that name.
QString findProgram(const QString &program);

// Starts the program detached with the argument vector argv0, arguments...: the caller chooses
// argv[0] (what the program sees as its own name). The new process inherits the current
// directory, the environment and the standard streams; it runs on by itself, is not waited for
// and leaves no zombie behind. False when the program cannot be found or executed.
bool startDetachedAs(const QString &program, const QString &argv0, const QStringList &arguments);

// As startDetachedAs; on failure reason (when given) gets the system's words for why, such as
// "Permission denied".
bool startDetachedAs(const QString &program, const QString &argv0, const QStringList &arguments, QString *reason);

// As startDetachedAs, with the settings "NAME=value" of environment in the program's environment
// in place of any inherited ones of the same name.
bool startDetachedWithEnvironment(const QString &program, const QString &argv0, const QStringList &arguments,
                                  const QStringList &environment, QString *reason = nullptr);

// As startDetachedAs, with the program as given for argv[0].
bool startDetached(const QString &program, const QStringList &arguments = {});

}   // namespace platform
