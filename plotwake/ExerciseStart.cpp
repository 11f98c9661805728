// Starting an exercise: a new one from any of its sources, and the one that runs again from its
// start state (Repeat). Every start takes the same steps here, so no source can leave one out.
#include "plotwake/modRadar.h"

#include "plotwake/frmRadar.h"
#include "plotwake/frmRadarMDI.h"
#include "plotwake/frmTextViewer.h"
#include "plotwake/frmTrueView.h"

#include "platform/Colour.h"
#include "platform/RuntimeError.h"

namespace modRadar {

namespace {

constexpr int MaxVessels = 6;

// The echo lines of the targets in use and the true view's letters of every vessel in use; the
// own ship has no echo line and its letter in the true view is red.
void showVesselsInUse()
{
    frmRadar &radar = frmRadar::instance();
    frmTrueView &trueView = frmTrueView::instance();
    for (int i = 0; i < MaxVessels; ++i) {
        if (radar.lneVessel.isLoaded(i))
            radar.lneVessel[i]->setVisible(i < VesselCount && i != OwnVesselIndex);
        if (trueView.lblVessel.isLoaded(i))
            trueView.lblVessel[i]->setVisible(i < VesselCount);
    }
    trueView.lblVessel[OwnVesselIndex]->setForeColour(platform::colour::Red);
}

// The steps a new exercise and a repeated one share, once the tables hold the vessels where
// they start: range, cursor, tracks, picture, clocks and readouts.
void startFromTables(StartRange range)
{
    // Nothing ordered before the start is carried out after it, and no yaw is left to give back.
    ManeuverActive.assign(VesselMotions.size(), ManeuverUnderWay{});
    YawTaken = HeadingYaw{};
    showVesselsInUse();

    if (range == StartRange::Start) {
        SetStartRange();
    } else {
        SetRange(RangeTable[static_cast<std::size_t>(RangeIndex)]);
        UpdateVesselMenus();
    }
    const VesselPosition own = OwnPosition();
    CursorX = own.Lon;
    CursorY = own.Lat;
    PositionCursorLines();
    if (TrueViewShown)
        ClearTrueViewTracks();
    // Drawn without a step: the targets start where the exercise puts them.
    RefreshRadarPicture(TargetSteps::Never);

    frmRadar &radar = frmRadar::instance();
    SimClock = 0.5;
    radar.lblTime->setText(QStringLiteral("12:00:00"));
    TimeSinceLastPlot = 0;
    PlotMarkDue = true;
    PlotElapsed = 0;
    radar.lblPlotTime->setText(QStringLiteral("00:00:00"));
    ShowVesselData();
}

}   // namespace

void StartExercise(const NewExercise &exercise)
{
    const std::size_t n = exercise.motions.size();
    if (n < 1 || n > MaxVessels || exercise.positions.size() != n)
        platform::raiseError(platform::err::SubscriptOutOfRange);

    frmRadarMDI &mdi = frmRadarMDI::instance();
    mdi.setSimEnabled(false);
    OwnVesselIndex = 0;
    VesselCount = static_cast<std::int16_t>(n);
    DimensionVesselTables(VesselCount);
    std::copy(exercise.motions.begin(), exercise.motions.end(), VesselMotions.begin());
    std::copy(exercise.positions.begin(), exercise.positions.end(), VesselPositions.begin());
    SaveStartState();

    // Letters that Identify showed may belong to vessels this exercise has not got.
    frmRadar &radar = frmRadar::instance();
    for (int i = 0; i < MaxVessels; ++i)
        if (radar.lblVessel.isLoaded(i))
            radar.lblVessel[i]->hide();
    frmTextViewer::instance().setText(exercise.description);
    radar.setWindowTitle(exercise.title.value_or(frmRadar::designCaption()));

    startFromTables(exercise.range);
    radar.EndPause();
    mdi.setSimEnabled(true);
}

void RepeatExercise()
{
    frmRadarMDI &mdi = frmRadarMDI::instance();
    mdi.setSimEnabled(false);
    RestoreStartState();
    startFromTables(StartRange::InUse);
    // A repeat during a pause stays paused until Resume.
    mdi.setSimEnabled(frmRadar::instance().lblPaused->isHidden());
}

}   // namespace modRadar
