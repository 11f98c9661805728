// The random exercise, put into the vessel tables and started.
#include "plotwake/TrafficSources.h"

#include "plotwake/frmRadar.h"
#include "plotwake/frmRadarMDI.h"
#include "plotwake/frmTrueView.h"
#include "plotwake/modRadar.h"
#include "plotwake/model/RandomTraffic.h"

#include "platform/Clock.h"
#include "platform/Colour.h"
#include "platform/Random.h"

#include <cmath>

namespace modRadar {

namespace {

// Seconds since midnight, as the random source has always been seeded.
double secondsSinceMidnight()
{
    const double t = platform::now();
    return static_cast<float>((t - std::floor(t)) * 86400.0);
}

} // namespace

void SetupRandomTargets(std::int16_t level)
{
    VesselCount = RandomTargetCount + 1;
    DimensionVesselTables(VesselCount);
    platform::randomize(secondsSinceMidnight());
    const RandomTraffic traffic = GenerateRandomTraffic(level, [] { return platform::rnd(); });
    for (std::size_t i = 0; i < traffic.motions.size(); ++i) {
        VesselMotions[i] = traffic.motions[i];
        VesselPositions[i] = traffic.positions[i];
    }
    VesselCount = RandomTargetCount + 1;
    OwnVesselIndex = 0;
    SaveStartState();

    frmRadar &radar = frmRadar::instance();
    frmTrueView &trueView = frmTrueView::instance();
    radar.lneVessel[5]->setVisible(false);
    trueView.lblVessel[5]->hide();
    radar.lneVessel[0]->setVisible(false);
    trueView.lblVessel[0]->show();
    for (int i = 1; i <= RandomTargetCount; ++i) {
        radar.lneVessel[i]->setVisible(true);
        trueView.lblVessel[i]->show();
    }
    UpdateVesselMenus();
    trueView.lblVessel[OwnVesselIndex]->setForeColour(platform::colour::Red);

    // The range in use stays.
    SetRange(RangeTable[static_cast<std::size_t>(RangeIndex)]);
    const VesselPosition own = OwnPosition();
    CursorX = own.Lon;
    CursorY = own.Lat;
    PositionCursorLines();
    if (TrueViewShown)
        ClearTrueViewTracks();
    RefreshRadarPicture(TargetSteps::Never);

    SimClock = 0.5;
    radar.lblTime->setText(QStringLiteral("12:00:00"));
    radar.EndPause();
    frmRadarMDI::instance().setSimEnabled(true);
}

} // namespace modRadar
