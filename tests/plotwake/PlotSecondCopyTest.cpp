// Two real copies of the built plotting simulator: the second ends at once and silently, the
// first runs on.
#include "support/ProgramCopies.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

namespace {
class PlotSecondCopyTest : public testsupport::ProgramCopies {};
const QString Program = QStringLiteral("plotwake");
const QString ShortName = QStringLiteral("PLOTWAKE");
}   // namespace

TEST_F(PlotSecondCopyTest, SecondCopyEndsAtOnceAndSilentlyWhileTheFirstRunsOn)
{
    QProcess first;
    start(first, Program);
    ASSERT_TRUE(waitForLock(first, ShortName))
        << "the first copy never took its lock; output: " << first.readAllStandardError().toStdString();

    QProcess second;
    QElapsedTimer timer;
    timer.start();
    start(second, Program);
    const bool finished = second.waitForFinished(10000);
    const qint64 took = timer.elapsed();
    EXPECT_TRUE(finished);
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_LT(took, 3000);   // well before a splash of 3 s could have ended
    EXPECT_EQ(second.readAllStandardOutput(), QByteArray());
    EXPECT_EQ(second.readAllStandardError(), QByteArray());
    stop(second);

    // The first copy runs on, past its start-up, and still holds its lock.
    QThread::msleep(3500);
    EXPECT_EQ(first.state(), QProcess::Running) << first.readAllStandardError().toStdString();
    EXPECT_TRUE(lockTaken(ShortName));
    stop(first);
    EXPECT_FALSE(lockTaken(ShortName));
}
