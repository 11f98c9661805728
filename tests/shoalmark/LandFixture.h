#pragma once
// A fresh land simulator for every test: its own program folder (a copy of a fixture folder with
// the built support library beside it), the test clock, a responder that answers and records
// every message, the end of the process as an event, every global at its start value, and no
// window left loaded afterwards.
//
//   class MyTest : public landtest::LandFixture {};
//   TEST_F(MyTest, Something) { loadLand(); Sweep(); ... }

#include "support/ProcessEndRecorder.h"
#include "support/ScriptedResponder.h"

#include "shoalmark/LandGlobals.h"
#include "shoalmark/LandReadouts.h"
#include "shoalmark/frmRadarLand.h"
#include "shoalmark/modShoalmarkLand.h"

#include "common/HelmkitBinding.h"
#include "common/modShoalmarkCommon.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/ProcessEnd.h"
#include "platform/Random.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

// Readable failure messages for Qt texts.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace landtest {

// The fixture program folder: a 200 x 200 chart at 0.01 nm a pixel with the own ship at its
// centre, echo settings, and the scenario default.tsd (see tests/fixtures/land/make_chart.py).
inline QString landFixtureFolder()
{
    return QStringLiteral(TEST_FIXTURES_DIR "/land/");
}

// The program folder of the build: the programs, libhelmkit.so and the shipped data.
inline QString builtProgramFolder()
{
    return QStringLiteral(TEST_PROGRAM_FOLDER "/");
}

// The single-instance lock that Main takes lives for the whole test process. It goes into a
// private folder of this process, so an in-process start meets neither a running program nor
// another test run. Must run before the first start.
inline void usePrivateLockFolder()
{
    static QTemporaryDir folder;   // created with access for this user only
    static const bool set = [] {
        if (!folder.isValid())
            return false;
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder.path()));
        return true;
    }();
    ASSERT_TRUE(set) << "no private folder for the single-instance lock";
}

// Every window that is visible, in no particular order.
inline QList<QWidget *> visibleWindows()
{
    QList<QWidget *> shown;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            shown.append(w);
    return shown;
}

class LandFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        usePrivateLockFolder();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(m_dir.isValid());
        m_folder = m_dir.path() + QStringLiteral("/program/");
        ASSERT_TRUE(QDir().mkpath(m_folder));
        copyFolder(landFixtureFolder());
        // The support library is found in the program folder, as in the built one.
        ASSERT_TRUE(QFile::link(builtProgramFolder() + QLatin1String(helmkit::LibraryFileName),
                                m_folder + QLatin1String(helmkit::LibraryFileName)));

        resetEverything();
        m_savedTitle = platform::programTitle();
        modShoalmarkCommon::overrideAppFolder(m_folder);
        helmkit::resetBinding();
        modShoalmarkLand::overrideScreenSize(1280, 1024);
        platform::setClock(&clock);
        m_startTick = clock.tickCount();
    }

    void TearDown() override
    {
        unloadAllWindows();
        // An end or error left behind by a handler must not surface in the next test.
        try {
            platform::rethrowDeferredException();
        } catch (...) {
        }
        platform::setClock(nullptr);
        modShoalmarkLand::overrideScreenSize(0, 0);
        modShoalmarkCommon::overrideAppFolder(QString());
        helmkit::resetBinding();
        platform::setProgramTitle(m_savedTitle);
        resetEverything();
    }

    // --- the program folder

    QString programFolder() const { return m_folder; }
    // Copies every data file of a folder into the program folder (a file there is replaced).
    void copyFolder(const QString &from)
    {
        const QDir source(from);
        for (const QString &name : source.entryList(QDir::Files)) {
            if (name.endsWith(QLatin1String(".py")))
                continue;   // the fixture's generator is no program data
            QFile::remove(m_folder + name);
            ASSERT_TRUE(QFile::copy(source.filePath(name), m_folder + name)) << name.toStdString();
        }
    }
    void writeProgramFile(const QString &name, const QByteArray &content)
    {
        QFile f(m_folder + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name.toStdString();
        ASSERT_EQ(f.write(content), content.size());
    }
    void removeProgramFile(const QString &name) { ASSERT_TRUE(QFile::remove(m_folder + name)) << name.toStdString(); }

    // --- bringing the simulator up

    // What Main does between the screen test and the run loop, without the splash and without
    // running: echo settings, main window, range scales, the scenario, targets painted into
    // the chart, Chart View. The simulation is then ready for Sweep or RunSimulation.
    void loadLand(const QString &scenario = QStringLiteral("default.tsd"))
    {
        modShoalmarkLand::ReadBlips();
        modShoalmarkLand::LoadSimulation(scenario);
        modShoalmarkLand::ShowSimulation();
    }

    // Runs Main; true when it ended the process (the stack unwound with ProcessEnded), false
    // when it returned (the run loop was paused).
    bool runMain()
    {
        try {
            modShoalmarkLand::Main();
        } catch (const platform::ProcessEnded &) {
            return true;
        }
        return false;
    }

    // Pauses the run loop when the test clock reaches start + milliseconds, as the Pause
    // button does.
    void pauseAt(std::int64_t milliseconds)
    {
        clock.at(m_startTick + milliseconds, [] { modShoalmarkLand::Paused = true; });
    }

    // The test clock's tick when the test began.
    std::int64_t startTick() const { return m_startTick; }

    static frmRadarLand &radar() { return frmRadarLand::instance(); }

    // Unloads every window, newest first, and lets Qt delete them, so the next test starts
    // with none.
    static void unloadAllWindows()
    {
        while (platform::LoadedForms::count() > 0)
            platform::LoadedForms::unload(platform::LoadedForms::list().last());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    platform::ManualClock clock;
    testsupport::ScriptedResponder responder;
    testsupport::ProcessEndRecorder processEnd;

private:
    static void resetEverything()
    {
        modShoalmarkLand::setLandReadouts(nullptr);
        modShoalmarkLand::resetGlobals();
        modShoalmarkCommon::resetGlobals();
        platform::resetRandom();
    }

    QTemporaryDir m_dir;
    QString m_folder;
    QString m_savedTitle;
    std::int64_t m_startTick = 0;
};

} // namespace landtest
