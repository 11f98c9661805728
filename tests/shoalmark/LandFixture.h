#pragma once
// A fresh land simulator for every test, on the program fixture (support/widgets/ProgramFixture.h):
// the land fixture folder as its program folder, a 1280 x 1024 screen, and every global of the
// land simulator at its start value.
//
//   class MyTest : public landtest::LandFixture {};
//   TEST_F(MyTest, Something) { loadLand(); Sweep(); ... }

#include "support/widgets/ProgramFixture.h"

#include "shoalmark/frmRadarLand.h"
#include "shoalmark/model/LandGlobals.h"
#include "shoalmark/model/LandReadouts.h"
#include "shoalmark/modShoalmarkLand.h"

#include "common/HelmkitBinding.h"
#include "common/modShoalmarkCommon.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/ProcessEnd.h"
#include "platform/Random.h"
#include "platform/widgets/Forms.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

namespace landtest {

using testsupport::builtProgramFolder;
using testsupport::visibleWindows;

// The fixture program folder: a 200 x 200 chart at 0.01 nm a pixel with the own ship at its
// centre, echo settings, and the scenario default.tsd (see tests/fixtures/land/make_chart.py).
inline QString landFixtureFolder()
{
    return QStringLiteral(TEST_FIXTURES_DIR "/land/");
}

class LandFixture : public testsupport::ProgramFixture {
protected:
    LandFixture() : ProgramFixture(landFixtureFolder()) {}

    void SetUp() override
    {
        ProgramFixture::SetUp();
        modShoalmarkLand::overrideScreenSize(1280, 1024);
    }

    void TearDown() override
    {
        ProgramFixture::TearDown();
        modShoalmarkLand::overrideScreenSize(0, 0);
    }

    void resetProgram() override
    {
        modShoalmarkLand::setLandReadouts(nullptr);
        modShoalmarkLand::resetGlobals();
    }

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
        clock.at(startTick() + milliseconds, [] { modShoalmarkLand::Paused = true; });
    }

    static frmRadarLand &radar() { return frmRadarLand::instance(); }
    static void unloadAllWindows() { testsupport::unloadAllWindows(); }
};

}   // namespace landtest
