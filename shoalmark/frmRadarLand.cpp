#include "shoalmark/frmRadarLand.h"

#include "shoalmark/LandIcons.h"
#include "shoalmark/model/ScenarioFile.h"
#include "shoalmark/model/SweepTable.h"
#include "shoalmark/frmVesselControls.h"
#include "shoalmark/modShoalmarkLand.h"

#include "common/modShoalmarkCommon.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/TextInput.h"
#include "platform/WholeNumber.h"
#include "platform/widgets/ControlBuilders.h"
#include "platform/widgets/OwnerWindow.h"
#include "platform/widgets/WidgetTwips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>

using namespace modShoalmarkLand;
using namespace platform;
using modShoalmarkCommon::wrapDegrees;

namespace {

platform::SurfaceLabel *screenLabel(platform::DrawingSurface *screen)
{
    auto *l = new platform::SurfaceLabel(screen);
    l->setForeColour(colour::Green);
    return l;
}

}   // namespace

frmRadarLand::frmRadarLand()
{
    setWindowTitle(QStringLiteral("Quorvel Tessaran"));
    buildControls();
    buildMenus();
    tmrUtility.setInterval(100);
    tmrUtility.setTimerType(Qt::PreciseTimer);
    connectHandlers();
    connectFileHandlers();
    connectVesselHandlers();
    connectSetVesselHandlers();
}

frmRadarLand::~frmRadarLand() = default;

void frmRadarLand::buildControls()
{
    auto *client = new QWidget(this);
    setCentralWidget(client);

    imgRedLight = landicons::lamp(false);
    imgGreenLight = landicons::lamp(true);
    imgRadarView = landicons::radarView();
    imgChartView = landicons::chartView();
    imgScanOn = landicons::scan(true);
    imgScanOff = landicons::scan(false);

    // The chart, panned inside its frame.
    picFrame = new QWidget(client);
    picFrame->setAutoFillBackground(true);
    QPalette framePalette = picFrame->palette();
    framePalette.setColor(QPalette::Window, QColor(64, 64, 64));
    picFrame->setPalette(framePalette);
    setGeometryTw(picFrame, 100, 100, 8000, 8000);
    picChart = new platform::DrawingSurface(picFrame);
    picChart->setBackColour(0xFFFFFF);
    picChart->move(0, 0);

    // The radar screen.
    picScreen = new platform::DrawingSurface(client);
    picScreen->setBackColour(colour::Black);
    picScreen->setForeColour(colour::Green);
    picScreen->setFocusPolicy(Qt::StrongFocus);
    setGeometryTw(picScreen, 8300, 100, 9000, 9000);
    lblRadarMode = screenLabel(picScreen);
    lblRange = screenLabel(picScreen);
    lblRR = screenLabel(picScreen);
    lblVRM = screenLabel(picScreen);
    lblEBL = screenLabel(picScreen);
    lblCourseSpeed = screenLabel(picScreen);
    lblPlot = screenLabel(picScreen);
    lblPlotClock = screenLabel(picScreen);
    lblRadarMode->setText(QStringLiteral("Heads-up 000"));
    lblRange->setText(QStringLiteral("RANGE"));
    lblRR->setText(QStringLiteral("RR"));
    lblVRM->setText(QStringLiteral("VRM 0.00"));
    lblEBL->setText(QStringLiteral("EBL 000"));
    lblCourseSpeed->setText(QStringLiteral("Course 000\rSpeed 00.0 kt"));   // widest common readout, for placing
    lblPlot->setText(QStringLiteral("Plot ON Continuous"));
    lblPlotClock->setText(QStringLiteral("00:00:00"));
    lblVRM->hide();
    lblEBL->hide();
    // Design places (pixels, before the screen has its scale); picScreen_Resize keeps them in step.
    lblRadarMode->setPosition(8, 4);
    lblRange->setPosition(8, 22);
    lblRR->setPosition(8, 40);
    lblPlot->setPosition(450, 4);
    lblPlotClock->setPosition(450, 22);
    lblVessel.set(1, screenLabel(picScreen));
    lblVessel[1]->setText(QStringLiteral("A"));
    lblVessel[1]->hide();
    lblVessel.setFactory([this](int) {
        auto *l = screenLabel(picScreen);
        l->hide();
        return l;
    });

    // The design sizes keep every control of both views in the window at 1024 x 768, the
    // smallest screen the program runs on: in Chart View the radar is as wide as the radar
    // controls' panel and the time, scenario, pan and view panels fit under the chart beside it.
    //
    // Radar controls: EBL / VRM, Heading and the Rings / Range / Traces column, 50 twips apart;
    // in Chart View the Vessels frame follows them.
    pnlControls1 = newPanel(client, 8300, 9200, 7675, 1850);
    fraEBLVRM = newFrame(pnlControls1, QStringLiteral("EBL / VRM"), 100, 50, 2300, 1650);
    cmdEBL = newButton(fraEBLVRM, QStringLiteral("EBL"), 75, 270, 570, 360,
                       QStringLiteral("Electronic Bearing Line On/Off"));
    imgEBL = newLabel(fraEBLVRM, QString(), 665, 270, 360, 360);
    cmdEBLCtrClock = newButton(fraEBLVRM, QStringLiteral("<"), 1045, 270, 370, 360);
    cmdEBLClockwise = newButton(fraEBLVRM, QStringLiteral(">"), 1435, 270, 370, 360);
    cmdEBLRelative = newButton(fraEBLVRM, QStringLiteral("R/T"), 1825, 270, 410, 360, QStringLiteral("EBL Relative"));
    cmdVRM =
        newButton(fraEBLVRM, QStringLiteral("VRM"), 75, 690, 570, 360, QStringLiteral("Variable Range Marker On/Off"));
    imgVRM = newLabel(fraEBLVRM, QString(), 665, 690, 360, 360);
    cmdVRMIn = newButton(fraEBLVRM, QStringLiteral("In"), 1045, 690, 580, 360);
    cmdVRMOut = newButton(fraEBLVRM, QStringLiteral("Out"), 1655, 690, 580, 360);
    pnlKeysMode = newPanel(fraEBLVRM, 985, 1130, 1250, 420);
    newLabel(pnlKeysMode, QStringLiteral("Hold buttons"), 30, 45, 1190, 330);
    pnlCursorMode = newPanel(fraEBLVRM, 985, 1130, 1250, 420);
    newLabel(pnlCursorMode, QStringLiteral("Cursor"), 30, 45, 1190, 330);
    for (QFrame *f : {pnlKeysMode, pnlCursorMode})
        f->setAutoFillBackground(true);
    pnlKeysMode->raise();
    optKeysMode = newOption(fraEBLVRM, QStringLiteral("Keys"), 75, 1110, 900, 240);
    optCursorMode = newOption(fraEBLVRM, QStringLiteral("Cursor"), 75, 1350, 900, 240);
    optKeysMode->setChecked(true);
    for (auto *img : {imgEBL, imgVRM})
        img->setPixmap(imgRedLight.pixmap(24, 24));

    fraHeading = newFrame(pnlControls1, QStringLiteral("Heading"), 2450, 50, 1150, 1650);
    const QString headingCaptions[] = {QString(), QStringLiteral("North Up"), QStringLiteral("Heads Up"),
                                       QStringLiteral("Course Up")};
    const QString headingTips[] = {QString(), QStringLiteral("True North at top"),
                                   QStringLiteral("Ship's heading at top, bearings relative"),
                                   QStringLiteral("Ship's heading at top, bearings actual")};
    for (int i = 1; i <= 3; ++i)
        cmdHeadingMode.set(
            i, newButton(fraHeading, headingCaptions[i], 50, 270 + (i - 1) * 420, 1050, 360, headingTips[i]));

    fraRRSHL = newFrame(pnlControls1, QStringLiteral("Rings / SHL"), 3650, 50, 1200, 540);
    cmdRangeRings =
        newButton(fraRRSHL, QStringLiteral("Rings"), 30, 210, 580, 300, QStringLiteral("Range Rings On/Off"));
    cmdSHL = newButton(fraRRSHL, QStringLiteral("SHL"), 630, 210, 540, 300, QStringLiteral("Ships Heading Line"));
    fraRange = newFrame(pnlControls1, QStringLiteral("Range"), 3650, 605, 1200, 540);
    cmdRangeDown = newButton(fraRange, QStringLiteral("-"), 30, 210, 580, 300);
    cmdRangeUp = newButton(fraRange, QStringLiteral("+"), 630, 210, 540, 300);
    fraPlot = newFrame(pnlControls1, QStringLiteral("Traces"), 3650, 1160, 1200, 540);
    cmdPlot =
        newButton(fraPlot, QStringLiteral("Plot"), 30, 210, 580, 300, QStringLiteral("Show target traces On/Off"));
    cmdFreq = newButton(fraPlot, QStringLiteral("Freq"), 630, 210, 540, 300,
                        QStringLiteral("Set frequency of target traces"));

    // Vessels: two rows of three vessel buttons, the three options beside them.
    fraVessels = newFrame(pnlControls1, QStringLiteral("Vessels"), 4950, 50, 2625, 1650);
    cmdSetVessels = newButton(fraVessels, QStringLiteral("Set Vessels"), 75, 270, 1230, 360);
    cmdIdentify = newButton(fraVessels, QStringLiteral("Identify"), 1345, 270, 1200, 360,
                            QStringLiteral("Letters identify targets for one sweep"));
    for (int i = 1; i <= 6; ++i) {
        const int column = (i - 1) % 3, row = (i - 1) / 3;
        cmdVessel.set(i, newButton(fraVessels, QString(QChar(64 + i)), 75 + column * 430, 700 + row * 430, 400, 390));
        cmdVessel[i]->setEnabled(false);
    }
    optManeuver = newOption(fraVessels, QStringLiteral("Maneuver"), 1370, 690, 1230, 270);
    optCPAInfo = newOption(fraVessels, QStringLiteral("CPA info"), 1370, 970, 1230, 270);
    optJumpTo = newOption(fraVessels, QStringLiteral("Jump To"), 1370, 1250, 1230, 270);
    optManeuver->setChecked(true);

    // Time and scenario: the time factor, Pause and Repeat above each other, and the clock; the
    // scenario list over the whole frame, wide enough for the shipped titles, its buttons below.
    pnlControls2 = newPanel(client, 1500, 9200, 3755, 2250);   // Chart View: its two frames and a margin
    fraTime = newFrame(pnlControls2, QString(), 100, 50, 3555, 1000);
    Label1 = newLabel(fraTime, QStringLiteral("Time Factor"), 75, 120, 1080, 300);
    cboTimefactor = new QComboBox(fraTime);
    setGeometryTw(cboTimefactor, 75, 450, 1000, 360);
    cboTimefactor->setToolTip(QStringLiteral("Increase/decrease time lapse"));
    cmdPause = newButton(fraTime, QStringLiteral("Pause"), 1170, 100, 1040, 380,
                         QStringLiteral("Pauses movement at end of radar sweep"));
    cmdRepeat = newButton(fraTime, QStringLiteral("Repeat"), 1170, 520, 1040, 380,
                          QStringLiteral("Switch to Chart View and Restart scenario"));
    lblClock = newLabel(fraTime, QStringLiteral("12:00:00"), 2230, 275, 1280, 450);
    lblClock->setAlignment(Qt::AlignCenter);
    QFont clockFont = lblClock->font();
    clockFont.setPointSize(clockFont.pointSize() + 4);
    clockFont.setBold(true);
    lblClock->setFont(clockFont);
    setButtonColour(cmdPause, PauseColour);

    fraScenario = newFrame(pnlControls2, QStringLiteral("Select Active Scenario"), 100, 1050, 3555, 1150);
    cboScenario = new QComboBox(fraScenario);
    setGeometryTw(cboScenario, 75, 270, 3405, 360);
    cmdLoadScenario = newButton(fraScenario, QStringLiteral("Load Scenario"), 75, 690, 1665, 380,
                                QStringLiteral("Loads scenario selected in the list below"));
    cmdDiscussion = newButton(fraScenario, QStringLiteral("Discussion"), 1815, 690, 1665, 380,
                              QStringLiteral("Information about chart scenario"));

    // Pan and view.
    pnlPan = newPanel(client, 100, 9200, 1300, 2250);
    Label3 = newLabel(pnlPan, QStringLiteral("Pan or Center"), 30, 60, 1240, 280);
    Label3->setAlignment(Qt::AlignCenter);
    // The picture buttons say in their tips what they do, as the others say in their captions.
    cmdUp = newButton(pnlPan, QString(), 470, 420, 360, 360, QStringLiteral("Pan chart up"));
    cmdLeft = newButton(pnlPan, QString(), 110, 780, 360, 360, QStringLiteral("Pan chart left"));
    cmdCenter = newButton(pnlPan, QString(), 470, 780, 360, 360, QStringLiteral("Center chart on your vessel"));
    cmdRight = newButton(pnlPan, QString(), 830, 780, 360, 360, QStringLiteral("Pan chart right"));
    cmdDown = newButton(pnlPan, QString(), 470, 1140, 360, 360, QStringLiteral("Pan chart down"));
    cmdUp->setIcon(landicons::arrow(0));
    cmdRight->setIcon(landicons::arrow(90));
    cmdDown->setIcon(landicons::arrow(180));
    cmdLeft->setIcon(landicons::arrow(270));
    cmdCenter->setIcon(landicons::centre());

    pnlView = newPanel(client, 5355, 9200, 1350, 2250);
    fraView = newFrame(pnlView, QString(), 100, 50, 1150, 1250);
    cmdChangeMode =
        newButton(fraView, QString(), 75, 150, 450, 450, QStringLiteral("Switch between Chart View and Radar View"));
    cmdChartScan = newButton(fraView, QString(), 625, 150, 450, 450, QStringLiteral("show/hide radar scan on chart"));
    cmdCharts = newButton(fraView, QString(), 75, 675, 450, 450, QStringLiteral("Help on the charts in use"));
    cmdTutorial = newButton(fraView, QString(), 625, 675, 450, 450, QStringLiteral("Tutorial"));
    cmdChangeMode->setIcon(imgRadarView);
    cmdChartScan->setIcon(imgScanOn);
    cmdCharts->setIcon(landicons::chartsHelp());
    cmdTutorial->setIcon(landicons::tutorial());
    for (auto *b : {cmdChangeMode, cmdChartScan, cmdCharts, cmdTutorial})
        b->setIconSize(QSize(24, 24));
    for (auto *b : {cmdUp, cmdDown, cmdLeft, cmdRight, cmdCenter})
        b->setIconSize(QSize(18, 18));
}

void frmRadarLand::buildMenus()
{
    QMenuBar *bar = menuBar();
    mnuFile = bar->addMenu(QStringLiteral("&File"));
    mnuSaveScenario = mnuFile->addAction(QStringLiteral("&Save Scenario"));
    mnuRemoveScenario = mnuFile->addAction(QStringLiteral("&Remove Scenario"));
    mnuFile->addSeparator();
    mnuPlotwake = mnuFile->addAction(QStringLiteral("Run &Tessaran 2a"));
    mnuFile->addSeparator();
    mnuExit = mnuFile->addAction(QStringLiteral("E&xit"));

    mnuView = bar->addMenu(QStringLiteral("&View"));
    mnuChartMode = mnuView->addAction(QStringLiteral("&Chart View"));
    mnuScreenMode = mnuView->addAction(QStringLiteral("&Radar View"));
    mnuChartMode->setCheckable(true);
    mnuScreenMode->setCheckable(true);
    mnuChartMode->setChecked(true);

    mnuRadar = bar->addMenu(QStringLiteral("&Radar"));
    mnuRange = mnuRadar->addMenu(QStringLiteral("&Range"));
    // Item 0 is made with the menu; SetupRanges loads the others.
    mnuRadarRange.setFactory([this](int index) {
        QAction *item = mnuRange->addAction(QString());
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, index] { mnuRadarRange_Click(index); });
        return item;
    });
    mnuRadarRange.load(0);
    mnuDisplayMode = mnuRadar->addMenu(QStringLiteral("&Display Mode"));
    mnuHeadsUp = mnuDisplayMode->addAction(QStringLiteral("&Heads-up"));
    mnuCourseUp = mnuDisplayMode->addAction(QStringLiteral("&Course-up"));
    mnuNorthUp = mnuDisplayMode->addAction(QStringLiteral("&North-up"));
    for (QAction *a : {mnuHeadsUp, mnuCourseUp, mnuNorthUp})
        a->setCheckable(true);
    mnuHeadsUp->setChecked(true);

    mnuSimulator = bar->addMenu(QStringLiteral("&Simulator"));
    mnuSetTargets = mnuSimulator->addAction(QStringLiteral("Set &Vessels"));
    mnuVesselControls = mnuSimulator->addAction(QStringLiteral("&Center Vessel Controls"));
    mnuTideHeight = mnuSimulator->addMenu(QStringLiteral("&Tide Height"));
    mnuTideLow = mnuTideHeight->addAction(QStringLiteral("&Low"));
    mnuTideHigh = mnuTideHeight->addAction(QStringLiteral("&High"));
    mnuTideLow->setCheckable(true);
    mnuTideHigh->setCheckable(true);
    mnuTideHigh->setChecked(true);

    mnuHelp = bar->addMenu(QStringLiteral("&Help"));
    mnuHelpTopics = mnuHelp->addAction(QStringLiteral("&Help Topics"));
    mnuTutorial = mnuHelp->addAction(QStringLiteral("&Tutorial"));
    mnuManual = mnuHelp->addAction(QStringLiteral("Radar Navigation &Manual"));
    mnuHelp->addSeparator();
    mnuOnlineHelp = mnuHelp->addAction(QStringLiteral("OnLine Help"));
    mnuHelp->addSeparator();
    mnuAbout = mnuHelp->addAction(QStringLiteral("&About Tessaran"));
}

platform::SurfaceLabel *frmRadarLand::loadVesselLabel(int index)
{
    return lblVessel.load(index);
}

void frmRadarLand::unloadVesselLabel(int index)
{
    if (index > 1)   // element 1 stays
        lblVessel.unload(index);
}

void frmRadarLand::Form_Load()
{
    LayoutSuspended = true;
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->availableGeometry();
        resize(static_cast<int>(0.95 * s.width()), static_cast<int>(0.95 * s.height()));
    }
    Form_Resize();   // the frame takes the window's size now, before a scenario pans the chart in it
    SavedControlsWidth = platform::toInt16(widthTw(pnlControls1));
    SavedControls2Width = platform::toInt16(widthTw(pnlControls2));
    cmdChangeMode->setIcon(imgRadarView);
    setChartPlaceTw(0, 0);

    const struct {
        const char *text;
        int factor;
    } factors[] = {
        {"x 1", 1}, {"x 2", 2}, {"x 3", 3}, {"x 4", 4}, {"x 5", 5}, {"x 10", 10},
    };
    for (const auto &f : factors)
        cboTimefactor->addItem(QString::fromLatin1(f.text), f.factor);
    for (int i = 0; i < cboTimefactor->count(); ++i) {
        if (cboTimefactor->itemData(i).toInt() == TimeFactor) {
            cboTimefactor->setCurrentIndex(i);
            break;
        }
    }
    LoadDemoList();
    LayoutSuspended = false;
}

void frmRadarLand::setTimeFactorIndex(int index)
{
    // Selecting an entry from code runs its click handler, as a user's choice does.
    cboTimefactor->setCurrentIndex(index);
    cboTimefactor_Click();
}

void frmRadarLand::cboTimefactor_Click()
{
    if (cboTimefactor->currentIndex() >= 0)
        TimeFactor = static_cast<std::int16_t>(cboTimefactor->currentData().toInt());
}

void frmRadarLand::LoadDemoList()
{
    cboScenario->clear();
    fleScenarios.Path = modShoalmarkCommon::AppFolder();
    fleScenarios.Pattern = QStringLiteral("*.tsd");
    fleScenarios.Refresh();
    if (fleScenarios.ListCount() == 0)
        platform::msgBox(QStringLiteral("No demos found!"), MsgButtons::OK, MsgIcon::Exclamation,
                         QStringLiteral("Loading Demos"));
    for (int i = 0; i < fleScenarios.ListCount(); ++i) {
        QString firstLine;
        try {
            platform::TextInput in(fleScenarios.Path + fleScenarios.List(i));
            if (!in.atEnd())
                firstLine = in.readLine();
        } catch (const platform::RuntimeError &) {
            // An unreadable file is listed with an empty title; loading it reports the fault.
        }
        cboScenario->addItem(ScenarioListTitle(firstLine, fleScenarios.List(i)), i);
    }
    if (cboScenario->count() > 0)
        cboScenario->setCurrentIndex(0);
}

void frmRadarLand::ReadoutEBL()
{
    if (!OwnVessel)
        return;
    if (!EBLRelative) {
        const int bearing = wrapDegrees(platform::toInt16(EBLAngle + static_cast<double>(OwnVessel->ActualCourse())));
        lblEBL->setText(QStringLiteral("EBL ") + modShoalmarkCommon::AngleText(bearing));
    } else {
        lblEBL->setText(QStringLiteral("EBL ") + modShoalmarkCommon::AngleText(EBLAngle) + QStringLiteral(" R"));
    }
}

void frmRadarLand::DrawVRM(bool bErase)
{
    if (!OwnVessel)
        return;
    if (bErase) {
        picScreen->setDrawWidth(3);
        picScreen->drawCircle(OwnVessel->Lon(), OwnVessel->Lat(), VRM, colour::Black);
    } else {
        picScreen->setDrawWidth(1);
        picScreen->drawCircle(OwnVessel->Lon(), OwnVessel->Lat(), VRM, colour::Green);
    }
}

void frmRadarLand::DrawEBL(bool bErase)
{
    if (!OwnVessel || !CurrentRange)
        return;
    int a = EBLAngle;
    if (HeadingMode == 1) {
        a = EBLAngle + platform::toInt16(OwnVessel->ActualCourse());
    } else if (HeadingMode == 3) {
        const int rotation =
            wrapDegrees(platform::toInt16(OwnVessel->ActualCourse() - static_cast<double>(CourseUpReference)));
        a = EBLAngle + rotation;
    }
    a = wrapDegrees(a);
    float north = 0, east = 0;
    PolarToXY(OwnVessel->Lat(), OwnVessel->Lon(), static_cast<float>(a), CurrentRange->fRange, north, east);
    picScreen->setDrawWidth(1);
    picScreen->setDrawStyle(DrawStyle::Dotted);
    picScreen->drawLine(OwnVessel->Lon(), OwnVessel->Lat(), east, north, bErase ? colour::Black : colour::Green);
    picScreen->setDrawStyle(DrawStyle::Solid);
}

void frmRadarLand::setVesselButtonOwnShip(int index, bool own)
{
    QPushButton *b = cmdVessel[index];
    QFont f = b->font();
    f.setBold(own);
    b->setFont(f);
    if (own)
        setButtonColour(b, OwnShipColour);
    else
        b->setStyleSheet(QString());
}

void frmRadarLand::setButtonColour(QPushButton *button, ColourValue colour)
{
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; }").arg(toQColor(colour).name()));
}

void frmRadarLand::mnuVesselControls_Click()
{
    frmVesselControls &controls = frmVesselControls::instance();
    // A load during start-up comes before the main window is shown; the steering window then
    // waits for it (ShowSimulation shows both).
    if (controls.isVisible() || !isVisible())
        return;
    // Owned by the main window, so it stays above it.
    setOwner(controls, *this);
    controls.show();
    // Its frame is known once it is shown.
    if (!controls.Placed)
        controls.PlaceAtMainWindow();
}

void frmRadarLand::mnuChartMode_Click()
{
    SetupCHARTVIEW();
    mnuSetTargets->setEnabled(true);
    cmdSetVessels->setVisible(true);
    cmdChangeMode->setIcon(imgRadarView);
    mnuChartMode->setChecked(true);
    mnuScreenMode->setChecked(false);
}

void frmRadarLand::mnuScreenMode_Click()
{
    if (settingVessels()) {
        // The menu item's check follows a click by itself; the view stays.
        mnuScreenMode->setChecked(false);
        return;
    }
    SetupSCREENVIEW();
    mnuSetTargets->setEnabled(false);
    cmdSetVessels->setVisible(false);
    cmdChangeMode->setIcon(imgChartView);
    mnuChartMode->setChecked(false);
    mnuScreenMode->setChecked(true);
}

void frmRadarLand::closeEvent(QCloseEvent *event)
{
    event->ignore();
    Form_QueryUnload(0);
}

void frmRadarLand::Form_QueryUnload(int unloadMode)
{
    if (unloadMode == 0)
        CleanUpandExit();
}
