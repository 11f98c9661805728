// A second process for the helmkit tests.
//   probe FOLDER NAME...      loads libhelmkit.so from FOLDER, calls InUse with each NAME and
//                             prints each result on a line, then waits until stdin closes
//   probe --spawn FOLDER NAME as above with one name, then starts "probe --wait PIDFILE"
//         PIDFILE             detached, to show that a program started later holds no lock
//   probe --wait PIDFILE      writes its process id to PIDFILE, then waits to be killed
//   probe --browser FOLDER ADDRESS
//                             calls ExecDefaultWebBrowser in a program without windows and
//                             prints "result N"
//   probe --guarded-help FOLDER LOCATION
//                             calls the guarded KvHtmlHelp with the library looked for in
//                             FOLDER; prints each message shown ("message TEXT") and "result N"
// With HELMKIT_PROBE_RECORD set it only records how it was started (each argument, argv[0]
// first, on a line, then "NAME=value" for the variable HELMKIT_PROBE_ENV names when it names
// one, then "cwd=" and the current directory) into that file, standing in for a browser or a
// help viewer.
#include "common/HelmkitBinding.h"
#include "common/modShoalmarkCommon.h"
#include "platform/Dialogs.h"
#include "platform/ProcessStart.h"
#include "platform/RuntimeError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

int record(const QString &file, int argc, char **argv)
{
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return 2;
    for (int i = 0; i < argc; ++i) {
        out.write(argv[i]);
        out.write("\n");
    }
    // HELMKIT_PROBE_ENV names a variable whose setting is recorded too, before the directory.
    const QByteArray variable = qgetenv("HELMKIT_PROBE_ENV");
    if (!variable.isEmpty())
        out.write(variable + "="
                  + (qEnvironmentVariableIsSet(variable.constData()) ? qgetenv(variable.constData()) : "(unset)")
                  + "\n");
    out.write("cwd=" + QFile::encodeName(QDir::currentPath()) + "\n");
    return out.commit() ? 0 : 2;
}

void waitForStdinToClose()
{
    char buffer[64];
    while (::read(STDIN_FILENO, buffer, sizeof buffer) > 0) {
    }
}

int inUse(const char *folder, int count, char **names)
{
    modShoalmarkCommon::overrideAppFolder(QFile::decodeName(folder));
    try {
        for (int i = 0; i < count; ++i) {
            std::printf("%d\n", helmkit::InUse(QString::fromLocal8Bit(names[i])));
            std::fflush(stdout);
        }
    } catch (const platform::RuntimeError &e) {
        std::printf("error %d %s\n", e.number(), qPrintable(e.description()));
        std::fflush(stdout);
        return 1;
    }
    return 0;
}

// Prints the messages instead of showing them.
class PrintingResponder : public platform::Responder {
public:
    platform::MsgResult message(const platform::MessageRequest &r) override
    {
        std::printf("message %s\n", qPrintable(r.text));
        std::fflush(stdout);
        return platform::MsgResult::OK;
    }
    std::optional<QString> input(const platform::InputRequest &) override { return std::nullopt; }
    std::optional<QString> saveFile(const platform::SaveFileRequest &) override { return std::nullopt; }
    void showModal(QWidget &) override {}
};

int guardedHelp(const char *folder, const char *location)
{
    PrintingResponder responder;
    platform::setResponder(&responder);
    modShoalmarkCommon::overrideAppFolder(QFile::decodeName(folder));
    std::printf("result %d\n", helmkit::guarded::KvHtmlHelp(QString::fromLocal8Bit(location)));
    std::fflush(stdout);
    platform::setResponder(nullptr);
    return 0;
}

}   // namespace

int main(int argc, char **argv)
{
    const QString recordFile = qEnvironmentVariable("HELMKIT_PROBE_RECORD");
    if (!recordFile.isEmpty())
        return record(recordFile, argc, argv);

    QCoreApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--wait") == 0) {
        QFile pidFile(QFile::decodeName(argv[2]));
        if (!pidFile.open(QIODevice::WriteOnly))
            return 2;
        pidFile.write(QByteArray::number(::getpid()));
        pidFile.close();
        // Lives on until the test ends it (its input may close with its parent's end).
        for (int i = 0; i < 120; ++i)
            ::sleep(1);
        return 0;
    }
    if (argc == 5 && std::strcmp(argv[1], "--spawn") == 0) {
        const int rc = inUse(argv[2], 1, argv + 3);
        if (!platform::startDetached(QCoreApplication::applicationFilePath(),
                                     {QStringLiteral("--wait"), QFile::decodeName(argv[4])}))
            return 2;
        waitForStdinToClose();
        return rc;
    }
    if (argc == 4 && std::strcmp(argv[1], "--browser") == 0) {
        modShoalmarkCommon::overrideAppFolder(QFile::decodeName(argv[2]));
        std::printf("result %d\n", helmkit::ExecDefaultWebBrowser(QString::fromLocal8Bit(argv[3])));
        return 0;
    }
    if (argc == 4 && std::strcmp(argv[1], "--guarded-help") == 0)
        return guardedHelp(argv[2], argv[3]);
    if (argc < 3) {
        std::fprintf(stderr, "usage: probe FOLDER NAME...\n");
        return 2;
    }
    const int rc = inUse(argv[1], argc - 2, argv + 2);
    waitForStdinToClose();
    return rc;
}
