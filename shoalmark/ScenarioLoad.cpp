// Loading a scenario into the running program, and the chart and screen scales that follow.
#include "shoalmark/model/ScenarioFile.h"
#include "shoalmark/frmRadarLand.h"
#include "shoalmark/frmVesselControls.h"
#include "shoalmark/modShoalmarkLand.h"

#include "common/modShoalmarkCommon.h"
#include "platform/CaptionText.h"
#include "platform/Colour.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"

#include <cmath>

using namespace platform;

namespace modShoalmarkLand {

void LoadScenario()
{
    trapErrors("LoadScenario", [] {
        // The whole file is read (and its chart decoded) before anything changes, so a damaged
        // file never leaves a half-loaded scenario behind.
        const ScenarioData scenario = ReadScenario(modShoalmarkCommon::AppFolder(), ScenarioFile);

        frmRadarLand &w = frmRadarLand::instance();
        SetVRM(false);
        HeadingLineOn = true;
        ScenarioClock = 0.5;
        LastPlotTime = 0;
        w.setTimeFactorIndex(0);

        OwnVessel = nullptr;
        while (Vessels.Count() > 0)
            Vessels.Remove(1);
        for (int i = w.lblVessel.upper(); i > 1; --i)
            w.unloadVesselLabel(i);

        w.imgVRM->setPixmap(w.imgRedLight.pixmap(24, 24));
        w.imgEBL->setPixmap(w.imgRedLight.pixmap(24, 24));
        // Every button starts plain: after a jump the old own ship's button is still marked, and
        // the new scenario's own ship is vessel 1.
        for (int i = 1; i <= 6; ++i) {
            w.cmdVessel[i]->setEnabled(false);
            w.setVesselButtonOwnShip(i, false);
        }

        for (const ScenarioVessel &sv : scenario.vessels) {
            OwnVesselIndex = 1;
            clsVessel &added = Vessels.Add(StartVessel(sv));
            const int n = Vessels.Count();
            if (n == 1) {
                OwnVessel = &added;
            } else {
                SurfaceLabel *label = w.loadVesselLabel(n);
                label->setText(w.cmdVessel[n]->text());
                label->hide();
            }
            w.cmdVessel[n]->setEnabled(true);
            w.setVesselButtonOwnShip(1, true);
        }
        // With "CPA info" selected the own ship's button stays disabled, as the option left it.
        if (w.optCPAInfo->isChecked() && Vessels.Count() > 0)
            w.cmdVessel[OwnVesselIndex]->setEnabled(false);

        if (scenario.ranges) {
            const ScenarioRanges &r = *scenario.ranges;
            for (clsRange &scale : RangeScales) {
                QAction *item = w.mnuRadarRange[scale.iMenuSubscript];
                item->setEnabled(r.lowest <= scale.fRange && scale.fRange <= r.highest);
                item->setChecked(false);
                if (scale.fRange == r.start) {
                    CurrentRange = &scale;
                    CurrentRange->SetupRange(SweepStep);
                    item->setChecked(true);
                }
            }
        }

        // The radar needs a range: a first scenario without a RANGES line, or with a start range
        // that is none of the scales, cannot run.
        if (!CurrentRange)
            raiseError(err::SubscriptOutOfRange,
                       QStringLiteral("Subscript out of range: scenario \"%1\" sets no start range of the radar")
                           .arg(ScenarioFile));

        if (scenario.chart) {
            const ScenarioChart &chart = *scenario.chart;
            w.picChart->loadPicture(chart.picture);
            ChartFile = chart.name;
            ChartRefX = chart.refX;
            ChartRefY = chart.refY;
            ChartWidth = chart.width;
            SetChartScale();
        }

        frmVesselControls::instance().SetVessel(OwnVessel->IntendedCourse(), OwnVessel->IntendedSpeed());

        // Select the loaded scenario in the list.
        int fileIndex = -1;
        for (int i = 0; i < w.fleScenarios.ListCount(); ++i) {
            if (w.fleScenarios.List(i) == ScenarioFile) {
                fileIndex = i;
                break;
            }
        }
        if (fileIndex >= 0) {
            for (int e = 0; e < w.cboScenario->count(); ++e) {
                if (w.cboScenario->itemData(e).toInt() == fileIndex) {
                    w.cboScenario->setCurrentIndex(e);
                    break;
                }
            }
        }

        if (scenario.positionEast > 0 || scenario.positionNorth > 0)
            PanChartToPosition(scenario.positionEast, scenario.positionNorth);
        else if (Vessels.Count() > 0)
            PanChartToPosition(Vessels(OwnVesselIndex).Lon(), Vessels(OwnVesselIndex).Lat());
        else
            PanChartToCenter();

        // The description may be of any length; the caption shows its start.
        w.setWindowTitle(QStringLiteral("Quorvel Tessaran - ") + captionText(scenario.description)
                         + QStringLiteral(", chart width ") + plainNumberText(ChartWidth) + QStringLiteral(" nmi"));
        w.mnuVesselControls_Click();
        SetEBL(false);
        EBLRelative = true;
    });
}

void SetChartScale()
{
    trapErrors("SetChartScale", [] {
        DrawingSurface *chart = frmRadarLand::instance().picChart;
        const double ratio = static_cast<double>(chart->height()) / chart->width();
        chart->setScale(ChartRefX, ChartRefY, ChartWidth, -ratio * ChartWidth);
    });
}

void SetupRadarScreen()
{
    trapErrors("SetupRadarScreen", [] {
        if (!CurrentRange)
            return;
        frmRadarLand &w = frmRadarLand::instance();
        DrawingSurface *screen = w.picScreen;
        const double r = CurrentRange->fRange;
        screen->setScale(screen->scaleLeft(), screen->scaleTop(), 2.1 * r, -2.1 * r);
        screen->clear();
        // The right-hand readouts keep the margin the left-hand ones have (picScreen_Resize).
        const double right = screen->scaleLeft() + (1 - frmRadarLand::ReadoutMargin) * screen->scaleWidth();
        const double margin = std::fabs(frmRadarLand::ReadoutMargin * screen->scaleHeight());
        w.lblPlot->setPosition(right - w.lblPlot->widthInScale(), screen->scaleTop());
        w.lblPlotClock->setLeft(right - w.lblPlotClock->widthInScale());
        w.lblCourseSpeed->setTop(screen->scaleTop() + screen->scaleHeight() + margin
                                 + w.lblCourseSpeed->heightInScale());
        DrawTicks();
    });
}

}   // namespace modShoalmarkLand
