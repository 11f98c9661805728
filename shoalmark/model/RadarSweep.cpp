#include "shoalmark/model/RadarSweep.h"

#include "shoalmark/model/ChartLegend.h"
#include "shoalmark/model/FatalError.h"
#include "shoalmark/model/LandReadouts.h"
#include "shoalmark/model/SweepPacing.h"
#include "shoalmark/model/SweepTable.h"

#include "common/modShoalmarkCommon.h"
#include "platform/Canvas.h"
#include "platform/Clock.h"
#include "platform/DateTime.h"
#include "platform/Dialogs.h"
#include "platform/HexText.h"
#include "platform/Random.h"
#include "platform/WholeNumber.h"

#include <cmath>

using namespace platform;
using namespace modShoalmarkLand::chartlegend;
using modShoalmarkCommon::wrapDegrees;

namespace modShoalmarkLand {

namespace {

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
void eraseLine(Canvas &screen, double ownLon, double ownLat, float angle, int outerWidth)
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

float vesselRadius(const LandState &state, const clsVessel &v, const Canvas &chart)
{
    return static_cast<float>(v.VesselType() * chart.scaleWidth() * state.BlipChartScale);
}

}   // namespace

void Sweep(LandState &state, Canvas &screen, Canvas &chart, LandReadouts &readouts)
{
    trapErrors("Sweep", [&] {
        const int outerWidth = state.ViewMode != 0 ? 10 : 4;
        const int C = roundEven(state.OwnVessel->ActualCourse());

        bool plotNow = false;
        if (state.PlotOn) {
            if (state.PlotInterval == 0) {
                plotNow = true;
            } else {
                const double elapsed = state.LastPlotTime == 0 ? 0.0 : (now() - state.LastPlotTime) * state.TimeFactor;
                plotNow = minuteOf(elapsed) >= state.PlotInterval || elapsed == 0;
                if (plotNow)
                    state.LastPlotTime = now();
            }
        }

        double R = state.CurrentRange->fRange;
        const double ownLon = state.OwnVessel->Lon();
        const double ownLat = state.OwnVessel->Lat();
        const float ownSpeed = state.OwnVessel->ActualSpeed();

        if (ownSpeed > 0) {
            const ColourValue c = chart.colourAt(ownLon, ownLat);
            if (isLand(c) || (c == DryingArea && state.TideLow)) {
                msgBox(QStringLiteral("You have run aground. Reverse course and reset speed to drive off the beach, "
                                      "or use Set Vessels menu in Chart View to move the vessel into the water. "
                                      "Time Factor has been set to 1."),
                       MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("ON THE BEACH! ") + hexText(c));
                state.OwnVessel->SetSpeed(0, true);
                readouts.setSteeringSpeed(QStringLiteral("0.0"));
                state.TimeFactor = 1;
                readouts.setTimeFactorIndex(0);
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
        int eraseBase = eraseStart(state.HeadingMode, state.CourseUpReference);
        float E = static_cast<float>(eraseBase);
        for (int i = 0; i < 5; ++i) {
            E = wrapDegrees(E + 1);
            eraseLine(screen, ownLon, ownLat, E, outerWidth);
        }

        SweepPacing pacing;
        float b = 0;

        while (b < 360) {
            if (state.Paused)
                return;

            // The presentation is read for each beam, so a change takes effect on the next one;
            // the erase line moves with it and stays just ahead of the beam.
            const std::int16_t mode = state.HeadingMode;
            const std::int16_t reference = state.CourseUpReference;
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
                if (b == C && state.HeadingLineOn) {
                    screen.setDrawWidth(1);
                    screen.drawLine(ownLon, ownLat, ownLon + ce / 0.001, ownLat + cn / 0.001, colour::Green);
                }
            } else {
                const float sigma = wrapDegrees(mode == 2 ? b - C : b - reference);
                LookupSweepPoint(sigma, sn, se);
                if (mode == 2) {
                    if (sigma == 0 && state.HeadingLineOn) {
                        screen.setDrawWidth(1);
                        screen.drawLine(ownLon, ownLat, ownLon, ownLat + R, colour::Green);
                    }
                } else if (sigma == Q && state.HeadingLineOn) {
                    DrawBearingLine(state, screen, static_cast<float>(Q), true, true);
                }
            }
            double sN = ownLat + sn, sE = ownLon + se;

            const double hn = state.BlipExtent * sn / R, he = state.BlipExtent * se / R;
            const int echoWidth = std::max(1, roundEven(state.BlipWidth * static_cast<double>(state.RadarScale)));
            auto echo = [&] {
                screen.setDrawWidth(echoWidth);
                screen.drawLine(sE - hn, sN + he, sE + hn, sN - he, colour::Green);
                screen.setDrawWidth(2);
            };
            screen.setDrawWidth(2);

            const bool scanDots = state.ChartScanOn && state.ViewMode == 0 && roundEven(b) % 2 == 0;
            while (pn < chartTop && pn > chartBottom && pe > chartLeft && pe < chartRight && d < R) {
                const ColourValue col = chart.colourAt(pe, pn);
                if (col == LowLand) {
                    echo();
                } else if (col == VesselRed && !vesselHit) {
                    echo();
                    if (state.PlotOn && plotNow) {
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
                pacing.afterSample();
            }

            screen.setDrawWidth(1);
            const double vn = sn / 0.001, ve = se / 0.001;
            if (state.RangeRingsOn) {
                for (std::int16_t i = 1; i <= state.CurrentRange->iRings; ++i) {
                    const double ring = state.CurrentRange->RingDistance(i);
                    screen.drawPoint(ownLon + ve * ring, ownLat + vn * ring, colour::Green);
                }
            }
            if (state.VRM > 0 && state.VRMOn)
                screen.drawPoint(ownLon + ve * state.VRM / R, ownLat + vn * state.VRM / R, colour::Green);
            if (state.EBLOn) {
                int A = state.EBLAngle, T = 0;
                if (northUp)
                    A = state.EBLAngle + C;
                else if (mode == 3)
                    A = state.EBLAngle + Q;
                A = wrapDegrees(A);
                if (northUp)
                    T = A;
                else if (mode == 2)
                    T = C + A;
                else
                    T = reference + A;
                T = wrapDegrees(T);
                if (T == roundEven(b))
                    DrawBearingLine(state, screen, static_cast<float>(A), true, false);
            }

            screen.setDrawWidth(2);
            eraseLine(screen, ownLon, ownLat, E, outerWidth);
            E = wrapDegrees(E + 1);
            screen.drawPoint(ownLon, ownLat, colour::Green);

            if (b == 6 && state.HeadingLineOn) {
                if (northUp)
                    DrawBearingLine(state, screen, state.OwnVessel->ActualCourse(), true, true);
                else if (mode == 2)
                    DrawBearingLine(state, screen, 0, true, true);
            }

            b += state.SweepStep;
            pacing.holdBeam(b);
            if (state.RangeChanged) {
                R = state.CurrentRange->fRange;
                state.RangeChanged = false;
            }
            pacing.afterBeam();
        }
        screen.setDrawWidth(1);
        screen.setDrawWidth(2);
    });
}

void DrawBearingLine(const LandState &state, Canvas &screen, float angle, bool show, bool solid)
{
    trapErrors("DrawBearingLine", [&] {
        if (!state.OwnVessel || !state.CurrentRange)
            return;
        float north = 0, east = 0;
        PolarToXY(state.OwnVessel->Lat(), state.OwnVessel->Lon(), angle, state.CurrentRange->fRange, north, east);
        if (!show)
            screen.setDrawMode(DrawMode::XorPen);
        screen.setDrawWidth(1);
        if (!solid)
            screen.setDrawStyle(DrawStyle::Dotted);
        screen.drawLine(state.OwnVessel->Lon(), state.OwnVessel->Lat(), east, north, colour::Green);
        screen.setDrawWidth(2);
        screen.setDrawStyle(DrawStyle::Solid);
        if (!show)
            screen.setDrawMode(DrawMode::CopyPen);
    });
}

void DisplayTargetonChart(LandState &state, Canvas &chart, std::int16_t i)
{
    trapErrors("DisplayTargetonChart", [&] {
        clsVessel &v = state.Vessels(i);
        chart.setAutoRedraw(true);
        const float radius = vesselRadius(state, v, chart);
        chart.setFillColour(VesselRed);
        chart.setFillStyle(FillStyle::Solid);
        if (isLand(chart.colourAt(v.Lon(), v.Lat())))
            v.SetSpeed(0, true);   // a target painted on land lies aground, without a message
        chart.drawCircle(v.Lon(), v.Lat(), radius, VesselRed);
    });
}

void EraseTargetOnChart(const LandState &state, Canvas &chart, std::int16_t i)
{
    trapErrors("EraseTargetOnChart", [&] {
        const clsVessel &v = state.Vessels(i);
        chart.setAutoRedraw(true);
        const float radius = vesselRadius(state, v, chart);
        chart.setFillColour(TrailGrey);
        chart.setFillStyle(FillStyle::Solid);
        if (v.ActualSpeed() > 0)
            chart.drawCircle(v.Lon(), v.Lat(), radius, TrailGrey);
    });
}

void DisplayMyPositionOnChart(LandState &state, Canvas &chart)
{
    trapErrors("DisplayMyPositionOnChart", [&] {
        // Setting vessels can take every vessel off the chart; there is then no own ship to show.
        if (state.OwnVesselIndex < 1 || state.OwnVesselIndex > state.Vessels.Count())
            return;
        state.OwnVessel = &state.Vessels(state.OwnVesselIndex);
        const double s = chart.scaleWidth() * 0.003;
        const VesselPosition own{state.OwnVessel->Lat(), state.OwnVessel->Lon()};
        const float astern = wrapDegrees(state.OwnVessel->ActualCourse() - 180);
        VesselPosition track;
        modShoalmarkCommon::VectorEndPoint(own, track, astern, s);
        chart.setAutoRedraw(true);
        chart.drawPoint(track.Lon, track.Lat, ChartBlue);
        chart.setAutoRedraw(false);
        chart.clear();
        chart.setFillStyle(FillStyle::Transparent);
        const double R = state.CurrentRange ? state.CurrentRange->fRange : 0.0;
        chart.drawCircle(own.Lon, own.Lat, s, ChartBlue);
        chart.drawCircle(own.Lon, own.Lat, R, ChartBlue);
        VesselPosition from, to;
        modShoalmarkCommon::VectorEndPoint(own, from, state.OwnVessel->ActualCourse(), 0.1 * R);
        modShoalmarkCommon::VectorEndPoint(own, to, state.OwnVessel->ActualCourse(), R);
        chart.drawLine(from.Lon, from.Lat, to.Lon, to.Lat, ChartBlue);
    });
}

void DrawTicks(const LandState &state, Canvas &screen)
{
    trapErrors("DrawTicks", [&] {
        if (!state.OwnVessel || !state.CurrentRange)
            return;
        const double R = state.CurrentRange->fRange;
        const double lon = state.OwnVessel->Lon(), lat = state.OwnVessel->Lat();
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

}   // namespace modShoalmarkLand
