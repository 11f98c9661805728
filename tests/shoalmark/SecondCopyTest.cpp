// Two real copies of the built program: the second ends at once and silently, the first runs on.
#include "LandFixture.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

class SecondCopyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_runtime.isValid());
        ASSERT_TRUE(m_config.isValid());
        // An offscreen desktop of 1280 x 1024, so the first copy passes the screen test.
        const QString config = m_config.filePath(QStringLiteral("screen.json"));
        QFile f(config);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": 1280, "height": 1024,
                     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        f.close();
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
        // The copies' single-instance lock goes into a folder of this test alone.
        m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    }

    void start(QProcess &p)
    {
        p.setProcessEnvironment(m_env);
        p.setProcessChannelMode(QProcess::SeparateChannels);
        p.start(QStringLiteral(TEST_PROGRAM_FOLDER "/shoalmark"), QStringList());
        ASSERT_TRUE(p.waitForStarted(10000)) << p.errorString().toStdString();
    }

    // Whether some process holds the program's single-instance lock.
    bool lockTaken() const
    {
        const QByteArray path = QFile::encodeName(m_runtime.filePath(QStringLiteral("helmkit-SHOALMARK.lock")));
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        const bool taken = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
        ::close(fd);   // also drops the lock if this test got it
        return taken;
    }

    static void stop(QProcess &p)
    {
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished(10000);
        }
    }

    QTemporaryDir m_runtime;
    QTemporaryDir m_config;
    QProcessEnvironment m_env;
};

} // namespace

TEST_F(SecondCopyTest, SecondCopyEndsAtOnceAndSilentlyWhileTheFirstRunsOn)
{
    QProcess first;
    start(first);
    QDeadlineTimer ready(20000);
    while (!lockTaken() && !ready.hasExpired() && first.state() == QProcess::Running)
        QThread::msleep(20);
    ASSERT_TRUE(lockTaken()) << "the first copy never took its lock; output: "
                             << first.readAllStandardError().toStdString();

    QProcess second;
    QElapsedTimer timer;
    timer.start();
    start(second);
    const bool finished = second.waitForFinished(10000);
    const qint64 took = timer.elapsed();
    EXPECT_TRUE(finished);
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_LT(took, 5000);
    // Silently: it never got as far as a window or a message (either would keep it waiting).
    EXPECT_EQ(second.readAllStandardOutput(), QByteArray());
    stop(second);

    // The first copy runs on and still holds its lock.
    QThread::msleep(500);
    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_TRUE(lockTaken());
    stop(first);
    EXPECT_FALSE(lockTaken());
}
