#include "plotwake/frmRadar.h"

#include "plotwake/frmRadarMDI.h"
#include "plotwake/frmRandom.h"
#include "plotwake/frmScenarioList.h"
#include "plotwake/frmSetTargets.h"
#include "plotwake/frmTrueView.h"
#include "plotwake/RadarIcons.h"
#include "plotwake/modRadar.h"

#include "platform/Colour.h"
#include "platform/Dialogs.h"
#include "platform/ErrorTrap.h"
#include "platform/Format.h"
#include "platform/widgets/ControlBuilders.h"
#include "platform/widgets/WidgetTwips.h"

#include <QResizeEvent>

using namespace modRadar;
using namespace platform;

namespace {

SurfaceLabel *scopeLabel(DrawingSurface *scope, const QString &text)
{
    auto *l = new SurfaceLabel(scope, text);
    l->setForeColour(colour::Green);
    return l;
}

SurfaceLine *scopeLine(DrawingSurface *scope)
{
    auto *l = new SurfaceLine(scope);
    l->setBorderColour(colour::Green);
    return l;
}

}   // namespace

frmRadar::frmRadar()
{
    setWindowTitle(designCaption());
    setAutoFillBackground(true);
    setBackColour(colour::White);
    buildScope();
    buildControls();
    connectHandlers();
}

frmRadar::~frmRadar() = default;

void frmRadar::setBackColour(ColourValue c)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(c));
    setPalette(p);
}

void frmRadar::buildScope()
{
    picRadarCRT = new DrawingSurface(this);
    SetUpScopePicture(picRadarCRT->canvas());
    setGeometryTw(picRadarCRT, 25, 25, 8100, 9000);

    lneVessel.set(0, scopeLine(picRadarCRT));
    lneVessel[0]->setVisible(false);
    lneVessel.setFactory([this](int) {
        SurfaceLine *l = scopeLine(picRadarCRT);
        l->setBorderWidth(lneVessel[0]->borderWidth());
        l->setVisible(false);
        return l;
    });
    lblVessel.set(0, scopeLabel(picRadarCRT, QStringLiteral("A")));
    lblVessel[0]->hide();
    lblVessel.setFactory([this](int) {
        SurfaceLabel *l = scopeLabel(picRadarCRT, QString());
        l->hide();
        return l;
    });

    lneSHL = scopeLine(picRadarCRT);
    lneEBL = scopeLine(picRadarCRT);
    lneEBL->setVisible(false);
    shpVRM = new SurfaceShape(picRadarCRT);
    shpVRM->setBorderColour(colour::Green);
    shpVRM->setVisible(false);
    lneHCursor = scopeLine(picRadarCRT);
    lneVCursor = scopeLine(picRadarCRT);
    lneHCursor->setVisible(false);
    lneVCursor->setVisible(false);

    lbl000 = scopeLabel(picRadarCRT, QStringLiteral("000"));
    lbl090 = scopeLabel(picRadarCRT, QStringLiteral("090"));
    lbl180 = scopeLabel(picRadarCRT, QStringLiteral("180"));
    lbl270 = scopeLabel(picRadarCRT, QStringLiteral("270"));
    lblMode = scopeLabel(picRadarCRT, QStringLiteral("Heads-up RELATIVE"));
    lblCRTRange = scopeLabel(picRadarCRT, QStringLiteral("RANGE  12"));
    lblRR = scopeLabel(picRadarCRT, QStringLiteral("RR  2"));
    lblCRTEBL = scopeLabel(picRadarCRT, QStringLiteral("EBL 000 RELATIVE"));
    lblCRTVRM = scopeLabel(picRadarCRT, QStringLiteral("VRM 0.00"));
    lblRange = scopeLabel(picRadarCRT, QStringLiteral("R  .00"));
    lblBearing = scopeLabel(picRadarCRT, QStringLiteral("B 000"));
    lblPlot = scopeLabel(picRadarCRT, QStringLiteral("Plot Continuous"));
    lblPlotTime = scopeLabel(picRadarCRT, QStringLiteral("00:00:00"));
    lblVesselData = scopeLabel(picRadarCRT, QStringLiteral("Speed = .0 kt\r\nCourse = 000 T"));
    for (SurfaceLabel *l : {lblCRTEBL, lblCRTVRM, lblRange, lblBearing, lblPlot, lblPlotTime})
        l->hide();

    pnlRadar = newPanel(this, 8200, 0, 100, 9050);
}

void frmRadar::buildControls()
{
    picControls = new QWidget(this);
    picControls->setAutoFillBackground(true);
    QPalette p = picControls->palette();
    p.setColor(QPalette::Window, toQColor(rgbValue(163, 215, 245)));
    picControls->setPalette(p);
    setGeometryTw(picControls, 8300, 0, 5200, 9050);

    // The sea-state pictures lie under the controls; the calm one shows at first.
    for (int i = 0; i <= 2; ++i) {
        auto *img = new QLabel(picControls);
        img->setPixmap(radaricons::seaState(i));
        img->setScaledContents(true);
        setGeometryTw(img, 0, 9050 - 1200, 5200, 1200);
        img->setVisible(i == 0);
        imgSeaState.set(i, img);
    }

    // The controls stand in one column with the vessel panel, which the layout centres.
    QWidget *column = pnlColumn = new QWidget(picControls);
    setGeometryTw(column, 0, 0, 5200, 9050);
    lblTime = newLabel(column, QStringLiteral("12:00:00 x 30"), 150, 100, 3300, 450);
    QFont clock = lblTime->font();
    clock.setPointSize(clock.pointSize() + 5);
    clock.setBold(true);
    lblTime->setFont(clock);
    lblPaused = newLabel(column, QStringLiteral("PAUSED"), 3550, 100, 1400, 450);
    QFont paused = lblPaused->font();
    paused.setBold(true);
    lblPaused->setFont(paused);
    lblPaused->setStyleSheet(QStringLiteral("color: #c00000;"));
    lblPaused->hide();

    lblTimeFactor = newLabel(column, QStringLiteral("Time factor"), 150, 700, 1100, 300);
    cboTimeFactor = new QComboBox(column);
    setGeometryTw(cboTimeFactor, 1250, 650, 1050, 380);
    cboTimeFactor->setToolTip(QStringLiteral("Simulated time over real time"));
    cmdPause = newButton(column, QStringLiteral("Pause"), 2450, 630, 1200, 420);
    cmdRepeat = newButton(column, QStringLiteral("Repeat"), 3750, 630, 1200, 420,
                          QStringLiteral("Restart the exercise from its start"));

    cboSetTraffic = new QComboBox(column);
    setGeometryTw(cboSetTraffic, 150, 1200, 2600, 380);
    cboSetTraffic->setToolTip(QStringLiteral("Choose the traffic: a demonstration, your own targets or random ones"));
    cmdTrueView = newButton(column, QStringLiteral("True View"), 2900, 1180, 2050, 420,
                            QStringLiteral("Show or hide the true-motion view"));

    auto *fraEBLVRM = newFrame(column, QStringLiteral("EBL / VRM"), 100, 1750, 4900, 1600);
    cmdEBL = newButton(fraEBLVRM, QStringLiteral("EBL"), 100, 300, 900, 420,
                       QStringLiteral("Electronic bearing line on/off"));
    cmdEBLCtrClock =
        newButton(fraEBLVRM, QString(), 1100, 300, 600, 420, QStringLiteral("Hold to turn the EBL anticlockwise"));
    cmdEBLClock =
        newButton(fraEBLVRM, QString(), 1800, 300, 600, 420, QStringLiteral("Hold to turn the EBL clockwise"));
    cmdVRM =
        newButton(fraEBLVRM, QStringLiteral("VRM"), 100, 820, 900, 420, QStringLiteral("Variable range marker on/off"));
    cmdVRMIn = newButton(fraEBLVRM, QString(), 1100, 820, 600, 420, QStringLiteral("Hold to shrink the VRM"));
    cmdVRMOut = newButton(fraEBLVRM, QString(), 1800, 820, 600, 420, QStringLiteral("Hold to grow the VRM"));
    imgEBLClock = radaricons::eblClockwise(true);
    imgEBLClockDis = radaricons::eblClockwise(false);
    imgEBLCtrClock = radaricons::eblAnticlockwise(true);
    imgEBLCtrClockDis = radaricons::eblAnticlockwise(false);
    imgVRMIn = radaricons::vrmIn(true);
    imgVRMInDis = radaricons::vrmIn(false);
    imgVRMOut = radaricons::vrmOut(true);
    imgVRMOutDis = radaricons::vrmOut(false);
    for (QPushButton *b : {cmdEBLCtrClock, cmdEBLClock, cmdVRMIn, cmdVRMOut})
        b->setIconSize(QSize(24, 24));
    enableEBLHoldButtons(false);
    enableVRMHoldButtons(false);
    optKeysMode = newOption(fraEBLVRM, QStringLiteral("Keys mode"), 2600, 300, 2200, 350);
    optCursorMode = newOption(fraEBLVRM, QStringLiteral("Cursor mode"), 2600, 700, 2200, 350);
    optKeysMode->setChecked(true);
    pnlKeysMode = newPanel(fraEBLVRM, 100, 1300, 4700, 250);
    newLabel(pnlKeysMode, QStringLiteral("Hold the arrows to move the EBL and VRM"), 60, 0, 4600, 250);
    pnlCursorMode = newPanel(fraEBLVRM, 100, 1300, 4700, 250);
    newLabel(pnlCursorMode, QStringLiteral("Click the scope, then press EBL or VRM"), 60, 0, 4600, 250);
    for (QFrame *f : {pnlKeysMode, pnlCursorMode})
        f->setAutoFillBackground(true);
    pnlKeysMode->raise();

    cmdRangeDown = newButton(column, QStringLiteral("Range -"), 150, 3500, 1100, 420);
    cmdRangeUp = newButton(column, QStringLiteral("Range +"), 1350, 3500, 1100, 420);
    cmdRR = newButton(column, QStringLiteral("Rings"), 2550, 3500, 1100, 420, QStringLiteral("Range rings on/off"));
    cmdSHL =
        newButton(column, QStringLiteral("SHL"), 3750, 3500, 1100, 420, QStringLiteral("Ship's heading line on/off"));
    cmdHeading = newButton(column, QStringLiteral("Bearings"), 150, 4000, 1100, 420,
                           QStringLiteral("Bearings relative or true"));
    cmdNav = newButton(column, QStringLiteral("Nav data"), 1350, 4000, 1100, 420,
                       QStringLiteral("Own ship's speed and course on/off"));
    cmdPlot = newButton(column, QStringLiteral("Plot"), 2550, 4000, 1100, 420, QStringLiteral("Plot marks on/off"));
    cmdFreq = newButton(column, QStringLiteral("Freq"), 3750, 4000, 1100, 420, QStringLiteral("Next plot interval"));

    pnlVessels = newPanel(picControls, 150, 4600, 4800, 1650);
    for (int i = 0; i <= 5; ++i) {
        cmdVessel.set(i, newButton(pnlVessels, QString(QChar(u'A' + i)), 100 + i * 770, 100, 700, 450));
        cmdVessel[i]->setEnabled(false);
    }
    optManeuver = newOption(pnlVessels, QStringLiteral("Maneuver"), 100, 650, 1500, 350);
    optCPA = newOption(pnlVessels, QStringLiteral("CPA"), 1700, 650, 1200, 350);
    optJumpTo = newOption(pnlVessels, QStringLiteral("Jump to"), 3000, 650, 1600, 350);
    optManeuver->setChecked(true);
    cmdIdentify = newButton(pnlVessels, QStringLiteral("Identify"), 100, 1100, 2000, 420,
                            QStringLiteral("Letters name the vessels until the next tick"));

    cmdHelp = newButton(column, QStringLiteral("Help"), 150, 6450, 1100, 420);
    cmdTutorial = newButton(column, QStringLiteral("Tutorial"), 1350, 6450, 1100, 420);
}

void frmRadar::connectHandlers()
{
    connect(cboTimeFactor, &QComboBox::activated, this, [this] { cboTimeFactor_Click(); });
    connect(cboSetTraffic, &QComboBox::activated, this, [this] { cboSetTraffic_Click(); });
    connect(cmdEBL, &QPushButton::clicked, this, [this] { cmdEBL_Click(); });
    connect(cmdVRM, &QPushButton::clicked, this, [this] { cmdVRM_Click(); });
    connect(cmdPlot, &QPushButton::clicked, this, [this] { cmdPlot_Click(); });
    connect(cmdRR, &QPushButton::clicked, this, [this] { cmdRR_Click(); });
    connect(cmdPause, &QPushButton::clicked, this, [this] { cmdPause_Click(); });
    connect(cmdRepeat, &QPushButton::clicked, this, [this] { cmdRepeat_Click(); });
    connectControls();
    connectVesselHandlers();
}

void frmRadar::enableEBLHoldButtons(bool enabled)
{
    cmdEBLClock->setIcon(enabled ? imgEBLClock : imgEBLClockDis);
    cmdEBLCtrClock->setIcon(enabled ? imgEBLCtrClock : imgEBLCtrClockDis);
    cmdEBLClock->setEnabled(enabled);
    cmdEBLCtrClock->setEnabled(enabled);
}

void frmRadar::enableVRMHoldButtons(bool enabled)
{
    cmdVRMIn->setIcon(enabled ? imgVRMIn : imgVRMInDis);
    cmdVRMOut->setIcon(enabled ? imgVRMOut : imgVRMOutDis);
    cmdVRMIn->setEnabled(enabled);
    cmdVRMOut->setEnabled(enabled);
}

void frmRadar::Form_Load()
{
    frmRadarMDI::instance().addChild(this)->show();
    const char *factors[] = {"x1", "x2", "x5", "x10", "x30", "x60", "x120"};
    for (const char *f : factors)
        cboTimeFactor->addItem(QString::fromLatin1(f));
    cboSetTraffic->addItem(QStringLiteral("Demo targets"));
    cboSetTraffic->addItem(QStringLiteral("Set targets"));
    cboSetTraffic->addItem(QStringLiteral("Random targets"));

    cboTimeFactor->setCurrentIndex(StartTimeFactorIndex);
    cboTimeFactor_Click();
    cboSetTraffic->setEnabled(false);
    setTrafficIndex(0);
    cboSetTraffic->setEnabled(true);

    // The hold buttons show their pictures; they are enabled with the EBL and VRM.
    cmdEBLClock->setIcon(imgEBLClock);
    cmdEBLCtrClock->setIcon(imgEBLCtrClock);
    cmdVRMIn->setIcon(imgVRMIn);
    cmdVRMOut->setIcon(imgVRMOut);

    // The topics of the program's F1 help.
    const std::pair<QWidget *, int> topics[] = {
        {cmdEBL, 32048},      {cmdVRM, 32049},        {cmdSHL, 32050},        {cmdPlot, 32051},
        {cmdFreq, 32051},     {cmdNav, 32052},        {cmdHeading, 32053},    {cmdRR, 32054},
        {cmdRangeUp, 32054},  {cmdRangeDown, 32054},  {optCursorMode, 32057}, {optKeysMode, 32057},
        {cmdTrueView, 32058}, {cboTimeFactor, 32060}, {optManeuver, 32061},   {optCPA, 32062},
        {optJumpTo, 32063},   {cmdRepeat, 32071},     {cmdPause, 32072},      {cboSetTraffic, 32200},
    };
    for (const auto &[control, topic] : topics)
        control->setProperty("HelpContextID", topic);
}

void frmRadar::Form_Unload()
{
    if (frmRadarMDI::isLoaded())
        if (QMdiSubWindow *frame = frmRadarMDI::instance().childFrame(this)) {
            frmRadarMDI::instance().mdiArea->removeSubWindow(this);
            frame->deleteLater();
        }
}

void frmRadar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmRadar::Form_Resize()
{
    // Each step on its own: an invalid size (error 380) is passed over, any other error is shown,
    // and the layout goes on with the next step.
    const auto step = [](auto &&body) {
        platform::trapErrors(
            "Form_Resize",
            [](const RuntimeError &e, const QString &) {
                if (e.number() != 380)
                    msgBox(e.description(), MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("frmRadar Resize"));
            },
            body);
    };
    step([this] { layoutPanel(); });
    // Also without an exercise (no demo could be loaded): the scope round the origin then fills
    // its new size as well.
    step([this] { picRadarCRT->clear(); });
    step([] { DrawRadarScreen(OwnPosition()); });
    // A redraw: the targets keep their places until the next tick moves them with the own ship.
    step([] { RefreshRadarPicture(TargetSteps::Never); });
    step([] {
        if (EBLOn)
            UpdateEBL();
    });
    step([] {
        if (VRMOn)
            PlaceVRMShape();
    });
}

void frmRadar::layoutPanel()
{
    const double innerWidth = widthTw(this), innerHeight = heightTw(this);
    setHeightTw(picRadarCRT, innerHeight - 50);
    setHeightTw(pnlRadar, innerHeight);
    setWidthTw(picRadarCRT, 0.9 * heightTw(picRadarCRT));
    setLeftTw(picRadarCRT, 25);
    setTopTw(picRadarCRT, 25);
    setLeftTw(pnlRadar, widthTw(picRadarCRT) + 100);
    setTopTw(pnlRadar, 0);
    setLeftTw(picControls, leftTw(pnlRadar) + widthTw(pnlRadar));
    setTopTw(picControls, 0);
    setWidthTw(picControls, innerWidth - leftTw(picControls));
    setHeightTw(picControls, innerHeight);
    setLeftTw(pnlVessels, (widthTw(picControls) - widthTw(pnlVessels)) / 2);
    imgSeaState.forEachLoaded([this](int, QLabel *img) {
        setTopTw(img, heightTw(picControls) - heightTw(img));
        setLeftTw(img, 0);
        setWidthTw(img, widthTw(picControls));
    });
    setGeometryTw(pnlColumn, leftTw(pnlVessels) - 150, 0, widthTw(pnlColumn), innerHeight);
    pnlColumn->raise();
    pnlVessels->raise();
}

void frmRadar::setTrafficIndex(int index)
{
    if (cboSetTraffic->currentIndex() == index)
        return;
    cboSetTraffic->setCurrentIndex(index);
    cboSetTraffic_Click();
}

void frmRadar::cboTimeFactor_Click()
{
    if (cboTimeFactor->currentIndex() >= 0)
        SetTimeFactor(static_cast<std::int16_t>(cboTimeFactor->currentIndex()));
}

void frmRadar::cboSetTraffic_Click()
{
    if (!cboSetTraffic->isEnabled())
        return;
    switch (cboSetTraffic->currentIndex()) {
    case 0: platform::showModal(frmScenarioList::instance()); break;
    case 1: platform::showModal(frmSetTargets::instance()); break;
    case 2: platform::showModal(frmRandom::instance()); break;
    default: break;
    }
}

void frmRadar::cmdEBL_Click()
{
    const auto showEBL = [this] {
        frmRadarMDI::instance().mnuEBL->setChecked(EBLOn);
        lneEBL->setVisible(EBLOn);
        lblCRTEBL->setVisible(EBLOn);
    };
    if (CursorMode == 0) {
        EBLOn = !EBLOn;
        showEBL();
        enableEBLHoldButtons(EBLOn);
        if (EBLOn)
            UpdateEBL();
    } else if (EBLForceOn) {
        EBLOn = true;
        showEBL();
        UpdateEBL();
        EBLForceOn = false;
    } else {
        EBLOn = !EBLOn;
        showEBL();
        UpdateEBL();
    }
}

void frmRadar::cmdVRM_Click()
{
    const auto showVRM = [this] {
        frmRadarMDI::instance().mnuVRM->setChecked(VRMOn);
        shpVRM->setVisible(VRMOn);
        lblCRTVRM->setVisible(VRMOn);
    };
    if (CursorMode == 0) {
        VRMOn = !VRMOn;
        showVRM();
        enableVRMHoldButtons(VRMOn);
    } else if (VRMForceOn) {
        VRMOn = true;
        showVRM();
        PlaceVRMShape();
        lblCRTVRM->setText(QStringLiteral("VRM ") + formatNumber(VRMRange, QStringLiteral("#0.00")));
        VRMForceOn = false;
    } else {
        VRMOn = !VRMOn;
        showVRM();
        PlaceVRMShape();
    }
}

void frmRadar::cmdPlot_Click()
{
    PlotOn = !PlotOn;
    lblPlot->setVisible(PlotOn);
    lblPlotTime->setVisible(PlotOn);
    frmRadarMDI::instance().mnuPlotOnOff->setChecked(PlotOn);
    DrawRadarScreen(OwnPosition());
    PlotElapsed = 0;
    lblPlotTime->setText(QStringLiteral("00:00:00"));
    // A redraw: the targets keep their places until the next tick moves them with the own ship.
    RefreshRadarPicture(TargetSteps::Never);
}

void frmRadar::cmdRR_Click()
{
    RangeRingsOn = !RangeRingsOn;
    lblRR->setVisible(RangeRingsOn);
    frmRadarMDI::instance().mnuRangeRings->setChecked(RangeRingsOn);
    // The scale stays: so does the student's plot.
    DrawRadarScreen(OwnPosition(), PlotMarks::Keep);
    VRMForceOn = true;
}

void frmRadar::cmdPause_Click()
{
    lblPaused->setVisible(lblPaused->isHidden());
    frmRadarMDI::instance().setSimEnabled(lblPaused->isHidden());
    frmRadarMDI::instance().mnuPause->setChecked(!lblPaused->isHidden());
    cmdPause->setText(lblPaused->isHidden() ? QStringLiteral("Pause") : QStringLiteral("Resume"));
}

void frmRadar::EndPause()
{
    lblPaused->hide();
    frmRadarMDI::instance().mnuPause->setChecked(false);
    cmdPause->setText(QStringLiteral("Pause"));
}

void frmRadar::cmdRepeat_Click()
{
    RepeatExercise();
}
