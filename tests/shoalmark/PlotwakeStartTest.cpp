// The real plotting simulator started from the land simulator's File menu, out of a scratch
// program folder: it runs on by itself in the land simulator's current directory, and a second
// start while it runs ends at once, without a word from either program.
#include "LandFixture.h"

#include "support/EnvSetting.h"
#include "support/ProgramCopies.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <set>

namespace {

class PlotwakeStartTest : public landtest::LandFixture {
protected:
    void SetUp() override
    {
        LandFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(m_locks.isValid());
        // The program and the data it needs at start-up, beside the land simulator.
        ASSERT_TRUE(QFile::copy(testsupport::builtProgramFolder() + QStringLiteral("plotwake"),
                                programFolder() + QStringLiteral("plotwake")));
        for (const char *name : {"Yaw.txt", "Default.dem", "HeadOn.dem"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(TEST_SOURCE_DIR "/data/") + QString::fromLatin1(name),
                                    programFolder() + QString::fromLatin1(name)))
                << name;
        m_exe = QFileInfo(programFolder() + QStringLiteral("plotwake")).canonicalFilePath();
        m_before = QDir::currentPath();
        QDir::setCurrent(programFolder());
        loadLand();
        responder.clear();
    }
    void TearDown() override
    {
        // Only the copies this test started, by their process numbers.
        for (const qint64 pid : copies())
            ::kill(static_cast<pid_t>(pid), SIGKILL);
        QDeadlineTimer gone(10000);
        while (!copies().empty() && !gone.hasExpired())
            QThread::msleep(20);
        QDir::setCurrent(m_before);
        LandFixture::TearDown();
    }

    // The running processes of the scratch folder's plotwake.
    std::set<qint64> copies() const
    {
        std::set<qint64> pids;
        const QDir proc(QStringLiteral("/proc"));
        for (const QString &entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            bool number = false;
            const qint64 pid = entry.toLongLong(&number);
            if (number && QFileInfo(proc.filePath(entry) + QStringLiteral("/exe")).symLinkTarget() == m_exe)
                pids.insert(pid);
        }
        return pids;
    }
    bool plotwakeLocked() const { return testsupport::lockTakenIn(m_locks.path(), QStringLiteral("PLOTWAKE")); }

    QTemporaryDir m_locks;   // the single-instance locks of the copies started here
    QString m_exe;
    QString m_before;
};

}   // namespace

TEST_F(PlotwakeStartTest, TheMenuStartsThePlottingSimulatorAndASecondStartEndsSilently)
{
    testsupport::EnvSetting locks("XDG_RUNTIME_DIR", m_locks.path());
    ASSERT_TRUE(copies().empty());

    radar().mnuPlotwake->trigger();
    EXPECT_TRUE(responder.messages().empty()) << responder.messageTexts().join(" | ").toStdString();
    QDeadlineTimer started(20000);
    while (!plotwakeLocked() && !started.hasExpired())
        QThread::msleep(20);
    ASSERT_TRUE(plotwakeLocked()) << "the plotting simulator never took its lock";
    const std::set<qint64> first = copies();
    ASSERT_EQ(first.size(), 1u);
    const qint64 running = *first.begin();
    // It runs in the land simulator's current directory, the program folder.
    EXPECT_EQ(QFileInfo(QStringLiteral("/proc/%1/cwd").arg(running)).symLinkTarget(),
              QDir(programFolder()).canonicalPath());

    // Past its start-up it still runs.
    QThread::msleep(3500);
    ASSERT_EQ(copies(), first);

    // Started again: the second copy ends by itself while the first runs on.
    radar().mnuPlotwake->trigger();
    EXPECT_TRUE(responder.messages().empty()) << responder.messageTexts().join(" | ").toStdString();
    bool secondSeen = false;
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        const std::set<qint64> now = copies();
        if (now.size() > 1)
            secondSeen = true;
        if (secondSeen && now == first)
            break;
        QThread::msleep(2);
    }
    EXPECT_TRUE(secondSeen) << "no second copy was seen starting";
    EXPECT_EQ(copies(), first);
    EXPECT_TRUE(plotwakeLocked());
}
