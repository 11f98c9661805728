// One pass of the land radar's picture, unpaced (a test clock makes every wait instant), on the
// shipped default scenario at each of the eight range scales: the revolution of the beam, then
// the targets painted over and again and the own ship drawn into the chart, as the run loop does
// in Chart View. It draws on canvases of the program's sizes (the radar screen is 512 pixels
// square in Chart View) whose viewer marks the tiles each drawing changed, as the window's
// drawing surface does; showing them on a screen is no part of it (no widgets here). The work a
// pass costs on top of its 3.06 s of pacing. Run from the build: the program folder is ../bin.
#include "shoalmark/model/BlipsFile.h"
#include "shoalmark/model/LandGlobals.h"
#include "shoalmark/model/RadarSweep.h"
#include "shoalmark/model/LandReadouts.h"
#include "shoalmark/model/RangeScales.h"
#include "shoalmark/model/ScenarioFile.h"

#include "platform/Canvas.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

using namespace modShoalmarkLand;

namespace {

constexpr int ScreenPixels = 512;

// What the drawing surface does with the canvas's reports: marks the 16-pixel tiles they touch.
class TileViewer : public platform::CanvasViewer {
public:
    void canvasChanged(const QRect &pixels) override
    {
        const QRect r = pixels & QRect(QPoint(0, 0), m_size);
        for (int ty = r.top() / Tile; ty <= r.bottom() / Tile; ++ty)
            for (int tx = r.left() / Tile; tx <= r.right() / Tile; ++tx)
                m_tiles[static_cast<std::size_t>(ty * m_columns + tx)] = 1;
        ++reports;
    }
    void canvasResized(const QSize &size) override
    {
        m_size = size;
        m_columns = (size.width() + Tile - 1) / Tile;
        m_tiles.assign(static_cast<std::size_t>(m_columns * ((size.height() + Tile - 1) / Tile)), 0);
    }
    // What a repaint would take, as the surface's timer does it.
    void flush() { std::fill(m_tiles.begin(), m_tiles.end(), 0); }

    std::int64_t reports = 0;

private:
    static constexpr int Tile = 16;
    QSize m_size;
    int m_columns = 0;
    std::vector<std::uint8_t> m_tiles;
};

class NoReadouts : public LandReadouts {
public:
    void setManeuverCourse(const QString &) override {}
    void setManeuverSpeed(const QString &) override {}
    void setTurningVisible(bool) override {}
    void setSpeedingCaption(const QString &) override {}
    void setSpeedingVisible(bool) override {}
    void setRangeReadouts(const QString &, const QString &) override {}
    void setSteeringSpeed(const QString &) override {}
    void setTimeFactorIndex(int) override {}
};

// The simulator as its start-up leaves it at the first pass, on one range scale: the default
// scenario loaded, the targets painted into the chart, Chart View, Heads-up.
struct LandPicture {
    LandState state;
    platform::Canvas screen;
    platform::Canvas chart;
    TileViewer screenViewer, chartViewer;
    NoReadouts readouts;

    explicit LandPicture(int rangeIndex)
    {
        screen.setViewer(&screenViewer);
        chart.setViewer(&chartViewer);
        const QString folder =
            QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")).absolutePath() + QLatin1Char('/');
        const BlipSettings blips = ReadBlipsFile(folder + QStringLiteral("blips.txt"));
        state.BlipExtent = blips.extent;
        state.BlipWidth = blips.width;
        state.BlipChartScale = blips.chartScale;
        const ScenarioData scenario = ReadScenario(folder, QStringLiteral("default.tsd"));
        AddRangeScales(state.RangeScales);
        for (const ScenarioVessel &v : scenario.vessels)
            state.Vessels.Add(StartVessel(v));
        state.OwnVesselIndex = 1;
        state.OwnVessel = &state.Vessels(1);
        state.HeadingLineOn = true;
        state.HeadingMode = 2;
        state.CurrentRange = &state.RangeScales(rangeIndex + 1);
        state.CurrentRange->SetupRange(state.SweepStep);

        const ScenarioChart &c = *scenario.chart;
        chart.loadPicture(c.picture);
        chart.setScale(c.refX, c.refY, c.width, -static_cast<double>(chart.height()) / chart.width() * c.width);
        for (int i = 2; i <= state.Vessels.Count(); ++i)
            DisplayTargetonChart(state, chart, static_cast<std::int16_t>(i));
        DisplayMyPositionOnChart(state, chart);
        chart.setAutoRedraw(false);

        const double r = state.CurrentRange->fRange;
        screen.resize(ScreenPixels, ScreenPixels);
        screen.setBackColour(platform::colour::Black);
        screen.setForeColour(platform::colour::Green);
        screen.setScale(state.OwnVessel->Lon() - 1.05 * r, state.OwnVessel->Lat() + 1.05 * r, 2.1 * r, -2.1 * r);
        DrawTicks(state, screen);
    }

    // The picture's part of one pass of the run loop.
    void pass()
    {
        Sweep(state, screen, chart, readouts);
        for (int i = 2; i <= state.Vessels.Count(); ++i) {
            const auto index = static_cast<std::int16_t>(i);
            EraseTargetOnChart(state, chart, index);
            DisplayTargetonChart(state, chart, index);
        }
        DisplayMyPositionOnChart(state, chart);
        screenViewer.flush();
        chartViewer.flush();
    }
};

void BM_LandSweepRevolution(benchmark::State &state)
{
    platform::ManualClock testClock;
    platform::setClock(&testClock);
    platform::setResponder(&platform::unattendedResponder());   // nothing waits for a user
    resetGlobals();                                             // the sweep table
    LandPicture picture(static_cast<int>(state.range(0)));
    const std::int64_t reportsBefore = picture.screenViewer.reports + picture.chartViewer.reports;
    for (auto _ : state)
        picture.pass();
    state.counters["changes"] = benchmark::Counter(
        static_cast<double>(picture.screenViewer.reports + picture.chartViewer.reports - reportsBefore),
        benchmark::Counter::kAvgIterations);
    state.SetLabel(QStringLiteral("%1 nm").arg(picture.state.CurrentRange->sRangeTitle).toStdString());
    platform::setResponder(nullptr);
    platform::setClock(nullptr);
}
BENCHMARK(BM_LandSweepRevolution)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

}   // namespace
