#include "platform/ProcessStart.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;

namespace {

bool writeFile(const QString &path, const QByteArray &content, bool executable)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
        return false;
    f.close();
    return !executable || f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Waits for a file the started program writes (it renames it into place when complete).
QByteArray waitForFile(const QString &path)
{
    QDeadlineTimer deadline(15000);
    while (!QFileInfo::exists(path) && !deadline.hasExpired())
        QThread::msleep(10);
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class PathSetting {
public:
    explicit PathSetting(const QString &value) : m_old(qgetenv("PATH")) { qputenv("PATH", QFile::encodeName(value)); }
    ~PathSetting() { qputenv("PATH", m_old); }

private:
    QByteArray m_old;
};

}   // namespace

TEST(ProcessStart, FindProgramLooksBareNamesUpOnPathAndChecksPaths)
{
    QTemporaryDir dir;
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("tool")), "#!/bin/sh\n", true));
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("plain")), "data", false));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    PathSetting path(dir.path());
    EXPECT_EQ(findProgram(QStringLiteral("tool")), dir.filePath(QStringLiteral("tool")));
    EXPECT_EQ(findProgram(dir.filePath(QStringLiteral("tool"))), dir.filePath(QStringLiteral("tool")));
    EXPECT_EQ(findProgram(QStringLiteral("plain")), QString());
    EXPECT_EQ(findProgram(QStringLiteral("folder")), QString());
    EXPECT_EQ(findProgram(QStringLiteral("missing")), QString());
    EXPECT_EQ(findProgram(QString()), QString());
    EXPECT_EQ(findProgram(dir.filePath(QStringLiteral("plain"))), QString());
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());
    EXPECT_EQ(findProgram(QStringLiteral("./tool")), dir.filePath(QStringLiteral("tool")));
    QDir::setCurrent(before);
}

// The started shell reports its own command line as the kernel holds it: argv[0] is the one
// chosen, and every argument arrives whole, blanks, quotes and shell characters included.
TEST(ProcessStart, ArgumentsReachTheProgramExactlyWithTheChosenArgvZero)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("cmdline"));
    const QStringList arguments{QStringLiteral("-c"),
                                QStringLiteral("cat /proc/$$/cmdline > \"$1.part\" && mv \"$1.part\" \"$1\""),
                                QStringLiteral("zero"),
                                out,
                                QStringLiteral("a b"),
                                QStringLiteral("\"quoted\"; rm -rf nothing"),
                                QStringLiteral("$(id) `id` 'single' | & > <"),
                                QString(),
                                QStringLiteral("ünïcødé")};
    ASSERT_TRUE(startDetachedAs(QStringLiteral("/bin/sh"), QStringLiteral("chosen name"), arguments));
    const QByteArray cmdline = waitForFile(out);
    ASSERT_FALSE(cmdline.isEmpty());
    QStringList seen;
    for (const QByteArray &part : cmdline.chopped(1).split('\0'))
        seen << QString::fromUtf8(part);
    EXPECT_EQ(seen, QStringList{QStringLiteral("chosen name")} + arguments);
}

TEST(ProcessStart, ProgramRunsDetachedInTheCurrentDirectoryAndLeavesNoZombie)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("info"));
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());
    ASSERT_TRUE(
        startDetached(QStringLiteral("sh"),
                      {QStringLiteral("-c"),
                       QStringLiteral("printf '%s\\n%s\\n' \"$PPID\" \"$(pwd)\" > info.part && mv info.part info")}));
    QDir::setCurrent(before);
    const QStringList info = QString::fromLocal8Bit(waitForFile(out)).split(QLatin1Char('\n'));
    ASSERT_GE(info.size(), 2);
    EXPECT_NE(info[0].toInt(), ::getpid());   // not our child: adopted once its parent left
    EXPECT_EQ(info[1], QDir(dir.path()).canonicalPath());

    // Nothing is left to reap: no child of ours, living or dead.
    int status = 0;
    errno = 0;
    EXPECT_EQ(::waitpid(-1, &status, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

TEST(ProcessStart, FailureToStartIsReportedAsFalse)
{
    QTemporaryDir dir;
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("garbage")),
                          "\x7f"
                          "ELF not really",
                          true));
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("bad-interpreter")), "#!/no/such/interpreter\n", true));
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("not-executable")), "#!/bin/sh\n", false));
    PathSetting path(dir.path());
    EXPECT_FALSE(startDetached(QStringLiteral("no-such-program")));
    EXPECT_FALSE(startDetached(dir.filePath(QStringLiteral("missing"))));
    EXPECT_FALSE(startDetached(dir.filePath(QStringLiteral("not-executable"))));
    EXPECT_FALSE(startDetached(dir.path()));
    // Found, but the system refuses to run it: the failure of exec itself comes back.
    EXPECT_FALSE(startDetached(QStringLiteral("garbage")));
    EXPECT_FALSE(startDetachedAs(dir.filePath(QStringLiteral("bad-interpreter")), QStringLiteral("x"), {}));
    int status = 0;
    EXPECT_EQ(::waitpid(-1, &status, WNOHANG), -1);
}

TEST(ProcessStart, FailureGivesTheSystemsReason)
{
    QTemporaryDir dir;
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("garbage")),
                          "\x7f"
                          "ELF not really",
                          true));
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("bad-interpreter")), "#!/no/such/interpreter\n", true));
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("not-executable")), "#!/bin/sh\n", false));
    const struct {
        QString program;
        int error;
    } cases[] = {
        {dir.filePath(QStringLiteral("missing")), ENOENT},
        {dir.filePath(QStringLiteral("not-executable")), EACCES},
        {dir.path(), EACCES},
        {dir.filePath(QStringLiteral("garbage")), ENOEXEC},
        {dir.filePath(QStringLiteral("bad-interpreter")), ENOENT},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.program.toStdString());
        QString reason = QStringLiteral("untouched");
        EXPECT_FALSE(startDetachedAs(c.program, QStringLiteral("x"), {}, &reason));
        EXPECT_EQ(reason, QString::fromLocal8Bit(std::strerror(c.error)));
    }
    QString reason = QStringLiteral("untouched");
    EXPECT_TRUE(startDetachedAs(QStringLiteral("/bin/true"), QStringLiteral("true"), {}, &reason));
    EXPECT_EQ(reason, QStringLiteral("untouched"));
}

TEST(ProcessStart, GivenSettingsReplaceInheritedOnesAndTheRestIsInherited)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("env"));
    qputenv("PROCESS_START_KEPT", "kept");
    qputenv("PROCESS_START_CHANGED", "old");
    ASSERT_TRUE(startDetachedWithEnvironment(
        QStringLiteral("/bin/sh"), QStringLiteral("sh"),
        {QStringLiteral("-c"),
         QStringLiteral(
             "printf '%s|%s|%s\\n' \"$PROCESS_START_KEPT\" \"$PROCESS_START_CHANGED\" \"$PROCESS_START_NEW\" "
             "> \"$0.part\" && mv \"$0.part\" \"$0\""),
         out},
        {QStringLiteral("PROCESS_START_CHANGED=new value"), QStringLiteral("PROCESS_START_NEW=added")}));
    qunsetenv("PROCESS_START_KEPT");
    qunsetenv("PROCESS_START_CHANGED");
    EXPECT_EQ(waitForFile(out), QByteArray("kept|new value|added\n"));
    // Our own environment is left as it was.
    EXPECT_FALSE(qEnvironmentVariableIsSet("PROCESS_START_NEW"));
}
