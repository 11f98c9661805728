// The drawing surface's cost per call, on a 600 x 600 radar screen: the land sweep reads
// about 36,000 chart pixels and draws thousands of short lines and points a revolution.
#include "platform/widgets/DrawingSurface.h"

#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

using namespace platform;

namespace {

constexpr double Range = 3.0;   // nm from the centre to the edge
constexpr int Size = 600;

// A surface scaled like the radar screen: 2.1 ranges across, north up, own ship at (0, 0).
void scaleLikeTheScreen(DrawingSurface &surface)
{
    surface.resize(Size, Size);
    surface.setScale(-1.05 * Range, 1.05 * Range, 2.1 * Range, -2.1 * Range);
    surface.setBackColour(0x000000);
}

// Points spread over the screen along 360 bearings, as the beam visits them.
std::vector<std::pair<double, double>> beamPoints(int perBearing)
{
    std::vector<std::pair<double, double>> points;
    for (int b = 0; b < 360; ++b) {
        const double a = b * M_PI / 180.0;
        for (int k = 1; k <= perBearing; ++k) {
            const double d = Range * k / (perBearing + 1);
            points.emplace_back(d * std::sin(a), d * std::cos(a));
        }
    }
    return points;
}

void BM_ColourAt(benchmark::State &state)
{
    DrawingSurface chart;
    scaleLikeTheScreen(chart);
    const auto points = beamPoints(100);
    std::size_t i = 0;
    for (auto _ : state) {
        const auto &[x, y] = points[i];
        benchmark::DoNotOptimize(chart.colourAt(x, y));
        i = (i + 1 == points.size()) ? 0 : i + 1;
    }
}
BENCHMARK(BM_ColourAt);

// An echo: a line of about 6 pixels across the beam, width 2.
void shortLines(benchmark::State &state, DrawMode mode)
{
    DrawingSurface screen;
    scaleLikeTheScreen(screen);
    screen.setDrawMode(mode);
    screen.setDrawWidth(2);
    const auto points = beamPoints(20);
    const double h = 3.0 * 2.1 * Range / Size;   // half of 6 pixels
    std::size_t i = 0;
    for (auto _ : state) {
        const auto &[x, y] = points[i];
        screen.drawLine(x - h, y + h * 0.3, x + h, y - h * 0.3, 0x00FF00);
        i = (i + 1 == points.size()) ? 0 : i + 1;
    }
}
void BM_ShortLineCopyPen(benchmark::State &state) { shortLines(state, DrawMode::CopyPen); }
void BM_ShortLineMaskNotPen(benchmark::State &state) { shortLines(state, DrawMode::MaskNotPen); }
BENCHMARK(BM_ShortLineCopyPen);
BENCHMARK(BM_ShortLineMaskNotPen);

void BM_Point(benchmark::State &state)
{
    DrawingSurface screen;
    scaleLikeTheScreen(screen);
    screen.setDrawWidth(static_cast<int>(state.range(0)));
    const auto points = beamPoints(20);
    std::size_t i = 0;
    for (auto _ : state) {
        const auto &[x, y] = points[i];
        screen.drawPoint(x, y, 0x00FF00);
        i = (i + 1 == points.size()) ? 0 : i + 1;
    }
}
BENCHMARK(BM_Point)->Arg(1)->Arg(2);

// For comparison: the same short line through QPainter's raster engine, painter kept open.
void BM_ShortLineQPainterReference(benchmark::State &state)
{
    QImage image(Size, Size, QImage::Format_RGB32);
    image.fill(0);
    QPainter painter(&image);
    QPen pen(QColor(0, 255, 0));
    pen.setWidth(2);
    painter.setPen(pen);
    painter.setCompositionMode(QPainter::RasterOp_NotSourceAndDestination);
    int i = 0;
    for (auto _ : state) {
        const int x = 100 + i % 400, y = 100 + (i * 7) % 400;
        painter.drawLine(x, y, x + 5, y + 2);
        i = (i + 1) % 100000;
    }
}
BENCHMARK(BM_ShortLineQPainterReference);

// The drawing and reading of one revolution of the land sweep without its pacing: per degree
// the three-part erase line, 100 chart reads, echoes for a third of them, a speckle point,
// a ring point and the own-ship dot.
void BM_RevolutionOfDrawing(benchmark::State &state)
{
    DrawingSurface chart;
    scaleLikeTheScreen(chart);
    DrawingSurface screen;
    scaleLikeTheScreen(screen);
    const double blip = 0.006;
    for (auto _ : state) {
        for (int b = 0; b < 360; ++b) {
            const double a = b * M_PI / 180.0;
            const double ex = Range * std::sin(a + 0.09), ey = Range * std::cos(a + 0.09);
            screen.setDrawMode(DrawMode::MaskNotPen);
            screen.setDrawWidth(2);
            screen.drawLine(0, 0, 0.1 * ex, 0.1 * ey, 0x00FF00);
            screen.setDrawWidth(5);
            screen.drawLine(0.1 * ex, 0.1 * ey, 0.5 * ex, 0.5 * ey, 0x00FF00);
            screen.setDrawWidth(10);
            screen.drawLine(0.5 * ex, 0.5 * ey, 1.005 * ex, 1.005 * ey, 0x00FF00);
            screen.setDrawWidth(2);
            screen.setDrawMode(DrawMode::CopyPen);
            const double sx = std::sin(a), sy = std::cos(a);
            for (int k = 1; k <= 100; ++k) {
                const double d = 0.001 * Range * std::pow(k, 1.5);
                const double x = d * sx, y = d * sy;
                if (chart.colourAt(x, y) == 0x000000 && k % 3 == 0)
                    screen.drawLine(x - blip * sy, y + blip * sx, x + blip * sy, y - blip * sx, 0x00FF00);
            }
            screen.setDrawWidth(1);
            screen.drawPoint(0.5 * sx, 0.5 * sy, 0x00FF00);
            screen.drawPoint(Range * 0.25 * sx, Range * 0.25 * sy, 0x00FF00);
            screen.setDrawWidth(2);
            screen.drawPoint(0, 0, 0x00FF00);
        }
    }
}
BENCHMARK(BM_RevolutionOfDrawing)->Unit(benchmark::kMillisecond);

} // namespace
