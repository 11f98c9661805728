// The plotting simulator's radar picture on the scope of a maximised window at 1280 x 1024,
// drawn as the program draws it but with no window: one refresh of the picture with five targets
// on the scope (echoes, letters, a plot mark at every echo, the heading line and the bearing
// figures), and one painting of the scope's background, at each of the ten ranges. The canvas
// has a viewer that keeps the changed pixels as 16-pixel tiles, as the radar window's drawing
// surface does; the controls over the scope are a stand-in. Run from the build: the program
// folder is ../bin.
#include "tests/plotwake/model/ScopeStandIn.h"

#include "plotwake/model/DemoFile.h"
#include "plotwake/model/RadarGlobals.h"
#include "plotwake/model/RadarPicture.h"
#include "plotwake/model/ScopeGlobals.h"

#include "common/modShoalmarkCommon.h"
#include "platform/Canvas.h"

#include <QCoreApplication>
#include <QDir>
#include <QRect>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

using namespace modRadar;

namespace {

// What the drawing surface keeps of a canvas's changes until it repaints: the tiles touched
// and their bounding rectangle.
class DirtyTiles : public platform::CanvasViewer {
public:
    void canvasChanged(const QRect &pixels) override
    {
        const QRect r = pixels & m_all;
        if (r.isEmpty())
            return;
        for (int ty = r.top() / Tile; ty <= r.bottom() / Tile; ++ty)
            for (int tx = r.left() / Tile; tx <= r.right() / Tile; ++tx)
                m_tiles[static_cast<std::size_t>(ty) * static_cast<std::size_t>(m_columns)
                        + static_cast<std::size_t>(tx)] = 1;
        m_dirty |= r;
    }
    void canvasResized(const QSize &size) override
    {
        m_all = QRect(QPoint(0, 0), size);
        m_columns = (size.width() + Tile - 1) / Tile;
        const int rows = (size.height() + Tile - 1) / Tile;
        m_tiles.assign(static_cast<std::size_t>(m_columns) * static_cast<std::size_t>(std::max(rows, 0)), 0);
        m_dirty = m_all;
    }

private:
    static constexpr int Tile = 16;
    QRect m_all;
    QRect m_dirty;
    int m_columns = 0;
    std::vector<std::uint8_t> m_tiles;
};

// The scope of "CloseQuarters.dem" (five targets) at x30 with plotting on at every tick, the EBL
// and the VRM on, the simulation timer off, at the size of a maximised window at 1280 x 1024.
struct Scope {
    Scope()
    {
        picture.setViewer(&viewer);
        picture.resize(855, 950);
        SetUpScopePicture(picture);
        resetGlobals();
        modShoalmarkCommon::BearingMode = QStringLiteral("RELATIVE");
        const QString folder = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")).absolutePath();
        DemoStart start = DemoStartOf(ReadDemo(folder + u'/', QStringLiteral("CloseQuarters.dem")));
        VesselCount = static_cast<std::int16_t>(start.motions.size());
        DimensionVesselTables(VesselCount);
        std::copy(start.motions.begin(), start.motions.end(), VesselMotions.begin());
        std::copy(start.positions.begin(), start.positions.end(), VesselPositions.begin());
        PlotOn = true;
        EBLOn = true;
        VRMOn = true;
        overlays.setVRMShown(true);
    }
    ~Scope() { picture.setViewer(nullptr); }

    RadarScope radarScope() { return ScopeOfGlobals(picture, overlays, collisionMessageOpen); }

    // Range number `index`, drawn as a range change draws it, with the five targets spread over
    // the scope at half the range.
    void useRange(int index)
    {
        RangeIndex = static_cast<std::int16_t>(index);
        RadarRange = RangeTable[static_cast<std::size_t>(index)];
        RadarScope scope = radarScope();
        DrawRadarScreen(scope, VesselPositions[0]);
        RefreshRadarPicture(scope, nullptr, RefreshHooks{});
        const VesselPosition own = VesselPositions[0];
        for (int i = 1; i < VesselCount; ++i) {
            const double bearing = (i * 70.0 + 30.0) * M_PI / 180.0;
            VesselPositions[static_cast<std::size_t>(i)] = VesselPosition{
                own.Lat + 0.5 * RadarRange * std::cos(bearing), own.Lon + 0.5 * RadarRange * std::sin(bearing)};
        }
    }

    DirtyTiles viewer;
    platform::Canvas picture;
    plottest::ScopeStandIn overlays{picture};
    bool collisionMessageOpen = false;
};

Scope &scopeOnce()
{
    static Scope scope;
    return scope;
}

void BM_PlotRefreshRadarPicture(benchmark::State &state)
{
    Scope &s = scopeOnce();
    s.useRange(static_cast<int>(state.range(0)));
    PlotFrequencyIndex = 0;   // a mark at every echo, every refresh
    const RefreshHooks hooks;
    for (auto _ : state) {
        RadarScope scope = s.radarScope();
        RefreshRadarPicture(scope, nullptr, hooks);
    }
    state.SetLabel(QStringLiteral("%1 nm, %2 targets").arg(RadarRange).arg(VesselCount - 1).toStdString());
}
BENCHMARK(BM_PlotRefreshRadarPicture)->DenseRange(0, 9)->Unit(benchmark::kMicrosecond);

void BM_PlotDrawRadarScreen(benchmark::State &state)
{
    Scope &s = scopeOnce();
    s.useRange(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        RadarScope scope = s.radarScope();
        DrawRadarScreen(scope, VesselPositions[0]);
    }
    state.SetLabel(QStringLiteral("%1 nm").arg(RadarRange).toStdString());
}
BENCHMARK(BM_PlotDrawRadarScreen)->DenseRange(0, 9)->Unit(benchmark::kMicrosecond);

}   // namespace
