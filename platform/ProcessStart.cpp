#include "platform/ProcessStart.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace platform {

QString findProgram(const QString &program)
{
    if (program.isEmpty())
        return {};
    if (program.contains(QLatin1Char('/'))) {
        const QFileInfo info(program);
        return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(program);
}

namespace {

void writeError(int fd, int error)
{
    ssize_t n;
    do {
        n = ::write(fd, &error, sizeof error);
    } while (n < 0 && errno == EINTR);
}

// Runs in the grandchild, between fork and exec: async-signal-safe calls only.
[[noreturn]] void execChild(const char *file, char *const argv[], char *const envp[], int errorFd)
{
    ::setsid();   // its own session: a signal to our terminal's process group does not reach it
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    ::sigaction(SIGPIPE, &dfl, nullptr);
    if (envp)
        ::execve(file, argv, envp);
    else
        ::execv(file, argv);
    writeError(errorFd, errno);
    ::_exit(127);
}

}   // namespace

bool startDetachedAs(const QString &program, const QString &argv0, const QStringList &arguments)
{
    return startDetachedAs(program, argv0, arguments, nullptr);
}

bool startDetachedAs(const QString &program, const QString &argv0, const QStringList &arguments, QString *reason)
{
    return startDetachedWithEnvironment(program, argv0, arguments, {}, reason);
}

bool startDetachedWithEnvironment(const QString &program, const QString &argv0, const QStringList &arguments,
                                  const QStringList &environment, QString *reason)
{
    const auto failed = [reason](int error) {
        if (reason)
            *reason = QString::fromLocal8Bit(std::strerror(error));
        return false;
    };
    const QString path = findProgram(program);
    if (path.isEmpty()) {
        // A file that is there but cannot be executed is refused for want of permission.
        const QFileInfo info(program);
        return failed(program.contains(QLatin1Char('/')) && info.exists() ? EACCES : ENOENT);
    }

    // Everything the children need is built before fork: after it only async-signal-safe calls.
    const QByteArray file = QFile::encodeName(path);
    std::vector<QByteArray> args;
    args.reserve(arguments.size() + 1);
    args.push_back(QFile::encodeName(argv0));
    for (const QString &a : arguments)
        args.push_back(QFile::encodeName(a));
    std::vector<char *> argv;
    for (QByteArray &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    // The inherited environment with the given settings in place of any of the same name.
    std::vector<QByteArray> env;
    std::vector<char *> envp;
    if (!environment.isEmpty()) {
        QStringList names;
        for (const QString &setting : environment) {
            env.push_back(QFile::encodeName(setting));
            names << setting.section(QLatin1Char('='), 0, 0);
        }
        for (char **e = environ; e && *e; ++e) {
            const QString entry = QFile::decodeName(*e);
            if (!names.contains(entry.section(QLatin1Char('='), 0, 0)))
                env.push_back(QByteArray(*e));
        }
        for (QByteArray &e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
    }

    // The pipe closes on a successful exec; an error number arriving through it means failure.
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return failed(errno);

    const pid_t child = ::fork();
    if (child < 0) {
        const int error = errno;
        ::close(fds[0]);
        ::close(fds[1]);
        return failed(error);
    }
    if (child == 0) {
        // The intermediate process leaves at once, so that init adopts the program and reaps it.
        const pid_t grandchild = ::fork();
        if (grandchild == 0)
            execChild(file.constData(), argv.data(), envp.empty() ? nullptr : envp.data(), fds[1]);
        if (grandchild < 0)
            writeError(fds[1], errno);
        ::_exit(0);
    }

    ::close(fds[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t n;
    do {
        n = ::read(fds[0], &error, sizeof error);
    } while (n < 0 && errno == EINTR);
    ::close(fds[0]);
    if (n == 0)
        return true;
    return failed(n == static_cast<ssize_t>(sizeof error) ? error : EIO);
}

bool startDetached(const QString &program, const QStringList &arguments)
{
    return startDetachedAs(program, program, arguments);
}

}   // namespace platform
