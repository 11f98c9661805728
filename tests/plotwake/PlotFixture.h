#pragma once
// A fresh plotting simulator for every test, on the program fixture
// (support/widgets/ProgramFixture.h): the plot fixture folder as its program folder and every
// global of the plotting simulator at its start value.
//
// The fixture folder holds a yaw table of period 4 whose rows are easy to tell apart, and two
// demonstrations: "Default.dem" (own ship 000 at 10 kt; B medium, 120 at 15 kt, 6 nm on 045;
// C small, 270 at 20 kt, 3 nm on 180) and "Alone.dem" (the own ship alone).
//
//   class MyTest : public plottest::PlotFixture {};
//   TEST_F(MyTest, Something) { initPlot(); runDefault(); tick(); ... }

#include "support/widgets/ProgramFixture.h"

#include "plotwake/frmRadar.h"
#include "plotwake/frmRadarMDI.h"
#include "plotwake/model/RadarGlobals.h"
#include "plotwake/modRadar.h"

#include "platform/ProcessEnd.h"

#include <QDir>
#include <QFile>

namespace plottest {

using testsupport::visibleWindows;

inline QString plotFixtureFolder()
{
    return QStringLiteral(TEST_FIXTURES_DIR "/plot/");
}

// The folder of the data that ships with the program.
inline QString shippedDataFolder()
{
    return QStringLiteral(TEST_SOURCE_DIR "/data/");
}

class PlotFixture : public testsupport::ProgramFixture {
protected:
    PlotFixture() : ProgramFixture(plotFixtureFolder()) {}

    void resetProgram() override { modRadar::resetGlobals(); }

    // What Main does before the default exercise: the tables, the yaw table, the demo list, the
    // windows and the vessel labels.
    static void initPlot() { modRadar::InitRadarTables(); }
    // "Default.dem" at x30 with plotting on and the timer enabled. The timer never fires by
    // itself in a test (nothing waits 3 s in the event loop): tick() runs one tick.
    static void runDefault() { modRadar::RunDefaultDemo(); }
    static void tick() { mdi().tmrSim_Timer(); }

    // Runs Main; true when it ended the process (the stack unwound with ProcessEnded), false
    // when it returned.
    bool runMain()
    {
        try {
            modRadar::Main();
        } catch (const platform::ProcessEnded &) {
            return true;
        }
        return false;
    }

    // Replaces the program folder's demonstrations by the shipped ones (and their yaw table).
    void useShippedData()
    {
        const QDir folder(programFolder());
        for (const QString &name : folder.entryList({QStringLiteral("*.dem")}, QDir::Files))
            removeProgramFile(name);
        const QDir shipped(shippedDataFolder());
        for (const QString &name :
             shipped.entryList({QStringLiteral("*.dem"), QStringLiteral("Yaw.txt")}, QDir::Files)) {
            QFile f(shipped.filePath(name));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
            writeProgramFile(name, f.readAll());
        }
    }

    static frmRadar &radar() { return frmRadar::instance(); }
    static frmRadarMDI &mdi() { return frmRadarMDI::instance(); }
    static VesselMotion &motion(int i) { return modRadar::VesselMotions.at(static_cast<std::size_t>(i)); }
    static VesselPosition &position(int i) { return modRadar::VesselPositions.at(static_cast<std::size_t>(i)); }
};

}   // namespace plottest
