#include "plotwake/frmRadarMDI.h"

#include "plotwake/frmRadar.h"
#include "plotwake/modRadar.h"

#include "platform/NumberText.h"
#include "platform/TimeFormat.h"

using namespace modRadar;

frmRadarMDI::frmRadarMDI()
{
    setWindowTitle(QStringLiteral("Quorvel Tessaran 2a"));
    mdiArea = new QMdiArea(this);
    setCentralWidget(mdiArea);
    resize(1024, 740);
    buildMenus();
    tmrSim.setInterval(SimTimerInterval);
    connect(&tmrSim, &QTimer::timeout, this, &frmRadarMDI::tmrSim_Timer);
}

QMdiSubWindow *frmRadarMDI::addChild(QWidget *child)
{
    QMdiSubWindow *frame = mdiArea->addSubWindow(child);
    frame->setAttribute(Qt::WA_DeleteOnClose, false);
    return frame;
}

QMdiSubWindow *frmRadarMDI::childFrame(QWidget *child) const
{
    for (QMdiSubWindow *frame : mdiArea->subWindowList())
        if (frame->widget() == child)
            return frame;
    return nullptr;
}

void frmRadarMDI::setSimEnabled(bool enabled)
{
    if (!enabled)
        tmrSim.stop();
    else if (!tmrSim.isActive())
        tmrSim.start();
}

void frmRadarMDI::tmrSim_Timer()
{
    // A tick that falls due while a message of the one before is open is dropped.
    if (m_inTick || CollisionMessageOpen() || VesselCount < 1)
        return;
    m_inTick = true;
    struct Leave {
        bool &flag;
        ~Leave() { flag = false; }
    } leave{m_inTick};

    frmRadar &w = frmRadar::instance();
    ShowVesselLabels(false);

    const std::int16_t ownIndex = OwnVesselIndex;
    // The turn ended on the ordered course: no yaw is left on the heading to give back.
    if (StepManeuver(ownIndex) && YawTaken.vessel == ownIndex)
        YawTaken = HeadingYaw{};
    VesselMotion &own = VesselMotions[static_cast<std::size_t>(ownIndex)];
    VesselPosition &ownPos = VesselPositions[static_cast<std::size_t>(ownIndex)];
    // A table that did not load yaws nothing.
    const bool yawTable = YawPeriod >= 1 && YawTable.period() == YawPeriod;
    SeaYaw(VesselMotions, ownIndex, yawTable ? YawColumn(SeaState, own.VesselType) : std::nullopt, YawStep, YawTaken,
           YawTable);
    const VesselPosition ownAtLastTick = ownPos;
    AdvanceVessel(own, ownPos, HoursPerTick);
    ShowVesselData();

    SimClock += DaysPerTick;
    w.lblTime->setText(platform::formatTimeOfDay(SimClock) + QStringLiteral(" x ")
                       + platform::plainNumberText(TimeFactorTable[static_cast<std::size_t>(TimeFactorIndex)]));

    if (PlotOn) {
        TimeSinceLastPlot += DaysPerTick;
        PlotElapsed += DaysPerTick;
        w.lblPlotTime->setText(platform::formatTimeOfDay(PlotElapsed));
    }

    RefreshRadarPicture(TargetSteps::WhileRunning, ownAtLastTick);

    if (PlotOn && TimeSinceLastPlot >= PlotIntervalTable[static_cast<std::size_t>(PlotFrequencyIndex)])
        TimeSinceLastPlot = 0;
}
