#include "support/ErrorNumber.h"
#include "platform/TextOutput.h"

#include "platform/RuntimeError.h"
#include "platform/TextInput.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

using namespace platform;
using testsupport::errorOf;

// Readable failure messages.
static void PrintTo(const QByteArray &bytes, std::ostream *os)
{
    *os << '"' << bytes.toStdString() << '"';
}
static void PrintTo(const QStringList &list, std::ostream *os)
{
    *os << '{' << list.join(QStringLiteral(", ")).toStdString() << '}';
}

namespace {

class TextOutputTest : public ::testing::Test {
protected:
    QByteArray contents(const QString &path)
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        return f.readAll();
    }
    void put(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Every entry of the folder: a failed write must leave no temporary file behind.
    QStringList entries() { return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); }
    QString path(const QString &name) { return dir.filePath(name); }
    QTemporaryDir dir;
};

// Lowers the largest file size this process may write, so that writing fails part way.
struct FileSizeLimit {
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved);
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lower = saved;
        lower.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lower);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
    }
    rlimit saved{};
    void (*oldHandler)(int) = nullptr;
};

// A mount made by the test and undone at its end. Permissions do not stop the superuser (as whom
// the tests run in CI), a read-only mount does.
class TestMount {
public:
    ~TestMount() { ::umount2(m_target.constData(), MNT_DETACH); }
    TestMount(const TestMount &) = delete;
    TestMount &operator=(const TestMount &) = delete;

    // path (a folder or a file) seen read-only at its own place. Null, with the reason in why,
    // when it cannot be mounted.
    static std::unique_ptr<TestMount> readOnly(const QString &path, QString &why)
    {
        const QByteArray target = QFile::encodeName(path);
        if (::mount(target.constData(), target.constData(), nullptr, MS_BIND, nullptr) != 0) {
            why = QStringLiteral("cannot bind-mount %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
            return nullptr;
        }
        std::unique_ptr<TestMount> mounted(new TestMount(target));
        if (::mount(nullptr, target.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
            why =
                QStringLiteral("cannot make %1 read-only: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
            return nullptr;
        }
        return mounted;
    }

    // A file system of the given size in RAM, mounted at folder. Null, with the reason in why,
    // when it cannot be mounted.
    static std::unique_ptr<TestMount> tmpfs(const QString &folder, int kilobytes, QString &why)
    {
        const QByteArray target = QFile::encodeName(folder);
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0755";
        if (::mount("tmpfs", target.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0) {
            why = QStringLiteral("cannot mount a small file system for the test (%1)")
                      .arg(QString::fromLocal8Bit(std::strerror(errno)));
            return nullptr;
        }
        return std::unique_ptr<TestMount>(new TestMount(target));
    }

private:
    explicit TestMount(QByteArray target) : m_target(std::move(target)) {}
    QByteArray m_target;
};

// Takes write permission away from path: by its permissions for an ordinary user, by a
// read-only mount for the superuser. False, with the reason in why, when neither works.
class WriteProtection {
public:
    WriteProtection(const QString &path, QFileDevice::Permissions writable, QFileDevice::Permissions readOnly,
                    QString &why)
        : m_path(path), m_writable(writable)
    {
        if (geteuid() == 0) {
            m_mount = TestMount::readOnly(path, why);
            m_ok = m_mount != nullptr;
        } else {
            m_ok = QFile::setPermissions(path, readOnly);
            m_chmod = true;
            if (!m_ok)
                why = QStringLiteral("cannot change the permissions of ") + path;
        }
    }
    ~WriteProtection() { release(); }
    void release()
    {
        m_mount.reset();
        if (m_chmod)
            QFile::setPermissions(m_path, m_writable);
        m_chmod = false;
    }
    bool ok() const { return m_ok; }

private:
    QString m_path;
    QFileDevice::Permissions m_writable;
    std::unique_ptr<TestMount> m_mount;
    bool m_chmod = false;
    bool m_ok = false;
};

// A small file system, filled up but for the files a test puts there first.
class FullDisk : public TextOutputTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(dir.path()).mkdir("disk"));
        QString why;
        m_mount = TestMount::tmpfs(path("disk"), 256, why);
        if (!m_mount)
            GTEST_SKIP() << why.toStdString();
    }
    void TearDown() override { m_mount.reset(); }
    QString onDisk(const QString &name) { return path("disk/" + name); }
    QStringList diskEntries()
    {
        return QDir(path("disk")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    // Writes a filler file until the file system has no room left, then frees room bytes of it.
    void fill(qint64 room = 0)
    {
        QFile filler(onDisk("filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
        const QByteArray byte(1, 'f');
        while (filler.write(byte) == 1) {
        }
        filler.close();
        QFile probe(onDisk("probe"));
        ASSERT_TRUE(probe.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        ASSERT_EQ(probe.write("x", 1), -1) << "the disk is not full";
        probe.close();
        probe.remove();
        if (room > 0) {
            ASSERT_TRUE(QFile::resize(onDisk("filler"), QFileInfo(onDisk("filler")).size() - room));
        }
    }
    std::unique_ptr<TestMount> m_mount;
};

constexpr QFileDevice::Permissions OwnerAll = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions OwnerReadAndEnter = QFileDevice::ReadOwner | QFileDevice::ExeOwner;

}   // namespace

TEST_F(TextOutputTest, LinesEndInCrLfAndTextIsUtf8)
{
    TextOutput out(path("a.tsd"));
    out.writeLine("DESCRIPTION Harbour, north");
    out.write("VESSEL 1.5,");
    out.write("2");
    out.writeLine();
    out.writeLine(QStringLiteral(u"Køge ’bay’"));
    out.commit();
    EXPECT_FALSE(out.isOpen());
    EXPECT_EQ(contents(path("a.tsd")),
              QByteArray("DESCRIPTION Harbour, north\r\nVESSEL 1.5,2\r\nK\xC3\xB8ge \xE2\x80\x99"
                         "bay\xE2\x80\x99\r\n"));

    TextInput in(path("a.tsd"));
    EXPECT_EQ(in.readLine(), "DESCRIPTION Harbour, north");
    EXPECT_EQ(in.readLine(), "VESSEL 1.5,2");
    EXPECT_EQ(in.readLine(), QStringLiteral(u"Køge ’bay’"));
    EXPECT_TRUE(in.atEnd());
}

TEST_F(TextOutputTest, CommitReplacesTheWholeOldFile)
{
    put(path("d.dsc"), QByteArray(5000, 'o'));
    writeTextFile(path("d.dsc"), {"short"});
    EXPECT_EQ(contents(path("d.dsc")), "short\r\n");
    writeTextFile(path("empty.dsc"), {});
    EXPECT_EQ(contents(path("empty.dsc")), "");
    EXPECT_EQ(entries(), (QStringList{"d.dsc", "empty.dsc"}));
}

TEST_F(TextOutputTest, WithoutCommitTheOldFileStays)
{
    put(path("keep.tsd"), "old\r\n");
    {
        TextOutput out(path("keep.tsd"));
        out.writeLine("new");
    }
    EXPECT_EQ(contents(path("keep.tsd")), "old\r\n");
    TextOutput dropped(path("keep.tsd"));
    dropped.writeLine("new");
    dropped.discard();
    EXPECT_FALSE(dropped.isOpen());
    EXPECT_EQ(errorOf([&] { dropped.commit(); }), err::BadFileNameOrNumber);
    EXPECT_EQ(contents(path("keep.tsd")), "old\r\n");
    {
        TextOutput neverMade(path("new.tsd"));
        neverMade.writeLine("x");
    }
    EXPECT_EQ(entries(), QStringList{"keep.tsd"});
}

TEST_F(TextOutputTest, AFailedWriteKeepsTheOldFileAndLeavesNoPartBehind)
{
    // Many short lines fail when the text waiting for the file is written; one long line fails
    // part way through its write.
    const std::vector<std::pair<int, int>> shapes = {{2000, 60}, {1, 100000}};
    for (const auto &[lines, length] : shapes) {
        put(path("keep.tsd"), "old\r\n");
        int error = 0;
        {
            FileSizeLimit limit(4096);
            error = errorOf([&, lines = lines, length = length] {
                TextOutput out(path("keep.tsd"));
                for (int i = 0; i < lines; ++i)
                    out.writeLine(QString(length, u'x'));
                out.commit();
            });
        }
        EXPECT_EQ(error, err::DeviceIoError) << lines;   // Qt reports the size limit as a plain write error
        EXPECT_EQ(contents(path("keep.tsd")), "old\r\n") << lines;
        EXPECT_EQ(entries(), QStringList{"keep.tsd"}) << lines;
    }
}

TEST_F(TextOutputTest, AFailureReportedAtWriteIsReportedAgainByCommit)
{
    put(path("keep.tsd"), "old\r\n");
    int first = 0, atCommit = 0;
    {
        FileSizeLimit limit(1024);   // only around the writing: test output may go to a file
        TextOutput out(path("keep.tsd"));
        for (int i = 0; i < 1000 && first == 0; ++i)
            first = errorOf([&] { out.write(QString(100, u'y')); });
        // Qt may keep the last part in its buffer; the error shows at the latest at commit.
        atCommit = errorOf([&] { out.commit(); });
    }
    EXPECT_EQ(atCommit, err::DeviceIoError);
    EXPECT_TRUE(first == 0 || first == err::DeviceIoError) << first;
    EXPECT_EQ(contents(path("keep.tsd")), "old\r\n");
}

TEST_F(TextOutputTest, OpeningErrors)
{
    QDir(dir.path()).mkdir("folder");
    EXPECT_EQ(errorOf([&] { TextOutput out(path("gone/x.tsd")); }), err::PathNotFound);
    EXPECT_EQ(errorOf([&] { TextOutput out(path("folder")); }), err::PathFileAccessError);
    EXPECT_EQ(errorOf([&] { writeTextFile(path("gone/x.tsd"), {"a"}); }), err::PathNotFound);
}

TEST_F(TextOutputTest, AReadOnlyFolderRefusesTheWrite)
{
    QDir(dir.path()).mkdir("locked");
    put(path("locked/keep.tsd"), "old");
    QString why;
    WriteProtection locked(path("locked"), OwnerAll, OwnerReadAndEnter, why);
    if (!locked.ok())
        GTEST_SKIP() << why.toStdString();
    const int error = errorOf([&] { writeTextFile(path("locked/keep.tsd"), {"new"}); });
    locked.release();
    EXPECT_EQ(error, err::PermissionDenied);
    EXPECT_EQ(contents(path("locked/keep.tsd")), "old");
    EXPECT_EQ(QDir(path("locked")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"keep.tsd"});
}

TEST_F(TextOutputTest, AWriteProtectedFileIsNotReplaced)
{
    put(path("keep.tsd"), "old");
    QString why;
    WriteProtection locked(path("keep.tsd"), QFileDevice::ReadOwner | QFileDevice::WriteOwner, QFileDevice::ReadOwner,
                           why);
    if (!locked.ok())
        GTEST_SKIP() << why.toStdString();
    const int error = errorOf([&] { writeTextFile(path("keep.tsd"), {"new"}); });
    locked.release();
    EXPECT_EQ(error, err::PermissionDenied);
    EXPECT_EQ(contents(path("keep.tsd")), "old");
    EXPECT_EQ(entries(), QStringList{"keep.tsd"});
}

// The last step, putting the new file in place, can fail too: the error is reported and what
// stood under the name is kept. The name taken by a folder after writing began stops the
// superuser as well; a folder made read-only meanwhile (for the superuser by a read-only mount).
TEST_F(TextOutputTest, AFailedReplaceIsReportedAndKeepsWhatStoodThere)
{
    put(path("keep.tsd"), "old");
    {
        TextOutput out(path("keep.tsd"));
        out.writeLine("new");
        ASSERT_TRUE(QFile::remove(path("keep.tsd")));
        ASSERT_TRUE(QDir(dir.path()).mkdir("keep.tsd"));
        put(path("keep.tsd/inside"), "old");
        EXPECT_EQ(errorOf([&] { out.commit(); }), err::PathFileAccessError);
        EXPECT_FALSE(out.isOpen());
    }
    EXPECT_TRUE(QFileInfo(path("keep.tsd")).isDir());
    EXPECT_EQ(contents(path("keep.tsd/inside")), "old");
    EXPECT_EQ(entries(), QStringList{"keep.tsd"});

    QDir(dir.path()).mkdir("locked");
    put(path("locked/keep.tsd"), "old");
    {
        TextOutput out(path("locked/keep.tsd"));
        out.writeLine("new");
        QString why;
        WriteProtection locked(path("locked"), OwnerAll, OwnerReadAndEnter, why);
        if (!locked.ok())
            GTEST_SKIP() << why.toStdString();
        EXPECT_EQ(errorOf([&] { out.commit(); }), err::PermissionDenied);
        locked.release();
    }
    EXPECT_EQ(contents(path("locked/keep.tsd")), "old");
    EXPECT_EQ(QDir(path("locked")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"keep.tsd"});
}

// A symbolic link under the name is replaced by the new file: nothing is written where it
// points, whether that is a file outside the folder, nothing at all, or a folder.
TEST_F(TextOutputTest, ALinkIsReplacedNeverWrittenThrough)
{
    QDir(dir.path()).mkdir("programs");
    QDir(dir.path()).mkdir("elsewhere");
    put(path("elsewhere/target.tsd"), "outside");
    const struct {
        const char *name, *pointsTo;
    } links[] = {
        {"linked.tsd", "../elsewhere/target.tsd"},
        {"dangling.tsd", "../elsewhere/none.tsd"},
        {"folder.tsd", "../elsewhere"},
    };
    for (const auto &l : links) {
        SCOPED_TRACE(l.name);
        const QString link = path(QStringLiteral("programs/") + QLatin1String(l.name));
        ASSERT_TRUE(QFile::link(QLatin1String(l.pointsTo), link));
        writeTextFile(link, {"new"});
        EXPECT_FALSE(QFileInfo(link).isSymLink());
        EXPECT_EQ(contents(link), "new\r\n");
    }
    EXPECT_EQ(contents(path("elsewhere/target.tsd")), "outside");
    EXPECT_EQ(QDir(path("elsewhere")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"target.tsd"});
    EXPECT_EQ(QDir(path("programs")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"dangling.tsd", "folder.tsd", "linked.tsd"}));
}

TEST_F(TextOutputTest, AReplacedFileKeepsItsPermissions)
{
    put(path("shared.tsd"), "old");
    const QFileDevice::Permissions shared = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                            | QFileDevice::WriteGroup | QFileDevice::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(path("shared.tsd"), shared));
    writeTextFile(path("shared.tsd"), {"new"});
    EXPECT_EQ(QFile::permissions(path("shared.tsd")) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), shared);
    // A new file: read and write for all, less the umask.
    const mode_t mask = ::umask(022);
    writeTextFile(path("new.tsd"), {"x"});
    ::umask(mask);
    EXPECT_EQ(QFile::permissions(path("new.tsd")) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

TEST_F(TextOutputTest, DeletingFiles)
{
    put(path("x.tsd"), "x");
    deleteFile(path("x.tsd"));
    EXPECT_FALSE(QFile::exists(path("x.tsd")));
    EXPECT_EQ(errorOf([&] { deleteFile(path("x.tsd")); }), err::FileNotFound);
    EXPECT_EQ(errorOf([&] { deleteFile(path("gone/x.tsd")); }), err::PathNotFound);
    QDir(dir.path()).mkdir("folder");
    EXPECT_EQ(errorOf([&] { deleteFile(path("folder")); }), err::PathFileAccessError);
    EXPECT_TRUE(QDir(path("folder")).exists());
}

TEST_F(TextOutputTest, ARefusedDeleteIsAnAccessError)
{
    QDir(dir.path()).mkdir("locked");
    put(path("locked/x.tsd"), "x");
    QString why;
    WriteProtection locked(path("locked"), OwnerAll, OwnerReadAndEnter, why);
    if (!locked.ok())
        GTEST_SKIP() << why.toStdString();
    const int error = errorOf([&] { deleteFile(path("locked/x.tsd")); });
    locked.release();
    EXPECT_EQ(error, err::PathFileAccessError);
    EXPECT_TRUE(QFile::exists(path("locked/x.tsd")));
}

// A save that does not fit is "Disk full", whether it fails while writing or only at the end.
TEST_F(FullDisk, ASaveThatDoesNotFitIsDiskFullAndKeepsTheOldFile)
{
    // Many short lines, one line longer than the write buffer, and sizes in between.
    const std::vector<std::pair<int, int>> shapes = {{2000, 60}, {1, 100000}, {300, 60}, {1, 20000}};
    put(onDisk("keep.tsd"), "old\r\n");
    // No room at all, or room for part of the text.
    for (const qint64 room : {0, 8192})
        for (const auto &[lines, length] : shapes) {
            SCOPED_TRACE(testing::Message() << lines << " x " << length << " with " << room << " bytes of room");
            fill(room);
            const int error = errorOf([&, lines = lines, length = length] {
                TextOutput out(onDisk("keep.tsd"));
                for (int i = 0; i < lines; ++i)
                    out.writeLine(QString(length, u'x'));
                out.commit();
            });
            EXPECT_EQ(error, err::DiskFull);
            EXPECT_EQ(contents(onDisk("keep.tsd")), "old\r\n");
            EXPECT_EQ(diskEntries(), (QStringList{"filler", "keep.tsd"}));
        }
}

// A save small enough to wait in a buffer until the end must fail there, not replace the old
// file with an empty one and report success.
TEST_F(FullDisk, ASmallSaveToAFullDiskFailsAndKeepsTheOldFile)
{
    put(onDisk("keep.tsd"), "old\r\n");
    fill();
    EXPECT_EQ(errorOf([&] { writeTextFile(onDisk("keep.tsd"), {"DESCRIPTION Harbour"}); }), err::DiskFull);
    EXPECT_EQ(contents(onDisk("keep.tsd")), "old\r\n");
    EXPECT_EQ(errorOf([&] { writeTextFile(onDisk("new.dsc"), {"x"}); }), err::DiskFull);
    EXPECT_EQ(diskEntries(), (QStringList{"filler", "keep.tsd"}));

    // With room again, the same save goes through.
    ASSERT_TRUE(QFile::remove(onDisk("filler")));
    writeTextFile(onDisk("keep.tsd"), {"DESCRIPTION Harbour"});
    EXPECT_EQ(contents(onDisk("keep.tsd")), "DESCRIPTION Harbour\r\n");
}
