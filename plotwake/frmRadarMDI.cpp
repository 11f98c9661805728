#include "plotwake/frmRadarMDI.h"

#include "plotwake/frmRadar.h"
#include "plotwake/modRadar.h"

#include "platform/Format.h"
#include "platform/NumberText.h"
#include "platform/ProcessEnd.h"
#include "platform/TimeFormat.h"
#include "platform/widgets/Forms.h"

#include <QCloseEvent>
#include <QMenuBar>

using namespace modRadar;

frmRadarMDI::frmRadarMDI()
{
    setWindowTitle(QStringLiteral("Quorvel Tessaran 2a"));
    mdiArea = new QMdiArea(this);
    setCentralWidget(mdiArea);
    resize(1024, 740);
    buildMenus();
    buildRadarWindowItems();
    tmrSim.setInterval(SimTimerInterval);
    connect(&tmrSim, &QTimer::timeout, this, &frmRadarMDI::tmrSim_Timer);
}

frmRadarMDI::~frmRadarMDI() = default;

void frmRadarMDI::buildMenus()
{
    QMenuBar *bar = menuBar();
    mnuSimulator = bar->addMenu(QStringLiteral("&Simulator"));
    mnuTimeFactor = mnuSimulator->addMenu(QStringLiteral("&Time Factor"));
    const char *factors[] = {"x1", "x2", "x5", "x10", "x30", "x60", "x120"};
    for (int i = 0; i <= 6; ++i) {
        QAction *item = mnuTimeFactor->addAction(QString::fromLatin1(factors[i]));
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, i] { mnuT_Click(i); });
        mnuT.set(i, item);
    }

    mnuRadar = bar->addMenu(QStringLiteral("&Radar"));
    mnuRangeMenu = mnuRadar->addMenu(QStringLiteral("&Range"));
    const char *ranges[] = {"0.125", "0.25", "0.5", "0.75", "1.5", "3", "6", "12", "24", "36"};
    for (int i = 0; i <= 9; ++i) {
        QAction *item = mnuRangeMenu->addAction(QString::fromLatin1(ranges[i]));
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, i] { mnuRange_Click(i); });
        mnuRange.set(i, item);
    }
    mnuRangeRings = mnuRadar->addAction(QStringLiteral("R&ange Rings"));
    mnuRangeRings->setCheckable(true);
    connect(mnuRangeRings, &QAction::triggered, this, &frmRadarMDI::mnuRangeRings_Click);
}

void frmRadarMDI::buildRadarWindowItems()
{
    const auto item = [this](const QString &caption, bool checked) {
        auto *a = new QAction(caption, this);
        a->setCheckable(true);
        a->setChecked(checked);
        return a;
    };
    mnuPause = item(QStringLiteral("&Pause"), false);
    mnuTrueView = item(QStringLiteral("True &View..."), false);
    mnuEBL = item(QStringLiteral("&EBL"), false);
    mnuVRM = item(QStringLiteral("&VRM"), false);
    mnuSHL = item(QStringLiteral("&SHL"), true);
    mnuPlotOnOff = item(QStringLiteral("&On/Off"), false);
    mnuKeysMode = item(QStringLiteral("&Keys Mode"), true);
    mnuCursorMode = item(QStringLiteral("&Cursor Mode"), false);
    mnuBearingRelative = item(QStringLiteral("&Relative"), true);
    mnuBearingCourse = item(QStringLiteral("&Course"), false);
    const char *intervals[] = {"&Continuous", "&3 min", "&6 min", "&12 min"};
    for (int i = 0; i <= 3; ++i)
        mnuPlotFrequency.set(i, item(QString::fromLatin1(intervals[i]), i == 0));
    for (int i = 0; i <= 5; ++i) {
        const QString letter = QStringLiteral("&") + QChar(u'A' + i);
        mnuManeuverVessel.set(i, new QAction(letter, this));
        mnuCPAVessel.set(i, new QAction(letter, this));
        mnuJumptoVessel.set(i, new QAction(letter, this));
    }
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

    VesselMotion &own = VesselMotions[static_cast<std::size_t>(OwnVesselIndex)];
    VesselPosition &ownPos = VesselPositions[static_cast<std::size_t>(OwnVesselIndex)];
    if (own.ActualSpeed != own.IntendedSpeed && ManeuverActive)
        ChangeVesselSpeed(own);
    if (own.ActualCourse != static_cast<float>(own.IntendedCourse) && TurnActive && ManeuverActive) {
        TurnVessel(own);
        if (own.ActualCourse == static_cast<float>(own.IntendedCourse))
            TurnActive = false;
    }
    // A table that did not load yaws nothing.
    if (YawPeriod >= 1 && YawTable.period() == YawPeriod)
        if (const std::optional<int> column = YawColumn(SeaState, own.VesselType))
            ApplyYaw(own, *column, YawStep, YawTable);
    AdvanceVessel(own, ownPos, HoursPerTick);

    w.lblVesselData->setText(QStringLiteral("Speed = ") + platform::formatNumber(own.ActualSpeed, QStringLiteral("##.0"))
                             + QStringLiteral(" kt\r\nCourse = ")
                             + platform::formatNumber(own.ActualCourse, QStringLiteral("000")) + QStringLiteral(" T"));

    SimClock += DaysPerTick;
    w.lblTime->setText(platform::formatTimeOfDay(SimClock) + QStringLiteral(" x ")
                       + platform::plainNumberText(TimeFactorTable[static_cast<std::size_t>(TimeFactorIndex)]));

    if (PlotOn) {
        TimeSinceLastPlot += DaysPerTick;
        PlotElapsed += DaysPerTick;
        w.lblPlotTime->setText(platform::formatTimeOfDay(PlotElapsed));
    }

    RefreshRadarPicture();

    if (PlotOn && TimeSinceLastPlot >= PlotIntervalTable[static_cast<std::size_t>(PlotFrequencyIndex)])
        TimeSinceLastPlot = 0;
}

void frmRadarMDI::mnuT_Click(int index)
{
    SetTimeFactor(static_cast<std::int16_t>(index));
}

void frmRadarMDI::mnuRange_Click(int index)
{
    mnuRange[RangeIndex]->setChecked(false);
    mnuRange[index]->setChecked(true);
    RangeIndex = static_cast<std::int16_t>(index);
    SetRange(RangeTable[static_cast<std::size_t>(index)]);
}

void frmRadarMDI::mnuRangeRings_Click()
{
    frmRadar::instance().cmdRR->click();
}

void frmRadarMDI::closeEvent(QCloseEvent *event)
{
    event->ignore();
    Form_QueryUnload();
}

void frmRadarMDI::Form_QueryUnload()
{
    // Every other window first (the last loaded, or the first when the last is this one), then
    // this one; the program ends with it.
    while (platform::LoadedForms::count() > 1) {
        const QList<QWidget *> loaded = platform::LoadedForms::list();
        QWidget *victim = loaded.last() == this ? loaded.first() : loaded.last();
        platform::LoadedForms::unload(victim);
    }
    tmrSim.stop();
    unload();
    platform::endProcess(0);
}
