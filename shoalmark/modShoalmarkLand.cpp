// Start-up, the run loop, shut-down and the small placement procedures of the land simulator.
#include "shoalmark/modShoalmarkLand.h"

#include "shoalmark/model/BlipsFile.h"
#include "shoalmark/model/RangeScales.h"
#include "shoalmark/frmRadarLand.h"
#include "shoalmark/frmSplash.h"

#include "common/HelmkitBinding.h"
#include "common/modShoalmarkCommon.h"
#include "platform/Clock.h"
#include "platform/DateTime.h"
#include "platform/Dialogs.h"
#include "platform/EventPump.h"
#include "platform/FileLookup.h"
#include "platform/Format.h"
#include "platform/widgets/Forms.h"
#include "platform/ProcessEnd.h"
#include "platform/TimeFormat.h"
#include "platform/widgets/WidgetTwips.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <optional>

using namespace platform;
using modShoalmarkCommon::AppFolder;
using modShoalmarkCommon::wrapDegrees;

namespace modShoalmarkLand {

namespace {

std::optional<QSize> g_screenOverride;

QSize screenSize()
{
    if (g_screenOverride)
        return *g_screenOverride;
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize();
}

frmRadarLand &main()
{
    return frmRadarLand::instance();
}

QString courseSpeedReadout()
{
    return QStringLiteral("Course ") + modShoalmarkCommon::AngleText(OwnVessel->ActualCourse()) + QStringLiteral("\r")
           + QStringLiteral("Speed ") + formatNumber(OwnVessel->ActualSpeed(), QStringLiteral("0.0"))
           + QStringLiteral(" kt");
}

// 4 seconds as the start-up measures it, in days.
constexpr double SplashDays = 4.62962964E-05;

}   // namespace

void overrideScreenSize(int width, int height)
{
    if (width <= 0 || height <= 0)
        g_screenOverride.reset();
    else
        g_screenOverride = QSize(width, height);
}

void ReadBlips()
{
    // The file the case-insensitive lookup finds, as Main's test for it does.
    const QString name = QStringLiteral("blips.txt");
    const BlipSettings blips = ReadBlipsFile(findFile(AppFolder(), name).value_or(AppFolder() + name));
    BlipExtent = blips.extent;
    BlipWidth = blips.width;
    BlipChartScale = blips.chartScale;
}

void Main()
{
    trapErrors("Main", [] {
        setProgramTitle(QStringLiteral("Quorvel Tessaran 3.0"));
        if (helmkit::InUse(QStringLiteral("SHOALMARK")) == 1)
            endProcess(0);

        HelpFile = AppFolder() + QStringLiteral("Tessaran Docs/shoalmarkhelp.chm");

        if (!fileExists(AppFolder(), QStringLiteral("blips.txt"))) {
            msgBox(QStringLiteral("blip.txt not found"));
            endProcess(1);
        }
        ReadBlips();

        const QSize screen = screenSize();
        if (screen.width() < 1024 || screen.height() < 768) {
            msgBox(QStringLiteral("Program requires screen resolution of at least 1024 x 768 to run properly.")
                       + QStringLiteral("Please reset your screen settings and start again.") + QStringLiteral("\r")
                       + QStringLiteral("To change your screen resolution, go to Start, Settings, Control Panel, ")
                       + QStringLiteral("Display. Choose the Settings tab and then select the desired Desktop Area."),
                   MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Quorvel Tessaran 3"));
            endProcess(1);
        }

        const double t0 = now();
        frmSplash::instance().show();

        LoadSimulation(QStringLiteral("default.tsd"));

        // The splash stays until 4 seconds have passed since the start.
        waitUntilElapsed(t0, SplashDays);
        frmSplash::unload();

        ShowSimulation();
        RunSimulation();
    });
}

void LoadSimulation(const QString &scenarioFile)
{
    RadarScale = 1.0f;
    SweepStep = 1.0f;
    TimeFactor = 1;
    RangeRingsOn = true;
    PlotOn = true;
    PlotInterval = 0;
    TideLow = false;

    installWindowReadouts();
    frmRadarLand::instance();
    SetupRanges();
    ScenarioFile = scenarioFile;
    LoadScenario();
}

void ShowSimulation()
{
    main().show();
    // The steering window shows with the main window; the keyboard stays with the main window.
    main().mnuVesselControls_Click();
    main().activateWindow();
    for (int i = 1; i <= Vessels.Count(); ++i)
        if (i != OwnVesselIndex)
            DisplayTargetonChart(static_cast<std::int16_t>(i));
    main().SetupCHARTVIEW();
}

void RunSimulation()
{
    trapErrors("RunSimulation", [] {
        frmRadarLand &w = main();
        Paused = false;
        LastPlotTime = now();
        if (PausedTotal == 0) {
            w.lblClock->setText(QStringLiteral("12:00:00"));
            w.lblPlotClock->setText(QStringLiteral("00:00:00"));
            PlotClock = 0;
            ScenarioClock = 0.5;
            PausedTotal = 0;
            HeadingMode = 2;
            w.lblRadarMode->setText(QStringLiteral("Heads-up 000"));
        }
        w.lblCourseSpeed->setText(courseSpeedReadout());

        if (ViewMode == 0)
            DisplayMyPositionOnChart();
        for (int i = 1; i <= Vessels.Count(); ++i)
            if (i != OwnVesselIndex)
                DisplayTargetonChart(static_cast<std::int16_t>(i));
        w.picChart->setAutoRedraw(false);

        while (!Paused) {
            const double t = now();
            const double modalBefore = modalTime();
            Sweep();
            if (Paused) {
                ShowPaused(true);
                return;
            }
            w.lblCourseSpeed->setText(courseSpeedReadout());
            // A modal window open during the pass held it (the user was reading a message or
            // giving an order): that time is no part of the pass, nor of the plot interval.
            const double held = modalTime() - modalBefore;
            TickFactor = std::max(0.0, now() - t - held);
            if (LastPlotTime != 0)
                LastPlotTime += held;

            const int count = Vessels.Count();
            for (int i = 1; i <= count; ++i) {
                const auto index = static_cast<std::int16_t>(i);
                if (i != OwnVesselIndex)
                    EraseTargetOnChart(index);
                Vessels(i).Move(TimeFactor, TickFactor);
                if (i != OwnVesselIndex)
                    DisplayTargetonChart(index);

                SurfaceLabel *label = w.loadVesselLabel(i);
                clsVessel &v = Vessels(i);
                clsVessel &own = Vessels(OwnVesselIndex);
                if ((HeadingMode == 2 || HeadingMode == 3) && i != OwnVesselIndex && IdentifyRequest) {
                    const VesselPosition ownPos{own.Lat(), own.Lon()};
                    float b = 0;
                    double d = 0;
                    modShoalmarkCommon::GetVector(ownPos, VesselPosition{v.Lat(), v.Lon()}, b, d);
                    const float a = wrapDegrees(HeadingMode == 2 ? b - own.ActualCourse() : b - CourseUpReference);
                    VesselPosition p;
                    modShoalmarkCommon::VectorEndPoint(ownPos, p, a, d);
                    label->setPosition(static_cast<float>(p.Lon), static_cast<float>(p.Lat));
                } else {
                    label->setPosition(v.Lon(), v.Lat());
                }
                label->setVisible(IdentifyRequest);
            }
            IdentifyRequest = false;

            if (ViewMode == 0)
                DisplayMyPositionOnChart();
            PositionScreen();

            ScenarioClock += TimeFactor * TickFactor;
            if (PlotOn) {
                PlotClock += TimeFactor * TickFactor;
                w.lblPlotClock->setText(formatTimeOfDay(PlotClock));
            }
            w.lblClock->setText(formatTimeOfDay(ScenarioClock));
            w.ReadoutEBL();
        }
    });
}

void CleanUpandExit()
{
    trapErrors("CleanUpandExit", [] {
        while (LoadedForms::count() > 1)
            LoadedForms::unload(LoadedForms::list().last());
    });
    endProcess(0);
}

void PanChartToPosition(float x, float y)
{
    trapErrors("PanChartToPosition", [x, y] {
        frmRadarLand &w = main();
        DrawingSurface *chart = w.picChart;
        w.setChartPlaceTw(0, 0);
        const double fx = (x - chart->scaleLeft()) / chart->scaleWidth();
        const double left = -widthTw(chart) * fx + 0.5 * widthTw(w.picFrame);
        const double fy = std::fabs((chart->scaleTop() - y) / chart->scaleHeight());
        const double top = -(heightTw(chart) * fy);
        // A point near the chart's edge comes as near the frame's centre as the chart allows.
        const QPointF at = w.chartPlaceInFrameTw(left, 0.5 * heightTw(w.picFrame) + top);
        w.setChartPlaceTw(at.x(), at.y());
    });
}

void PanChartToCenter()
{
    trapErrors("PanChartToCenter", [] {
        frmRadarLand &w = main();
        w.setChartPlaceTw(0, 0);
        const QPointF at =
            w.chartPlaceInFrameTw(-widthTw(w.picChart) / 2 + widthTw(w.picFrame) / 2, -heightTw(w.picFrame) / 2);
        w.setChartPlaceTw(at.x(), at.y());
    });
}

void PositionScreen()
{
    trapErrors("PositionScreen", [] {
        if (!OwnVessel || !CurrentRange)
            return;
        const double r = CurrentRange->fRange;
        DrawingSurface *screen = main().picScreen;
        screen->setScale(OwnVessel->Lon() - 1.05 * r, OwnVessel->Lat() + 1.05 * r, screen->scaleWidth(),
                         screen->scaleHeight());
    });
}

void SetVRM(bool bOn)
{
    trapErrors("SetVRM", [bOn] {
        frmRadarLand &w = main();
        VRMOn = bOn;
        w.lblVRM->setVisible(bOn);
        w.lblVRM->setText(QStringLiteral("VRM ") + formatNumber(VRM, QStringLiteral("0.00")));
        w.cmdVRMIn->setEnabled(VRMOn);
        w.cmdVRMOut->setEnabled(VRMOn);
        w.DrawVRM(!VRMOn);
    });
}

void SetEBL(bool bOn)
{
    trapErrors("SetEBL", [bOn] {
        frmRadarLand &w = main();
        EBLOn = bOn;
        w.lblEBL->setVisible(bOn);
        if (bOn) {
            w.ReadoutEBL();
            w.cmdEBLClockwise->setEnabled(EBLOn);
            w.cmdEBLCtrClock->setEnabled(EBLOn);
        }
    });
}

void ShowPaused(bool bOn)
{
    trapErrors("ShowPaused", [bOn] {
        if (Vessels.Count() == 0 || !CurrentRange)
            return;
        DrawingSurface *screen = main().picScreen;
        const clsVessel &own = Vessels(OwnVesselIndex);
        const double r = CurrentRange->fRange;
        screen->setCurrentX(own.Lon() + 0.6 * r);
        screen->setCurrentY(own.Lat() - 0.7 * r);
        screen->setForeColour(bOn ? colour::Red : colour::Black);
        screen->printText(QStringLiteral("Paused"));
        screen->setForeColour(colour::Green);
    });
}

void SetupRanges()
{
    trapErrors("SetupRanges", [] {
        frmRadarLand &w = main();
        AddRangeScales(RangeScales);
        for (const clsRange &scale : RangeScales)
            w.loadRangeMenuItem(scale.iMenuSubscript)->setText(scale.sRangeTitle);
    });
}

}   // namespace modShoalmarkLand
