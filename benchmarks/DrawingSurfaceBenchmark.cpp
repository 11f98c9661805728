// The drawing surface's cost per call, on a 600 x 600 radar screen: the land sweep reads
// about 36,000 chart pixels and draws thousands of short lines and points a revolution. And the
// chart's: a 2400 x 2000 picture of four colours, read by the beam and marked every pass.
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
void BM_ShortLineCopyPen(benchmark::State &state)
{
    shortLines(state, DrawMode::CopyPen);
}
void BM_ShortLineMaskNotPen(benchmark::State &state)
{
    shortLines(state, DrawMode::MaskNotPen);
}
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

// A chart like the shipped ones: water, two colours of land and a drying area, 18 nm across.
constexpr int ChartWidth = 2400;
constexpr int ChartHeight = 2000;

QImage fourColourChart()
{
    QImage picture(ChartWidth, ChartHeight, QImage::Format_RGB32);
    picture.fill(qRgb(168, 200, 224));
    for (int y = 0; y < ChartHeight; ++y) {
        auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < ChartWidth; ++x) {
            const double u = x / 300.0, v = y / 300.0;
            const double land = std::sin(u) * std::cos(v * 1.3) + 0.3 * std::sin(3 * u + v);
            if (land > 0.8)
                row[x] = qRgb(240, 232, 192);
            else if (land > 0.65)
                row[x] = qRgb(248, 224, 168);
            else if (land > 0.6)
                row[x] = qRgb(208, 216, 192);
        }
    }
    return picture;
}

// The chart as the land simulator holds it (state.range(0): 8 lets the canvas choose its depth,
// 32 holds it at 32 bits), with its pixel memory as a counter.
void loadChart(DrawingSurface &chart, const benchmark::State &state)
{
    if (state.range(0) == 32)
        chart.canvas().setPixelDepth(PixelDepth::Full);
    chart.loadPicture(fourColourChart());
    chart.setScale(-9.0, 7.5, 18.0, -15.0);
}

void BM_ChartColourAt(benchmark::State &state)
{
    DrawingSurface chart;
    loadChart(chart, state);
    std::vector<std::pair<double, double>> points;
    for (int b = 0; b < 360; ++b) {
        const double a = b * M_PI / 180.0;
        for (int k = 2; k <= 100; ++k) {
            const double d = 0.003 * std::pow(k, 1.5);
            points.emplace_back(0.3 + d * std::sin(a), -0.2 + d * std::cos(a));
        }
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const auto &[x, y] = points[i];
        benchmark::DoNotOptimize(chart.colourAt(x, y));
        i = (i + 1 == points.size()) ? 0 : i + 1;
    }
    state.counters["pixelMB"] = static_cast<double>(chart.canvas().pixelBytes()) / 1e6;
}
BENCHMARK(BM_ChartColourAt)->Arg(8)->Arg(32);

// One pass of the land simulator on its chart: the vessels painted over in trail grey and again
// in red (persistent), last pass's own-ship marks cleared and drawn anew (temporary).
void BM_ChartPass(benchmark::State &state)
{
    DrawingSurface chart;
    loadChart(chart, state);
    double east = 0.0;
    for (auto _ : state) {
        chart.setAutoRedraw(true);
        chart.setFillStyle(FillStyle::Solid);
        for (int v = 0; v < 5; ++v) {
            chart.setFillColour(0xC0C0C0);
            chart.drawCircle(-4.0 + 2 * v + east, 1.0, 0.1, 0xC0C0C0);
            chart.setFillColour(0x0000FF);
            chart.drawCircle(-4.0 + 2 * v + east + 0.01, 1.0, 0.1, 0x0000FF);
        }
        chart.drawPoint(east, 0.0, 0xFF0000);
        chart.setAutoRedraw(false);
        chart.clear();
        chart.setFillStyle(FillStyle::Transparent);
        chart.drawCircle(east, 0.0, 0.054, 0xFF0000);
        chart.drawCircle(east, 0.0, 3.0, 0xFF0000);
        chart.drawLine(east, 0.3, east, 3.0, 0xFF0000);
        east = east > 1.0 ? 0.0 : east + 0.01;
    }
    state.counters["pixelMB"] = static_cast<double>(chart.canvas().pixelBytes()) / 1e6;
}
BENCHMARK(BM_ChartPass)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);

void BM_ChartLoad(benchmark::State &state)
{
    const QImage picture = fourColourChart();
    for (auto _ : state) {
        Canvas chart;
        if (state.range(0) == 32)
            chart.setPixelDepth(PixelDepth::Full);
        chart.loadPicture(picture);
        benchmark::DoNotOptimize(chart.colourAt(10, 10));
    }
}
BENCHMARK(BM_ChartLoad)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond);

}   // namespace
