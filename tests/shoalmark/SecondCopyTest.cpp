// Two real copies of the built program: the second ends at once and silently, the first runs on.
#include "support/ProgramCopies.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

namespace {

class SecondCopyTest : public testsupport::ProgramCopies {
protected:
    void start(QProcess &p) { ProgramCopies::start(p, QStringLiteral("shoalmark")); }
    bool lockTaken() const { return ProgramCopies::lockTaken(QStringLiteral("SHOALMARK")); }
};

}   // namespace

TEST_F(SecondCopyTest, SecondCopyEndsAtOnceAndSilentlyWhileTheFirstRunsOn)
{
    QProcess first;
    start(first);
    ASSERT_TRUE(waitForLock(first, QStringLiteral("SHOALMARK")))
        << "the first copy never took its lock; output: " << first.readAllStandardError().toStdString();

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
