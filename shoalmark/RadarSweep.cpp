// The radar picture: one revolution of the beam reads the chart picture along every bearing and
// paints land and vessel echoes, sea speckle, ring points, the VRM, the EBL and the heading line
// onto the radar screen. Also the vessels painted into the chart, the own ship on the chart and
// the bearing scale around the screen.
#include "shoalmark/model/SweepTable.h"
#include "shoalmark/frmRadarLand.h"
#include "shoalmark/frmVesselControls.h"
#include "shoalmark/modShoalmarkLand.h"

#include "common/modShoalmarkCommon.h"
#include "platform/Clock.h"
#include "platform/DateTime.h"
#include "platform/Dialogs.h"
#include "platform/EventPump.h"
#include "platform/HexText.h"
#include "platform/Random.h"
#include "platform/WholeNumber.h"

#include <cmath>

using namespace platform;
using modShoalmarkCommon::wrapDegrees;

namespace modShoalmarkLand {

namespace {

constexpr ColourValue LowLand = 0xC0E8F0;      // echoes, the beam goes on
constexpr ColourValue HighLand = 0xA8E0F8;     // echoes, nothing behind it is sampled
constexpr ColourValue DryingArea = 0xC0D8D0;   // land only at low tide, never an echo
constexpr ColourValue VesselRed = 0x0000FF;
constexpr ColourValue TrailGrey = 0xC0C0C0;
constexpr ColourValue ChartBlue = 0xFF0000;

bool isLand(ColourValue c)
{
    return c == LowLand || c == HighLand;
}

int roundEven(double v)
{
    return static_cast<int>(roundHalfEven(v));
}

// One erase line: mask-not-pen in green takes the green out of everything under it, so the
// previous revolution's marks vanish and white plot marks turn magenta.
void eraseLine(DrawingSurface &screen, double ownLon, double ownLat, float angle, int outerWidth)
{
    float north = 0, east = 0;
    LookupSweepPoint(angle, north, east);
    const double vn = north / 0.001, ve = east / 0.001;
    screen.setDrawMode(DrawMode::MaskNotPen);
    screen.setDrawWidth(2);
    screen.drawLine(ownLon, ownLat, ownLon + 0.1 * ve, ownLat + 0.1 * vn, colour::Green);
    screen.setDrawWidth(std::max(1, roundEven(outerWidth * 0.5)));
    screen.drawLine(ownLon + 0.1 * ve, ownLat + 0.1 * vn, ownLon + 0.5 * ve, ownLat + 0.5 * vn, colour::Green);
    screen.setDrawWidth(outerWidth);
    screen.drawLine(ownLon + 0.5 * ve, ownLat + 0.5 * vn, ownLon + 1.005 * ve, ownLat + 1.005 * vn, colour::Green);
    screen.setDrawWidth(2);
    screen.setDrawMode(DrawMode::CopyPen);
}

float vesselRadius(const clsVessel &v, const DrawingSurface &chart)
{
    return static_cast<float>(v.VesselType() * chart.scaleWidth() * BlipChartScale);
}

} // namespace

void Sweep()
{
    trapErrors("Sweep", [] {
        frmRadarLand &w = frmRadarLand::instance();
        DrawingSurface &screen = *w.picScreen;
        DrawingSurface &chart = *w.picChart;

        const int outerWidth = ViewMode != 0 ? 10 : 4;
        const int C = roundEven(OwnVessel->ActualCourse());

        bool plotNow = false;
        if (PlotOn) {
            if (PlotInterval == 0) {
                plotNow = true;
            } else {
                const double elapsed = LastPlotTime == 0 ? 0.0 : (now() - LastPlotTime) * TimeFactor;
                plotNow = minuteOf(elapsed) >= PlotInterval || elapsed == 0;
                if (plotNow)
                    LastPlotTime = now();
            }
        }

        double R = CurrentRange->fRange;
        const double ownLon = OwnVessel->Lon();
        const double ownLat = OwnVessel->Lat();
        const float ownSpeed = OwnVessel->ActualSpeed();

        if (ownSpeed > 0) {
            const ColourValue c = chart.colourAt(ownLon, ownLat);
            if (isLand(c) || (c == DryingArea && TideLow)) {
                msgBox(QStringLiteral("You have run aground. Reverse course and reset speed to drive off the beach, "
                                      "or use Set Vessels menu in Chart View to move the vessel into the water. "
                                      "Time Factor has been set to 1."),
                       MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("ON THE BEACH! ") + hexText(c));
                OwnVessel->SetSpeed(0, true);
                frmVesselControls::instance().lblSpeed->setText(QStringLiteral("0.0"));
                TimeFactor = 1;
                w.setTimeFactorIndex(0);
            }
        }

        screen.setDrawWidth(2);
        const double chartTop = chart.scaleTop();
        const double chartBottom = chartTop + chart.scaleHeight();
        const double chartLeft = chart.scaleLeft();
        const double chartRight = chartLeft + chart.scaleWidth();

        // The erase line's start angle in each presentation; it then runs ahead of the beam.
        auto eraseStart = [C](std::int16_t mode, std::int16_t reference) {
            if (mode == 2)
                return 361 - C;
            if (mode == 3)
                return 361 - static_cast<int>(reference);
            return 0;
        };
        int eraseBase = eraseStart(HeadingMode, CourseUpReference);
        float E = static_cast<float>(eraseBase);
        for (int i = 0; i < 5; ++i) {
            E = wrapDegrees(E + 1);
            eraseLine(screen, ownLon, ownLat, E, outerWidth);
        }

        const std::int64_t t0 = tickCount();
        float b = 0;

        while (b < 360) {
            if (Paused)
                return;

            // The presentation is read for each beam, so a change takes effect on the next one;
            // the erase line moves with it and stays just ahead of the beam.
            const std::int16_t mode = HeadingMode;
            const std::int16_t reference = CourseUpReference;
            const bool northUp = mode != 2 && mode != 3;
            const int Q = mode == 3 ? wrapDegrees(C - reference) : 0;
            const int base = eraseStart(mode, reference);
            if (base != eraseBase) {
                E = wrapDegrees(E + static_cast<float>(base - eraseBase));
                eraseBase = base;
            }

            bool vesselHit = false;
            int k = 1;
            float cn = 0, ce = 0;
            LookupSweepPoint(b, cn, ce);
            double pn = ownLat + cn, pe = ownLon + ce;
            double d = 0;

            float sn = cn, se = ce;
            if (northUp) {
                if (b == C && HeadingLineOn) {
                    screen.setDrawWidth(1);
                    screen.drawLine(ownLon, ownLat, ownLon + ce / 0.001, ownLat + cn / 0.001, colour::Green);
                }
            } else {
                const float sigma = wrapDegrees(mode == 2 ? b - C : b - reference);
                LookupSweepPoint(sigma, sn, se);
                if (mode == 2) {
                    if (sigma == 0 && HeadingLineOn) {
                        screen.setDrawWidth(1);
                        screen.drawLine(ownLon, ownLat, ownLon, ownLat + R, colour::Green);
                    }
                } else if (sigma == Q && HeadingLineOn) {
                    DrawBearingLine(static_cast<float>(Q), true, true);
                }
            }
            double sN = ownLat + sn, sE = ownLon + se;

            const double hn = BlipExtent * sn / R, he = BlipExtent * se / R;
            const int echoWidth = std::max(1, roundEven(BlipWidth * static_cast<double>(RadarScale)));
            auto echo = [&] {
                screen.setDrawWidth(echoWidth);
                screen.drawLine(sE - hn, sN + he, sE + hn, sN - he, colour::Green);
                screen.setDrawWidth(2);
            };
            screen.setDrawWidth(2);

            const bool scanDots = ChartScanOn && ViewMode == 0 && roundEven(b) % 2 == 0;
            while (pn < chartTop && pn > chartBottom && pe > chartLeft && pe < chartRight && d < R) {
                const ColourValue col = chart.colourAt(pe, pn);
                if (col == LowLand) {
                    echo();
                } else if (col == VesselRed && !vesselHit) {
                    echo();
                    if (PlotOn && plotNow) {
                        screen.setDrawWidth(1);
                        screen.drawLine(sE - hn, sN + he, sE + hn, sN - he, colour::White);
                        screen.setDrawWidth(2);
                    }
                    vesselHit = true;
                } else if (col == HighLand) {
                    echo();
                    break;
                } else {
                    const int n = static_cast<int>(std::floor(rnd() * 40.0f + 1.0f));
                    if (n == 10) {
                        screen.setDrawWidth(1);
                        screen.drawPoint(sE, sN, colour::Green);
                        screen.setDrawWidth(2);
                    }
                    if (scanDots) {
                        chart.setDrawWidth(2);
                        chart.drawPoint(pe, pn, colour::Green);
                        chart.setDrawWidth(1);
                    }
                }
                const double f = k * std::sqrt(static_cast<double>(k));
                pn = ownLat + f * cn;
                pe = ownLon + f * ce;
                if (northUp) {
                    sN = pn;
                    sE = pe;
                } else {
                    sN = ownLat + f * sn;
                    sE = ownLon + f * se;
                }
                d = std::sqrt((pn - ownLat) * (pn - ownLat) + (pe - ownLon) * (pe - ownLon));
                ++k;
                yield();
            }

            screen.setDrawWidth(1);
            const double vn = sn / 0.001, ve = se / 0.001;
            if (RangeRingsOn) {
                for (std::int16_t i = 1; i <= CurrentRange->iRings; ++i) {
                    const double ring = CurrentRange->RingDistance(i);
                    screen.drawPoint(ownLon + ve * ring, ownLat + vn * ring, colour::Green);
                }
            }
            if (VRM > 0 && VRMOn)
                screen.drawPoint(ownLon + ve * VRM / R, ownLat + vn * VRM / R, colour::Green);
            if (EBLOn) {
                int A = EBLAngle, T = 0;
                if (northUp)
                    A = EBLAngle + C;
                else if (mode == 3)
                    A = EBLAngle + Q;
                A = wrapDegrees(A);
                if (northUp)
                    T = A;
                else if (mode == 2)
                    T = C + A;
                else
                    T = reference + A;
                T = wrapDegrees(T);
                if (T == roundEven(b))
                    DrawBearingLine(static_cast<float>(A), true, false);
            }

            screen.setDrawWidth(2);
            eraseLine(screen, ownLon, ownLat, E, outerWidth);
            E = wrapDegrees(E + 1);
            screen.drawPoint(ownLon, ownLat, colour::Green);

            if (b == 6 && HeadingLineOn) {
                if (northUp)
                    DrawBearingLine(OwnVessel->ActualCourse(), true, true);
                else if (mode == 2)
                    DrawBearingLine(0, true, true);
            }

            b += SweepStep;
            if (roundEven(b) % 2 == 0) {
                const auto deadline = t0 + static_cast<std::int64_t>(std::ceil(b * 8.5));
                if (tickCount() < deadline)
                    waitUntilTick(deadline);
            }
            if (RangeChanged) {
                R = CurrentRange->fRange;
                RangeChanged = false;
            }
            yield();
        }
        screen.setDrawWidth(1);
        screen.setDrawWidth(2);
    });
}

void DrawBearingLine(float angle, bool show, bool solid)
{
    trapErrors("DrawBearingLine", [=] {
        if (!OwnVessel || !CurrentRange)
            return;
        DrawingSurface &screen = *frmRadarLand::instance().picScreen;
        float north = 0, east = 0;
        PolarToXY(OwnVessel->Lat(), OwnVessel->Lon(), angle, CurrentRange->fRange, north, east);
        if (!show)
            screen.setDrawMode(DrawMode::XorPen);
        screen.setDrawWidth(1);
        if (!solid)
            screen.setDrawStyle(DrawStyle::Dotted);
        screen.drawLine(OwnVessel->Lon(), OwnVessel->Lat(), east, north, colour::Green);
        screen.setDrawWidth(2);
        screen.setDrawStyle(DrawStyle::Solid);
        if (!show)
            screen.setDrawMode(DrawMode::CopyPen);
    });
}

void DisplayTargetonChart(std::int16_t i)
{
    trapErrors("DisplayTargetonChart", [i] {
        DrawingSurface &chart = *frmRadarLand::instance().picChart;
        clsVessel &v = Vessels(i);
        chart.setAutoRedraw(true);
        const float radius = vesselRadius(v, chart);
        chart.setFillColour(VesselRed);
        chart.setFillStyle(FillStyle::Solid);
        if (isLand(chart.colourAt(v.Lon(), v.Lat())))
            v.SetSpeed(0, true);   // a target painted on land lies aground, without a message
        chart.drawCircle(v.Lon(), v.Lat(), radius, VesselRed);
    });
}

void EraseTargetOnChart(std::int16_t i)
{
    trapErrors("EraseTargetOnChart", [i] {
        DrawingSurface &chart = *frmRadarLand::instance().picChart;
        const clsVessel &v = Vessels(i);
        chart.setAutoRedraw(true);
        const float radius = vesselRadius(v, chart);
        chart.setFillColour(TrailGrey);
        chart.setFillStyle(FillStyle::Solid);
        if (v.ActualSpeed() > 0)
            chart.drawCircle(v.Lon(), v.Lat(), radius, TrailGrey);
    });
}

void DisplayMyPositionOnChart()
{
    trapErrors("DisplayMyPositionOnChart", [] {
        DrawingSurface &chart = *frmRadarLand::instance().picChart;
        OwnVessel = &Vessels(OwnVesselIndex);
        const double s = chart.scaleWidth() * 0.003;
        const VesselPosition own{OwnVessel->Lat(), OwnVessel->Lon()};
        const float astern = wrapDegrees(OwnVessel->ActualCourse() - 180);
        VesselPosition track;
        modShoalmarkCommon::VectorEndPoint(own, track, astern, s);
        chart.setAutoRedraw(true);
        chart.drawPoint(track.Lon, track.Lat, ChartBlue);
        chart.setAutoRedraw(false);
        chart.clear();
        chart.setFillStyle(FillStyle::Transparent);
        const double R = CurrentRange ? CurrentRange->fRange : 0.0;
        chart.drawCircle(own.Lon, own.Lat, s, ChartBlue);
        chart.drawCircle(own.Lon, own.Lat, R, ChartBlue);
        VesselPosition from, to;
        modShoalmarkCommon::VectorEndPoint(own, from, OwnVessel->ActualCourse(), 0.1 * R);
        modShoalmarkCommon::VectorEndPoint(own, to, OwnVessel->ActualCourse(), R);
        chart.drawLine(from.Lon, from.Lat, to.Lon, to.Lat, ChartBlue);
    });
}

void DrawTicks()
{
    trapErrors("DrawTicks", [] {
        if (!OwnVessel || !CurrentRange)
            return;
        DrawingSurface &screen = *frmRadarLand::instance().picScreen;
        const double R = CurrentRange->fRange;
        const double lon = OwnVessel->Lon(), lat = OwnVessel->Lat();
        screen.setAutoRedraw(true);
        screen.clear();
        screen.setDrawWidth(1);
        screen.drawCircle(lon, lat, 1.07 * R, colour::Green);
        for (int a = 0; a < 360; ++a) {
            float north = 0, east = 0;
            LookupSweepPoint(static_cast<float>(a), north, east);
            const double vn = north / 0.001, ve = east / 0.001;
            if (a % 10 == 0)
                screen.drawLine(lon + 1.03 * ve, lat + 1.03 * vn, lon + 1.07 * ve, lat + 1.07 * vn, colour::Green);
            else if (a % 5 == 0)
                screen.drawLine(lon + 1.05 * ve, lat + 1.05 * vn, lon + 1.07 * ve, lat + 1.07 * vn, colour::Green);
            else
                screen.drawPoint(lon + 1.05 * ve, lat + 1.05 * vn, colour::Green);
        }
        screen.setAutoRedraw(false);
        screen.setDrawWidth(2);
    });
}

} // namespace modShoalmarkLand
