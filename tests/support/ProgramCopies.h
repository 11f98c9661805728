#pragma once
// Real copies of a built program, started as processes on an offscreen desktop of 1280 x 1024
// with a single-instance lock folder of the test's own, and the test of whether some process
// holds a program's lock.
//
//   class SecondCopyTest : public testsupport::ProgramCopies {};
//   QProcess first; start(first, "plotwake"); ... lockTaken("PLOTWAKE") ...

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace testsupport {

// Whether some process holds the single-instance lock of a short name ("PLOTWAKE") in a lock
// folder (the XDG_RUNTIME_DIR the programs were started with).
inline bool lockTakenIn(const QString &lockFolder, const QString &shortName)
{
    const QByteArray path = QFile::encodeName(lockFolder + QStringLiteral("/helmkit-%1.lock").arg(shortName));
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool taken = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);   // also drops the lock if the caller got it
    return taken;
}

class ProgramCopies : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_runtime.isValid());
        ASSERT_TRUE(m_config.isValid());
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

    // Starts the program of that name in the build's program folder.
    void start(QProcess &p, const QString &program)
    {
        p.setProcessEnvironment(m_env);
        p.setProcessChannelMode(QProcess::SeparateChannels);
        p.start(QStringLiteral(TEST_PROGRAM_FOLDER "/") + program, QStringList());
        ASSERT_TRUE(p.waitForStarted(10000)) << p.errorString().toStdString();
    }

    // Whether some process holds the single-instance lock of a short name ("SHOALMARK").
    bool lockTaken(const QString &shortName) const { return lockTakenIn(m_runtime.path(), shortName); }

    // Waits until the running copy holds its lock, or ends, or 20 s pass.
    bool waitForLock(const QProcess &p, const QString &shortName) const
    {
        QDeadlineTimer ready(20000);
        while (!lockTaken(shortName) && !ready.hasExpired() && p.state() == QProcess::Running)
            QThread::msleep(20);
        return lockTaken(shortName);
    }

    static void stop(QProcess &p)
    {
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished(10000);
        }
    }

private:
    QTemporaryDir m_runtime;
    QTemporaryDir m_config;
    QProcessEnvironment m_env;
};

}   // namespace testsupport
