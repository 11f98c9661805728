// The single-instance lock, with real processes: each probe loads the library and calls InUse.
#include "HelmkitTestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

using namespace helmkittest;

namespace {

class SingleInstance : public ::testing::Test {
protected:
    // The lock files go into a runtime folder of the test's own, removed afterwards.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        return env;
    }
    QStringList args(const QStringList &names) const { return QStringList{programFolder()} + names; }

    QTemporaryDir runtime;
    const QString land = uniqueName(QStringLiteral("SHOALMARK"));
    const QString plotting = uniqueName(QStringLiteral("PLOTWAKE"));
};

}   // namespace

TEST_F(SingleInstance, SecondCopyIsRefusedAndTheOtherProgramIsNot)
{
    ASSERT_TRUE(runtime.isValid());
    Probe first(args({land}), environment());
    ASSERT_EQ(first.nextLine(), "0");
    Probe second(args({land}), environment());
    EXPECT_EQ(second.nextLine(), "1");
    Probe other(args({plotting}), environment());
    EXPECT_EQ(other.nextLine(), "0");
    Probe third(args({land}), environment());
    EXPECT_EQ(third.nextLine(), "1");
}

TEST_F(SingleInstance, RepeatedCallsInTheOwnerGiveZeroAndKeepTheFirstName)
{
    Probe owner(args({land, plotting, land}), environment());
    EXPECT_EQ(owner.nextLine(), "0");
    EXPECT_EQ(owner.nextLine(), "0");
    EXPECT_EQ(owner.nextLine(), "0");
    // The second name was never taken; the first one still is.
    Probe other(args({plotting}), environment());
    EXPECT_EQ(other.nextLine(), "0");
    Probe copy(args({land}), environment());
    EXPECT_EQ(copy.nextLine(), "1");
}

TEST_F(SingleInstance, RefusedCopyLeavesTheLockWithItsOwner)
{
    Probe owner(args({land}), environment());
    ASSERT_EQ(owner.nextLine(), "0");
    {
        Probe refused(args({land}), environment());
        EXPECT_EQ(refused.nextLine(), "1");
        EXPECT_EQ(refused.finish(), 0);
    }
    Probe later(args({land}), environment());
    EXPECT_EQ(later.nextLine(), "1");
}

TEST_F(SingleInstance, KilledOwnerLeavesNoStaleLock)
{
    Probe owner(args({land}), environment());
    ASSERT_EQ(owner.nextLine(), "0");
    Probe refused(args({land}), environment());
    ASSERT_EQ(refused.nextLine(), "1");
    owner.kill();
    Probe next(args({land}), environment());
    EXPECT_EQ(next.nextLine(), "0");
    Probe afterNext(args({land}), environment());
    EXPECT_EQ(afterNext.nextLine(), "1");
}

TEST_F(SingleInstance, ProgramsStartedByTheOwnerDoNotHoldTheLock)
{
    const QString pidFile = runtime.filePath(QStringLiteral("spawned.pid"));
    Probe owner({QStringLiteral("--spawn"), programFolder(), land, pidFile}, environment());
    ASSERT_EQ(owner.nextLine(), "0");
    QDeadlineTimer deadline(15000);
    while (readFile(pidFile).isEmpty() && !deadline.hasExpired())
        QThread::msleep(10);
    const pid_t spawned = readFile(pidFile).toInt();
    ASSERT_GT(spawned, 0);
    owner.kill();
    ASSERT_EQ(::kill(spawned, 0), 0) << "the program started by the owner should still run";
    Probe next(args({land}), environment());
    EXPECT_EQ(next.nextLine(), "0");
    ::kill(spawned, SIGKILL);
}

TEST_F(SingleInstance, NamesAreCaseSensitiveAndAnyNameMapsToOneSafeFile)
{
    const QString mixed = uniqueName(QStringLiteral("Shoalmark"));
    const QString upper = mixed.toUpper();
    const QString awkward = uniqueName(QStringLiteral("../up/ a:b%2F*")) + QStringLiteral("\\x");
    const QString encodedLookalike = QString(awkward).replace(QLatin1Char('/'), QStringLiteral("%2F"));
    const QString longName = uniqueName(QString(400, QLatin1Char('n')));

    Probe a(args({mixed}), environment());
    ASSERT_EQ(a.nextLine(), "0");
    Probe b(args({upper}), environment());
    EXPECT_EQ(b.nextLine(), "0");
    Probe c(args({awkward}), environment());
    EXPECT_EQ(c.nextLine(), "0");
    Probe cCopy(args({awkward}), environment());
    EXPECT_EQ(cCopy.nextLine(), "1");
    Probe d(args({encodedLookalike}), environment());
    EXPECT_EQ(d.nextLine(), "0");
    Probe e(args({longName}), environment());
    EXPECT_EQ(e.nextLine(), "0");
    Probe eCopy(args({longName}), environment());
    EXPECT_EQ(eCopy.nextLine(), "1");
    Probe empty(args({QString()}), environment());
    EXPECT_EQ(empty.nextLine(), "0");

    // One plain file per name, all inside the runtime folder, nothing else made.
    const QDir folder(runtime.path());
    EXPECT_TRUE(folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 6);
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(runtime.path()).absolutePath() + QStringLiteral("/up")));
}

TEST_F(SingleInstance, WithoutRuntimeFolderAPrivateFolderUnderTempIsUsed)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    env.insert(QStringLiteral("TMPDIR"), runtime.path());
    Probe owner(args({land}), env);
    ASSERT_EQ(owner.nextLine(), "0");
    Probe copy(args({land}), env);
    EXPECT_EQ(copy.nextLine(), "1");

    const QString folder = runtime.filePath(QStringLiteral("helmkit-%1").arg(::geteuid()));
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(folder).constData(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 1);
}

TEST_F(SingleInstance, RuntimeFolderOthersCanReachIsPassedOver)
{
    QTemporaryDir open;
    ASSERT_TRUE(QFile::setPermissions(open.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                       | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), open.path());
    env.insert(QStringLiteral("TMPDIR"), runtime.path());
    Probe owner(args({land}), env);
    ASSERT_EQ(owner.nextLine(), "0");
    Probe copy(args({land}), env);
    EXPECT_EQ(copy.nextLine(), "1");
    EXPECT_TRUE(QDir(open.path()).isEmpty());
}

// A folder that is not the user's own private one is never used; with no lock at all a name
// counts as not in use, so a second copy may start (the program is not locked out).
TEST_F(SingleInstance, UnsafeLockFolderIsRefusedAndTheNameCountsAsFree)
{
    struct Case {
        const char *what;
        std::function<bool(const QString &folder, const QString &elsewhere)> make;
    };
    const Case cases[] = {
        {"a symlink to another folder",
         [](const QString &folder, const QString &elsewhere) { return QFile::link(elsewhere, folder); }},
        {"a folder others can read",
         [](const QString &folder, const QString &) {
             return QDir().mkdir(folder)
                    && QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                         | QFile::ReadOther | QFile::ExeOther);
         }},
        {"a plain file", [](const QString &folder, const QString &) { return writeFile(folder, "not a folder"); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir tmp, elsewhere;
        const QString folder = tmp.filePath(QStringLiteral("helmkit-%1").arg(::geteuid()));
        ASSERT_TRUE(c.make(folder, elsewhere.path()));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        env.insert(QStringLiteral("TMPDIR"), tmp.path());
        Probe owner(args({land}), env);
        EXPECT_EQ(owner.nextLine(), "0");
        Probe copy(args({land}), env);
        EXPECT_EQ(copy.nextLine(), "0");
        EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
    }
}
