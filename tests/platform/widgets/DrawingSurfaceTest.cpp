#include "../CanvasPixelCases.h"
#include "platform/widgets/DrawingSurface.h"
#include "platform/widgets/SurfaceOverlays.h"
#include "platform/PixelRaster.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPaintEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

using namespace platform;
using canvascases::Black;
using canvascases::Green;
using canvascases::Red;
using canvascases::seenAt;

// The pixel rules, drawn through the widget.
namespace canvascases {
INSTANTIATE_TYPED_TEST_SUITE_P(DrawingSurface, NorthUp, ::testing::Types<platform::DrawingSurface>);
INSTANTIATE_TYPED_TEST_SUITE_P(DrawingSurface, Drawing, ::testing::Types<platform::DrawingSurface>);
}   // namespace canvascases

TEST(DrawingSurface, AResizeWhileHiddenIsTakenAtTheNextDrawing)
{
    QWidget frame;
    auto *surface = new DrawingSurface(&frame);
    surface->resize(50, 50);
    surface->setScale(0.0, 0.0, 10.0, 10.0);
    frame.hide();
    surface->resize(100, 20);   // no resize event while hidden
    surface->drawPoint(9.95, 9.5, Green);
    EXPECT_EQ(surface->seenImage().size(), QSize(100, 20));
    EXPECT_EQ(surface->pixelAt(9.95, 9.5), QPoint(99, 19));
    EXPECT_EQ(surface->colourAt(9.95, 9.5), Green);
}

TEST(DrawingSurface, PrintsInTheWidgetsFont)
{
    QWidget frame;
    auto *surface = new DrawingSurface(&frame);
    surface->resize(300, 200);
    surface->setBackColour(Black);
    QFont big = surface->font();
    big.setPixelSize(3 * QFontMetrics(big).height());
    frame.setFont(big);   // the surface takes its window's font
    surface->setForeColour(Red);
    surface->setCurrentX(0.0);
    surface->setCurrentY(0.0);
    surface->printText(QStringLiteral("H"));

    // One line of the big font lower (the scale is the pixels), and its ink as tall.
    const int lineHeight = QFontMetrics(surface->font()).height();
    EXPECT_EQ(lineHeight, QFontMetrics(big).height());
    EXPECT_DOUBLE_EQ(surface->currentY(), lineHeight);
    int top = 200, bottom = -1;
    for (const auto &[x, y] : canvascases::pixelsOf(surface->seenImage(), Red)) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    EXPECT_GT(bottom - top, big.pixelSize() / 2);
}

TEST(DrawingSurface, MouseSignalsCarryScaleCoordinates)
{
    DrawingSurface surface;
    surface.resize(200, 100);
    surface.setScale(-10.0, 5.0, 20.0, -10.0);   // 10 px to a unit
    std::vector<std::tuple<char, int, int, double, double>> seen;
    QObject::connect(&surface, &DrawingSurface::mousePressed,
                     [&](int b, int s, double x, double y) { seen.emplace_back('d', b, s, x, y); });
    QObject::connect(&surface, &DrawingSurface::mouseMoved,
                     [&](int b, int s, double x, double y) { seen.emplace_back('m', b, s, x, y); });
    QObject::connect(&surface, &DrawingSurface::mouseReleased,
                     [&](int b, int s, double x, double y) { seen.emplace_back('u', b, s, x, y); });

    auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons,
                    Qt::KeyboardModifiers mods) {
        QMouseEvent event(type, at, surface.mapToGlobal(at), button, buttons, mods);
        QApplication::sendEvent(&surface, &event);
    };
    send(QEvent::MouseButtonPress, {150, 20}, Qt::RightButton, Qt::RightButton, Qt::ShiftModifier);
    send(QEvent::MouseMove, {40.7, 80.2}, Qt::NoButton, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier);
    send(QEvent::MouseButtonRelease, {40, 80}, Qt::RightButton, Qt::NoButton, Qt::AltModifier | Qt::ControlModifier);
    send(QEvent::MouseButtonPress, {0, 0}, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);

    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(std::get<0>(seen[0]), 'd');
    EXPECT_EQ(std::get<1>(seen[0]), 2);
    EXPECT_EQ(std::get<2>(seen[0]), 1);
    EXPECT_NEAR(std::get<3>(seen[0]), 5.05, 1e-12);
    EXPECT_NEAR(std::get<4>(seen[0]), 2.95, 1e-12);
    EXPECT_EQ(std::get<0>(seen[1]), 'm');
    EXPECT_EQ(std::get<0>(seen[2]), 'u');
    EXPECT_EQ(std::get<1>(seen[1]), 2);
    EXPECT_EQ(std::get<2>(seen[1]), 3);
    EXPECT_NEAR(std::get<3>(seen[1]), -5.95, 1e-12);   // the pixel's centre
    EXPECT_NEAR(std::get<4>(seen[1]), -3.05, 1e-12);
    EXPECT_EQ(std::get<1>(seen[2]), 2);
    EXPECT_EQ(std::get<2>(seen[2]), 6);
    EXPECT_EQ(std::get<1>(seen[3]), 1);
    EXPECT_EQ(std::get<2>(seen[3]), 0);
    // A press read back at its point finds the pixel pressed.
    surface.drawPoint(std::get<3>(seen[0]), std::get<4>(seen[0]), Green);
    EXPECT_EQ(seenAt(surface, 150, 20), Green);
}

TEST(DrawingSurface, ResizeSignal)
{
    QWidget frame;
    frame.resize(200, 200);
    auto *surface = new DrawingSurface(&frame);
    surface->resize(30, 30);
    frame.show();
    int count = 0;
    QObject::connect(surface, &DrawingSurface::resized, [&] { ++count; });
    surface->resize(60, 40);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(surface->seenImage().size(), QSize(60, 40));
}

namespace {

// Records the paint events a widget receives.
struct PaintRecorder : QObject {
    std::vector<QRegion> painted;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted.push_back(static_cast<QPaintEvent *>(event)->region());
        return false;
    }
};

void processEventsFor(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
}

// What one drawing on a shown 600 x 600 black surface repaints, and what it shows after.
struct OneRepaint {
    std::vector<QRegion> painted;
    QImage seen;
};

template <class Draw>
OneRepaint repaintOf(Draw &&draw)
{
    DrawingSurface surface;
    surface.resize(600, 600);
    surface.setBackColour(Black);
    surface.show();
    processEventsFor(100);
    PaintRecorder recorder;
    surface.installEventFilter(&recorder);
    draw(surface);
    processEventsFor(100);
    return {recorder.painted, surface.seenImage()};
}

long long areaOf(const QRegion &region)
{
    long long area = 0;
    for (const QRect &r : region)
        area += static_cast<long long>(r.width()) * r.height();
    return area;
}

// The pixels drawn (not black), each checked to lie in the region.
int litPixelsIn(const QImage &seen, const QRegion &region)
{
    int lit = 0;
    for (int y = 0; y < seen.height(); ++y) {
        for (int x = 0; x < seen.width(); ++x) {
            if (seen.pixel(x, y) != QColor(Qt::black).rgb()) {
                ++lit;
                EXPECT_TRUE(region.contains(QPoint(x, y))) << x << "," << y;
                if (!region.contains(QPoint(x, y)))
                    return lit;
            }
        }
    }
    return lit;
}

}   // namespace

TEST(DrawingSurface, ManyDrawingsBecomeOneSmallRepaint)
{
    const OneRepaint repaint = repaintOf([](DrawingSurface &surface) {
        for (int i = 0; i < 500; ++i)
            surface.drawLine(100 + i % 50, 200, 104 + i % 50, 203, Green);
    });
    ASSERT_EQ(repaint.painted.size(), 1u);
    EXPECT_EQ(repaint.painted[0], QRegion(100, 200, 54, 4));   // one rectangle
}

TEST(DrawingSurface, ALongSlantedLineRepaintsTheTilesItCrossesNotItsBoundingBox)
{
    const OneRepaint repaint = repaintOf([](DrawingSurface &surface) {
        surface.setDrawWidth(4);
        surface.drawLine(300, 300, 550, 50, Green);
    });
    ASSERT_EQ(repaint.painted.size(), 1u);
    EXPECT_LT(areaOf(repaint.painted[0]), 250LL * 250 / 4);   // a fraction of the 250 x 250 box
    // Every pixel of the line lies in the repainted region.
    EXPECT_GT(litPixelsIn(repaint.seen, repaint.painted[0]), 900);
}

TEST(DrawingSurface, ALargeRingRepaintsTheTilesAlongItNotItsBoundingBox)
{
    // The range circle drawn onto the chart each pass: repainting its whole box would repaint
    // nearly all of the chart's frame. A small ring lies in few enough tiles to be repainted
    // whole; it is only checked for its pixels.
    const struct {
        int x, y, radius, width;
        bool large;
    } rings[] = {{300, 300, 250, 1, true}, {300, 300, 120, 5, true}, {560, 40, 200, 2, true}, {300, 300, 37, 3, false}};
    for (const auto &ring : rings) {
        SCOPED_TRACE(ring.radius);
        const OneRepaint repaint = repaintOf([&](DrawingSurface &surface) {
            surface.setDrawWidth(ring.width);
            surface.drawCircle(ring.x, ring.y, ring.radius, Green);
        });
        ASSERT_EQ(repaint.painted.size(), 1u);
        const QRect box = QRect(ring.x - ring.radius - ring.width, ring.y - ring.radius - ring.width,
                                2 * (ring.radius + ring.width) + 1, 2 * (ring.radius + ring.width) + 1)
                          & QRect(0, 0, 600, 600);
        if (ring.large) {
            EXPECT_LT(areaOf(repaint.painted[0]), static_cast<long long>(box.width()) * box.height() / 2);
        }
        // Every pixel of the ring lies in the repainted region.
        EXPECT_GT(litPixelsIn(repaint.seen, repaint.painted[0]), ring.radius * ring.width);
    }
}

namespace {

// A chart of four colours, held by the surface at 8 bits unless told otherwise.
QImage fourColours(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(toQRgb(0xE0C8A8));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((x - width / 2) * (x - width / 2) + (y - height / 3) * (y - height / 3) < width * width / 16)
                picture.setPixel(x, y, toQRgb(x % 50 < 25 ? 0xC0E8F0 : 0xA8E0F8));
            else if (y > height * 3 / 4)
                picture.setPixel(x, y, toQRgb(0xC0D8D0));
    return picture;
}

}   // namespace

TEST(DrawingSurface, TheScreenShowsTheCanvasAndItsOverlaysAtEitherDepth)
{
    for (const PixelDepth depth : {PixelDepth::Automatic, PixelDepth::Full}) {
        QWidget frame;
        frame.resize(400, 300);
        auto *surface = new DrawingSurface(&frame);
        surface->canvas().setPixelDepth(depth);
        surface->loadPicture(fourColours(371, 233));
        EXPECT_EQ(surface->canvas().bitsPerPixel(), depth == PixelDepth::Full ? 32 : 8);
        surface->setAutoRedraw(true);
        surface->setFillStyle(FillStyle::Solid);
        surface->setFillColour(Red);
        surface->drawCircle(100, 60, 12, Red);
        surface->setAutoRedraw(false);
        surface->setDrawWidth(3);
        surface->drawLine(5, 220, 360, 10, 0xFF0000);
        auto *line = new SurfaceLine(surface);
        line->setBorderWidth(2);
        line->setBorderColour(Green);
        line->setEnds(20.5, 30.5, 300.5, 190.5);

        QImage expected = surface->seenImage();
        raster::drawLine({reinterpret_cast<std::uint32_t *>(expected.bits()),
                          static_cast<int>(expected.bytesPerLine() / 4), expected.rect()},
                         20, 30, 300, 190, 2, false, toQRgb(Green), raster::RasterOp::Copy);
        EXPECT_EQ(surface->grab().toImage().convertToFormat(QImage::Format_RGB32), expected);
    }
}

TEST(DrawingSurface, EveryChangedPixelIsRepainted)
{
    DrawingSurface surface;
    surface.loadPicture(fourColours(300, 200));
    ASSERT_EQ(surface.canvas().bitsPerPixel(), 8);
    surface.show();
    processEventsFor(100);
    PaintRecorder recorder;
    surface.installEventFilter(&recorder);

    unsigned seed = 5;
    auto next = [&](int n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 8) % static_cast<unsigned>(n));
    };
    QImage shown = surface.seenImage();
    for (int step = 0; step < 24; ++step) {
        // A few drawings of any kind, then events as the program's loop handles them.
        for (int i = 0; i < 1 + next(4); ++i) {
            surface.setAutoRedraw(next(3) == 0);
            surface.setDrawMode(static_cast<DrawMode>(next(3)));
            surface.setDrawWidth(1 + next(4));
            switch (next(5)) {
            case 0: surface.drawLine(next(300), next(200), next(300), next(200), Green); break;
            case 1: surface.drawCircle(next(300), next(200), next(60), 0xFF0000); break;
            case 2: surface.drawPoint(next(300), next(200), Red); break;
            case 3: surface.refresh(); break;
            default: surface.clear(); break;
            }
        }
        recorder.painted.clear();
        processEventsFor(80);
        QRegion painted;
        for (const QRegion &r : recorder.painted)
            painted += r;
        const QImage now = surface.seenImage();
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 300; ++x) {
                if (now.pixel(x, y) != shown.pixel(x, y)) {
                    ASSERT_TRUE(painted.contains(QPoint(x, y))) << step << ": " << x << "," << y;
                }
            }
        }
        shown = now;
    }
}

TEST(DrawingSurface, DrawingThatGoesOnShowsSoonButNoMoreOftenThanItsInterval)
{
    DrawingSurface surface;
    surface.resize(200, 200);
    surface.setBackColour(Black);
    surface.show();
    processEventsFor(100);
    PaintRecorder recorder;
    surface.installEventFilter(&recorder);

    QElapsedTimer timer;
    timer.start();
    int i = 0;
    while (timer.elapsed() < 600) {
        surface.drawPoint(10 + i % 180, 10 + (i / 180) % 180, Green);
        ++i;
        QApplication::processEvents();
    }
    const auto paints = static_cast<int>(recorder.painted.size());
    EXPECT_LE(paints, 600 / 25 + 2);
    EXPECT_GE(paints, 5);   // shown while it goes on, not only once it ends
}
