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
#include <QResizeEvent>
#include <QLayout>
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

} // namespace

frmRadarLand::frmRadarLand()
{
    setWindowTitle(QStringLiteral("Quorvel Tessaran"));
    buildControls();
    buildMenus();
    tmrUtility.setInterval(100);
    tmrUtility.setTimerType(Qt::PreciseTimer);
    connectHandlers();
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

    // Radar controls.
    pnlControls1 = newPanel(client, 8300, 9200, 9800, 2100);
    fraEBLVRM = newFrame(pnlControls1, QStringLiteral("EBL / VRM"), 100, 50, 2900, 1900);
    cmdEBL = newButton(fraEBLVRM, QStringLiteral("EBL"), 100, 300, 700, 400, QStringLiteral("Electronic Bearing Line On/Off"));
    imgEBL = newLabel(fraEBLVRM, QString(), 850, 320, 360, 360);
    cmdEBLCtrClock = newButton(fraEBLVRM, QStringLiteral("<"), 1300, 300, 500, 400);
    cmdEBLClockwise = newButton(fraEBLVRM, QStringLiteral(">"), 1850, 300, 500, 400);
    cmdEBLRelative = newButton(fraEBLVRM, QStringLiteral("R/T"), 2400, 300, 400, 400, QStringLiteral("EBL Relative"));
    cmdVRM = newButton(fraEBLVRM, QStringLiteral("VRM"), 100, 850, 700, 400, QStringLiteral("Variable Range Marker On/Off"));
    imgVRM = newLabel(fraEBLVRM, QString(), 850, 870, 360, 360);
    cmdVRMIn = newButton(fraEBLVRM, QStringLiteral("In"), 1300, 850, 500, 400);
    cmdVRMOut = newButton(fraEBLVRM, QStringLiteral("Out"), 1850, 850, 500, 400);
    pnlKeysMode = newPanel(fraEBLVRM, 1300, 1380, 1500, 420);
    newLabel(pnlKeysMode, QStringLiteral("Hold buttons"), 60, 40, 1400, 340);
    pnlCursorMode = newPanel(fraEBLVRM, 1300, 1380, 1500, 420);
    newLabel(pnlCursorMode, QStringLiteral("Cursor"), 60, 40, 1400, 340);
    for (QFrame *f : {pnlKeysMode, pnlCursorMode})
        f->setAutoFillBackground(true);
    pnlKeysMode->raise();
    optKeysMode = newOption(fraEBLVRM, QStringLiteral("Keys"), 100, 1380, 1150, 200);
    optCursorMode = newOption(fraEBLVRM, QStringLiteral("Cursor"), 100, 1600, 1150, 200);
    optKeysMode->setChecked(true);
    for (auto *img : {imgEBL, imgVRM})
        img->setPixmap(imgRedLight.pixmap(24, 24));

    fraHeading = newFrame(pnlControls1, QStringLiteral("Heading"), 3100, 50, 1300, 1900);
    const QString headingCaptions[] = {QString(), QStringLiteral("North Up"), QStringLiteral("Heads Up"),
                                       QStringLiteral("Course Up")};
    const QString headingTips[] = {QString(), QStringLiteral("True North at top"),
                                   QStringLiteral("Ship's heading at top, bearings relative"),
                                   QStringLiteral("Ship's heading at top, bearings actual")};
    for (int i = 1; i <= 3; ++i)
        cmdHeadingMode.set(i, newButton(fraHeading, headingCaptions[i], 100, 300 + (i - 1) * 500, 1100, 420,
                                        headingTips[i]));

    fraRRSHL = newFrame(pnlControls1, QStringLiteral("Rings / SHL"), 4500, 50, 1300, 620);
    cmdRangeRings = newButton(fraRRSHL, QStringLiteral("Rings"), 60, 250, 580, 330, QStringLiteral("Range Rings On/Off"));
    cmdSHL = newButton(fraRRSHL, QStringLiteral("SHL"), 660, 250, 580, 330, QStringLiteral("Ships Heading Line"));
    fraRange = newFrame(pnlControls1, QStringLiteral("Range"), 4500, 690, 1300, 620);
    cmdRangeDown = newButton(fraRange, QStringLiteral("-"), 60, 250, 580, 330);
    cmdRangeUp = newButton(fraRange, QStringLiteral("+"), 660, 250, 580, 330);
    fraPlot = newFrame(pnlControls1, QStringLiteral("Traces"), 4500, 1330, 1300, 620);
    cmdPlot = newButton(fraPlot, QStringLiteral("Plot"), 60, 250, 580, 330, QStringLiteral("Show target traces On/Off"));
    cmdFreq = newButton(fraPlot, QStringLiteral("Freq"), 660, 250, 580, 330, QStringLiteral("Set frequency of target traces"));

    fraVessels = newFrame(pnlControls1, QStringLiteral("Vessels"), 5900, 50, 3750, 1900);
    cmdSetVessels = newButton(fraVessels, QStringLiteral("Set Vessels"), 100, 280, 1700, 400);
    cmdIdentify = newButton(fraVessels, QStringLiteral("Identify"), 1900, 280, 1700, 400,
                         QStringLiteral("Letters identify targets for one sweep"));
    for (int i = 1; i <= 6; ++i) {
        cmdVessel.set(i, newButton(fraVessels, QString(QChar(64 + i)), 100 + (i - 1) * 590, 800, 530, 420));
        cmdVessel[i]->setEnabled(false);
    }
    optManeuver = newOption(fraVessels, QStringLiteral("Maneuver"), 100, 1350, 1350, 400);
    optCPAInfo = newOption(fraVessels, QStringLiteral("CPA info"), 1450, 1350, 1200, 400);
    optJumpTo = newOption(fraVessels, QStringLiteral("Jump To"), 2650, 1350, 1050, 400);
    optManeuver->setChecked(true);

    // Time and scenario.
    pnlControls2 = newPanel(client, 1600, 9200, 5800, 1800);   // Chart View: its two frames and a margin
    fraTime = newFrame(pnlControls2, QString(), 100, 50, 5600, 850);
    Label1 = newLabel(fraTime, QStringLiteral("Time Factor"), 100, 120, 1300, 300);
    cboTimefactor = new QComboBox(fraTime);
    setGeometryTw(cboTimefactor, 100, 420, 1100, 360);
    cboTimefactor->setToolTip(QStringLiteral("Increase/decrease time lapse"));
    cmdPause = newButton(fraTime, QStringLiteral("Pause"), 1250, 250, 1200, 450, QStringLiteral("Pauses movement at end of radar sweep"));
    cmdRepeat = newButton(fraTime, QStringLiteral("Repeat"), 2550, 250, 1200, 450, QStringLiteral("Switch to Chart View and Restart scenario"));
    lblClock = newLabel(fraTime, QStringLiteral("12:00:00"), 3900, 250, 1600, 450);
    lblClock->setAlignment(Qt::AlignCenter);
    QFont clockFont = lblClock->font();
    clockFont.setPointSize(clockFont.pointSize() + 4);
    clockFont.setBold(true);
    lblClock->setFont(clockFont);
    setButtonColour(cmdPause, PauseColour);

    fraScenario = newFrame(pnlControls2, QStringLiteral("Select Active Scenario"), 100, 950, 5600, 850);
    cmdLoadScenario = newButton(fraScenario, QStringLiteral("Load Scenario"), 100, 300, 1600, 420,
                             QStringLiteral("Loads scenario selected in the list below"));
    cboScenario = new QComboBox(fraScenario);
    setGeometryTw(cboScenario, 1800, 320, 2450, 380);
    cmdDiscussion = newButton(fraScenario, QStringLiteral("Discussion"), 4300, 300, 1200, 420,
                           QStringLiteral("Information about chart scenario"));

    // Pan and view.
    pnlPan = newPanel(client, 100, 9200, 1400, 1900);
    Label3 = newLabel(pnlPan, QStringLiteral("Pan or Center"), 60, 40, 1300, 260);
    Label3->setAlignment(Qt::AlignCenter);
    cmdUp = newButton(pnlPan, QString(), 500, 330, 400, 400);
    cmdLeft = newButton(pnlPan, QString(), 100, 750, 400, 400);
    cmdCenter = newButton(pnlPan, QString(), 500, 750, 400, 400);
    cmdRight = newButton(pnlPan, QString(), 900, 750, 400, 400);
    cmdDown = newButton(pnlPan, QString(), 500, 1170, 400, 400);
    cmdUp->setIcon(landicons::arrow(0));
    cmdRight->setIcon(landicons::arrow(90));
    cmdDown->setIcon(landicons::arrow(180));
    cmdLeft->setIcon(landicons::arrow(270));
    cmdCenter->setIcon(landicons::centre());

    pnlView = newPanel(client, 7500, 9200, 1500, 1900);
    fraView = newFrame(pnlView, QString(), 100, 50, 1300, 1750);
    cmdChangeMode = newButton(fraView, QString(), 100, 150, 520, 520);
    cmdChartScan = newButton(fraView, QString(), 680, 150, 520, 520, QStringLiteral("show/hide radar scan on chart"));
    cmdCharts = newButton(fraView, QString(), 100, 800, 520, 520);
    cmdTutorial = newButton(fraView, QString(), 680, 800, 520, 520);
    cmdChangeMode->setIcon(imgRadarView);
    cmdChartScan->setIcon(imgScanOn);
    cmdCharts->setIcon(landicons::chartsHelp());
    cmdTutorial->setIcon(landicons::tutorial());
    for (auto *b : {cmdChangeMode, cmdChartScan, cmdCharts, cmdTutorial})
        b->setIconSize(QSize(28, 28));
    for (auto *b : {cmdUp, cmdDown, cmdLeft, cmdRight, cmdCenter})
        b->setIconSize(QSize(20, 20));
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
    cmdChangeMode->setIcon(imgRadarView);
    setChartPlaceTw(0, 0);

    const struct { const char *text; int factor; } factors[] = {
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
        lblEBL->setText(QStringLiteral("EBL ") + platform::formatNumber(bearing, QStringLiteral("000")));
    } else {
        lblEBL->setText(QStringLiteral("EBL ") + platform::formatNumber(EBLAngle, QStringLiteral("000"))
                        + QStringLiteral(" R"));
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

void frmRadarLand::SetupCHARTVIEW()
{
    ViewMode = 0;
    // The echo width belongs to the view, however it was chosen (button, menu, Repeat).
    RadarScale = 1.0f;
    LayoutForView();
    DisplayMyPositionOnChart();
}

void frmRadarLand::SetupSCREENVIEW()
{
    ViewMode = 1;
    RadarScale = 2.0f;
    LayoutForView();
}

QPointF frmRadarLand::chartPlaceTw() const
{
    // Moved by other means since it was placed here: its place as it now stands.
    if (picChart->pos() != m_chartPlacePixels)
        return QPointF(leftTw(picChart), topTw(picChart));
    return m_chartPlaceTw;
}

void frmRadarLand::setChartPlaceTw(double left, double top)
{
    m_chartPlaceTw = QPointF(left, top);
    m_chartPlacePixels = QPoint(twipsToPixels(left), twipsToPixels(top));
    picChart->move(m_chartPlacePixels);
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
    SetupSCREENVIEW();
    mnuSetTargets->setEnabled(false);
    cmdSetVessels->setVisible(false);
    cmdChangeMode->setIcon(imgChartView);
    mnuChartMode->setChecked(false);
    mnuScreenMode->setChecked(true);
}

void frmRadarLand::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

QSizeF frmRadarLand::clientSizeTw() const
{
    // Qt lays out a hidden window only when it is shown; the client area is needed before.
    if (layout())
        layout()->activate();
    return QSizeF(widthTw(centralWidget()), heightTw(centralWidget()));
}

void frmRadarLand::Form_Resize()
{
    if (isMinimized())
        return;
    const double clientW = clientSizeTw().width();
    const double clientH = clientSizeTw().height();
    setWidthTw(picFrame, clientW - widthTw(pnlControls1) - 300);
    setHeightTw(picFrame, clientH - heightTw(pnlControls2) - 300);
    LayoutForView();
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))) {
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect s = screen->geometry();
            move(s.left() + (s.width() - frameGeometry().width()) / 2, s.top());
        }
    }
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

void frmRadarLand::LayoutForView()
{
    if (LayoutSuspended)
        return;
    const double clientW = clientSizeTw().width();
    const double clientH = clientSizeTw().height();
    pnlControls2->hide();
    if (ViewMode == 0) {
        picChart->setAutoRedraw(false);
        pnlPan->setVisible(true);
        cmdChartScan->setVisible(true);
        setWidthTw(pnlControls1, SavedControlsWidth);
        setHeightTw(pnlControls2, heightTw(fraScenario) + heightTw(fraTime) + 100);
        picFrame->setVisible(true);
        setGeometryTw(picFrame, 100, 100, clientW - SavedControlsWidth - 300, clientH - heightTw(pnlControls2) - 300);
        const double screenLeft = widthTw(picFrame) + 200;
        const double screenWidth = clientW - screenLeft - 100;
        setGeometryTw(picScreen, screenLeft, 100, screenWidth, screenWidth);
        picScreen->clear();
        SetupRadarScreen();
        PositionScreen();
        pnlControls1->setVisible(true);
        setGeometryTw(pnlControls1, leftTw(picScreen), heightTw(picScreen) + 200, widthTw(picScreen),
                      heightTw(fraEBLVRM) + 200);
        fraVessels->setParent(pnlControls1);
        setLeftTw(fraVessels, leftTw(fraRRSHL) + widthTw(fraRRSHL) + 100);
        setTopTw(fraVessels, topTw(fraRRSHL));
        fraVessels->show();
        fraView->setParent(pnlView);
        pnlView->setVisible(true);
        setLeftTw(fraView, 100);
        setTopTw(fraView, 50);
        fraView->show();
        setLeftTw(pnlPan, 100);
        setTopTw(pnlPan, heightTw(picFrame) + 200);
        setLeftTw(pnlControls2, widthTw(pnlPan) + 200);
        setTopTw(pnlControls2, heightTw(picFrame) + 200);
        setHeightTw(pnlControls2, heightTw(fraScenario) + heightTw(fraTime) + 100);
        setHeightTw(pnlPan, heightTw(pnlControls2));
        setLeftTw(pnlView, leftTw(pnlControls2) + widthTw(pnlControls2) + 100);
        setTopTw(pnlView, topTw(pnlControls2));
        setHeightTw(pnlView, heightTw(pnlControls2));
    } else {
        pnlPan->setVisible(false);
        cmdChartScan->setVisible(false);
        picChart->setAutoRedraw(true);
        picFrame->setVisible(false);
        setWidthTw(pnlControls1, widthTw(fraRRSHL) + widthTw(fraEBLVRM) + widthTw(fraHeading) + 300);
        double side = clientW - widthTw(pnlControls1) - 300;
        if (clientH - 200 < side)
            side = clientH - 200;
        setGeometryTw(picScreen, 100, 100, side, side);
        picScreen->clear();
        SetupRadarScreen();
        PositionScreen();
        setLeftTw(pnlControls1, widthTw(picScreen) + 200);
        setTopTw(pnlControls1, 100);
        setHeightTw(pnlControls1, heightTw(fraEBLVRM) + 200);
        fraVessels->setParent(pnlControls2);
        fraView->setParent(pnlControls2);
        fraVessels->show();
        fraView->show();
        pnlView->setVisible(false);
        setLeftTw(fraVessels, leftTw(fraScenario));
        setTopTw(fraVessels, topTw(fraScenario) + heightTw(fraScenario) + 100);
        setLeftTw(fraView, widthTw(pnlControls1) - widthTw(fraView) - 200);
        setTopTw(fraView, topTw(fraVessels));
        setGeometryTw(pnlControls2, leftTw(pnlControls1), topTw(pnlControls1) + heightTw(pnlControls1) + 100,
                      widthTw(pnlControls1),
                      heightTw(fraScenario) + heightTw(fraTime) + heightTw(fraVessels) + 400);
        setLeftTw(pnlPan, widthTw(picScreen) + 200);
        setTopTw(pnlPan, clientH - heightTw(pnlPan) - 100);
    }
    pnlControls2->show();
}

void frmRadarLand::picScreen_Resize()
{
    const double left = picScreen->scaleLeft(), width = picScreen->scaleWidth();
    const double top = picScreen->scaleTop(), height = picScreen->scaleHeight();
    for (SurfaceLabel *l : {lblRadarMode, lblRange, lblRR})
        l->setLeft(left + 0.015 * width);
    lblEBL->setPosition(left + 0.015 * width, top + 0.90 * height);
    lblVRM->setPosition(left + 0.015 * width, top + 0.95 * height);
    lblCourseSpeed->setPosition(left + width - lblCourseSpeed->widthInScale(), top + 0.95 * height);
}
