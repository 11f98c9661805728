// How a canvas holds its pixels: the persistent image only where temporary drawing covers it,
// 8 bits a pixel for a picture of few colours. Whatever it holds, long runs of drawing, refreshes,
// clears, new back colours and resizes read back exactly as two whole 32-bit images would.
#include "platform/Canvas.h"
#include "platform/PixelRaster.h"

#include <QRegion>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace platform;

namespace {

constexpr ColourValue Water = 0xE0C8A8;
constexpr ColourValue Land = 0xC0E8F0;
constexpr ColourValue HighLand = 0xA8E0F8;
constexpr ColourValue Drying = 0xC0D8D0;

// A chart of four colours with a size that is no multiple of any tile.
QImage fourColourChart(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(toQRgb(Water));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int dx = x - width / 3, dy = y - height / 2;
            if (dx * dx + dy * dy < width * width / 30)
                picture.setPixel(x, y, toQRgb(Land));
            else if (x > width * 3 / 4 && y % 40 < 25)
                picture.setPixel(x, y, toQRgb(HighLand));
            else if (y > height * 4 / 5 && x % 70 < 30)
                picture.setPixel(x, y, toQRgb(Drying));
        }
    }
    return picture;
}

// The rules as two whole 32-bit images: drawing goes into the seen image, and into the
// persistent one too with auto-redraw on; a refresh shows the persistent image again; a clear
// with auto-redraw on puts both back to the picture on the back colour.
struct TwoImages {
    QImage picture;
    QRgb back = toQRgb(colour::White);
    QImage seen, persistent;

    explicit TwoImages(const QImage &chart) : picture(chart.convertToFormat(QImage::Format_RGB32))
    {
        seen = base(picture.size());
        persistent = seen;
    }
    // Without a picture: the back colour alone.
    explicit TwoImages(const QSize &size)
    {
        seen = base(size);
        persistent = seen;
    }
    QImage base(const QSize &size) const
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(back);
        for (int y = 0; y < std::min(size.height(), picture.height()); ++y)
            for (int x = 0; x < std::min(size.width(), picture.width()); ++x)
                image.setPixel(x, y, picture.pixel(x, y));
        return image;
    }
    template <class Draw>
    void draw(bool autoRedraw, Draw &&figure)
    {
        figure(target(seen));
        if (autoRedraw)
            figure(target(persistent));
    }
    static raster::Target target(QImage &image)
    {
        return raster::Target{reinterpret_cast<std::uint32_t *>(image.bits()),
                              static_cast<int>(image.bytesPerLine() / 4), image.rect()};
    }
    void resize(const QSize &size)
    {
        auto keep = [&](const QImage &old) {
            QImage image = base(size);
            for (int y = 0; y < std::min(size.height(), old.height()); ++y)
                for (int x = 0; x < std::min(size.width(), old.width()); ++x)
                    image.setPixel(x, y, old.pixel(x, y));
            return image;
        };
        seen = keep(seen);
        persistent = keep(persistent);
    }
};

raster::RasterOp opOf(DrawMode mode)
{
    return mode == DrawMode::XorPen       ? raster::RasterOp::Xor
           : mode == DrawMode::MaskNotPen ? raster::RasterOp::MaskNot
                                          : raster::RasterOp::Copy;
}

// Where a canvas and the two images first differ, or nothing.
std::string firstDifference(const QImage &canvas, const QImage &model)
{
    if (canvas.size() != model.size())
        return "size";
    for (int y = 0; y < model.height(); ++y)
        for (int x = 0; x < model.width(); ++x)
            if (canvas.pixel(x, y) != model.pixel(x, y))
                return std::to_string(x) + "," + std::to_string(y);
    return {};
}

enum class Colours { Few, Any };

// A long random run of what the programs do to a canvas, on the canvas and on the two images.
void runAgainstTwoImages(Canvas &canvas, TwoImages &model, unsigned seed, bool copyPenOnly, Colours colours, int steps)
{
    std::mt19937 random(seed);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const ColourValue pens[] = {colour::Green, colour::White, colour::Red, colour::Blue, 0xC0C0C0, colour::Black, Land};
    auto pen = [&]() -> ColourValue {
        return colours == Colours::Any && pick(3) == 0 ? random() & 0xFFFFFFu : pens[pick(7)];
    };
    for (int step = 0; step < steps; ++step) {
        const int w = canvas.width(), h = canvas.height();
        const int what = pick(100);
        const bool autoRedraw = pick(3) == 0;
        const DrawMode mode = copyPenOnly ? DrawMode::CopyPen : static_cast<DrawMode>(pick(3));
        canvas.setAutoRedraw(autoRedraw);
        canvas.setDrawMode(mode);
        const raster::RasterOp op = opOf(mode);
        std::string did;
        if (what < 35) {
            const int width = 1 + pick(pick(4) == 0 ? 12 : 3);
            const bool dotted = pick(4) == 0;
            const int x0 = pick(w + 20) - 10, y0 = pick(h + 20) - 10;
            const int x1 = pick(2) ? pick(w + 20) - 10 : x0 + pick(13) - 6,
                      y1 = pick(2) ? pick(h + 20) - 10 : y0 + pick(13) - 6;
            const ColourValue c = pen();
            canvas.setDrawWidth(width);
            canvas.setDrawStyle(dotted ? DrawStyle::Dotted : DrawStyle::Solid);
            canvas.drawLine(x0 + 0.5, y0 + 0.5, x1 + 0.5, y1 + 0.5, c);
            model.draw(autoRedraw, [&](const raster::Target &t) {
                raster::drawLine(t, x0, y0, x1, y1, width, dotted, toQRgb(c), op);
            });
            did = "line";
        } else if (what < 55) {
            const int width = 1 + pick(3), radius = pick(pick(5) == 0 ? w : 12);
            const int cx = pick(w), cy = pick(h);
            const bool filled = pick(2) == 0;
            const ColourValue c = pen(), f = pen();
            canvas.setDrawWidth(width);
            canvas.setFillStyle(filled ? FillStyle::Solid : FillStyle::Transparent);
            canvas.setFillColour(f);
            canvas.drawCircle(cx + 0.5, cy + 0.5, radius, c);
            const QRgb fill = toQRgb(f);
            model.draw(autoRedraw, [&](const raster::Target &t) {
                raster::drawCircle(t, cx, cy, radius, width, toQRgb(c), filled ? &fill : nullptr, op);
            });
            did = "circle";
        } else if (what < 85) {
            const int width = 1 + pick(3), x = pick(w), y = pick(h);
            const ColourValue c = pen();
            canvas.setDrawWidth(width);
            canvas.drawPoint(x + 0.5, y + 0.5, c);
            model.draw(autoRedraw, [&](const raster::Target &t) { raster::fillBlock(t, x, y, width, toQRgb(c), op); });
            did = "point";
        } else if (what < 91) {
            canvas.refresh();
            model.seen = model.persistent.copy();
            did = "refresh";
        } else if (what < 96) {
            canvas.clear();
            if (autoRedraw)
                model.persistent = model.base(model.persistent.size());
            model.seen = model.persistent.copy();
            did = "clear";
        } else if (what < 98) {
            const ColourValue c = pick(2) ? Water : colour::Black;
            canvas.setBackColour(c);
            model.back = toQRgb(c);
            model.seen = model.base(model.seen.size());
            model.persistent = model.seen.copy();
            did = "back colour";
        } else {
            const QSize size(std::max(1, w + pick(41) - 20), std::max(1, h + pick(41) - 20));
            canvas.resize(size);
            model.resize(size);
            did = "resize";
        }
        ASSERT_EQ(firstDifference(canvas.seenImage(), model.seen), "") << "seen, step " << step << " " << did;
        if (step % 16 == 0 || did == "resize" || did == "clear") {
            ASSERT_EQ(firstDifference(canvas.persistentImage(), model.persistent), "")
                << "persistent, step " << step << " " << did;
        }
        for (int i = 0; i < 8; ++i) {
            const int x = pick(canvas.width()), y = pick(canvas.height());
            ASSERT_EQ(canvas.colourAt(x + 0.5, y + 0.5), fromQRgb(model.seen.pixel(x, y))) << step;
        }
    }
    ASSERT_EQ(firstDifference(canvas.persistentImage(), model.persistent), "");
}

}   // namespace

TEST(CanvasLayers, AChartOfFewColoursIsHeldAtEightBitsAndReadsBackAsTwoWholeImages)
{
    for (unsigned seed = 1; seed <= 3; ++seed) {
        const QImage chart = fourColourChart(203, 157);
        Canvas canvas;
        canvas.loadPicture(chart);
        EXPECT_EQ(canvas.bitsPerPixel(), 8);
        TwoImages model(chart);
        runAgainstTwoImages(canvas, model, seed, true, Colours::Few, 400);
        EXPECT_EQ(canvas.bitsPerPixel(), 8) << "copy pen in a few colours needs no more";
    }
}

TEST(CanvasLayers, EveryDrawModeReadsBackAsTwoWholeImagesAtEitherDepth)
{
    for (const PixelDepth depth : {PixelDepth::Automatic, PixelDepth::Full}) {
        for (unsigned seed = 11; seed <= 13; ++seed) {
            const QImage chart = fourColourChart(150, 97);
            Canvas canvas;
            canvas.setPixelDepth(depth);
            canvas.loadPicture(chart);
            EXPECT_EQ(canvas.bitsPerPixel(), depth == PixelDepth::Full ? 32 : 8);
            TwoImages model(chart);
            runAgainstTwoImages(canvas, model, seed, false, Colours::Few, 400);
        }
    }
}

TEST(CanvasLayers, DrawingInMoreColoursThanTheTableHoldsGoesOverToThirtyTwoBits)
{
    const QImage chart = fourColourChart(120, 90);
    Canvas canvas;
    canvas.loadPicture(chart);
    TwoImages model(chart);
    runAgainstTwoImages(canvas, model, 21, false, Colours::Any, 600);
    EXPECT_EQ(canvas.bitsPerPixel(), 32);
}

TEST(CanvasLayers, ACanvasWithoutAPictureReadsBackAsTwoWholeImages)
{
    Canvas canvas;
    canvas.resize(130, 110);
    EXPECT_EQ(canvas.bitsPerPixel(), 32);
    TwoImages model(QSize(130, 110));
    runAgainstTwoImages(canvas, model, 31, false, Colours::Few, 400);
}

// The same drawing, printed text included, on a canvas held at 8 bits and one held at 32.
TEST(CanvasLayers, AnEightBitCanvasReadsBackWhatAThirtyTwoBitOneDoes)
{
    const QImage chart = fourColourChart(180, 140);
    Canvas eight, full;
    full.setPixelDepth(PixelDepth::Full);
    for (Canvas *c : {&eight, &full}) {
        c->loadPicture(chart);
        c->setScale(-3.0, 2.0, 6.0, -4.0);
    }
    ASSERT_EQ(eight.bitsPerPixel(), 8);
    ASSERT_EQ(full.bitsPerPixel(), 32);
    std::mt19937 random(7);
    auto unit = [&] { return std::uniform_real_distribution<double>(-3.2, 3.2)(random); };
    const ColourValue pens[] = {colour::Green, colour::White, colour::Red, 0xFF0000, 0xC0C0C0, 0x123456};
    for (int step = 0; step < 300; ++step) {
        const int what = static_cast<int>(random() % 6);
        const DrawMode mode = static_cast<DrawMode>(random() % 3);
        const bool autoRedraw = random() % 3 == 0;
        const ColourValue pen = pens[random() % 6];
        const int width = 1 + static_cast<int>(random() % 4);
        const double x = unit(), y = unit(), x2 = unit(), y2 = unit();
        const bool dotted = random() % 3 == 0;
        const bool filled = random() % 2 == 0;
        for (Canvas *c : {&eight, &full}) {
            c->setDrawMode(mode);
            c->setAutoRedraw(autoRedraw);
            c->setDrawWidth(width);
            c->setDrawStyle(dotted ? DrawStyle::Dotted : DrawStyle::Solid);
            c->setFillStyle(filled ? FillStyle::Solid : FillStyle::Transparent);
            c->setFillColour(pens[(step + 1) % 6]);
            c->setForeColour(pen);
            switch (what) {
            case 0: c->drawLine(x, y, x2, y2); break;
            case 1: c->drawCircle(x, y, std::abs(x2) / 2); break;
            case 2: c->drawPoint(x, y); break;
            case 3:
                c->setCurrentX(x);
                c->setCurrentY(y);
                c->printText(QStringLiteral("EBL 123\nVRM"));
                break;
            case 4: c->refresh(); break;
            default: c->clear(); break;
            }
        }
        ASSERT_EQ(firstDifference(eight.seenImage(), full.seenImage()), "") << step;
        ASSERT_EQ(firstDifference(eight.persistentImage(), full.persistentImage()), "") << step;
        ASSERT_EQ(eight.colourAt(x, y), full.colourAt(x, y)) << step;
    }
}

// What an 8-bit canvas shows its viewer, copied out, is the seen image.
TEST(CanvasLayers, CopiedPixelsAreTheSeenImageAtEitherDepth)
{
    Canvas canvas;
    canvas.loadPicture(fourColourChart(90, 70));
    canvas.setDrawWidth(3);
    canvas.drawLine(5, 5, 80, 60, colour::Green);
    ASSERT_EQ(canvas.bitsPerPixel(), 8);
    const QImage seen = canvas.seenImage();
    QImage whole(canvas.size(), QImage::Format_RGB32);
    whole.fill(0);
    canvas.copySeen(whole, canvas.rect());
    EXPECT_EQ(whole, seen);
    QImage part(20, 10, QImage::Format_RGB32);
    canvas.copySeen(part, QRect(30, 25, 20, 10), QPoint(0, 0));
    EXPECT_EQ(part, seen.copy(30, 25, 20, 10));
    // seenPixels() paints as the seen image.
    EXPECT_EQ(canvas.seenPixels().convertToFormat(QImage::Format_RGB32), seen);
}

namespace {

struct RegionViewer : CanvasViewer {
    QRegion region;
    void canvasChanged(const QRect &pixels) override { region += pixels; }
    void canvasResized(const QSize &) override {}
};

long long areaOf(const QRegion &region)
{
    long long area = 0;
    for (const QRect &r : region)
        area += static_cast<long long>(r.width()) * r.height();
    return area;
}

}   // namespace

// The land simulator's chart: a large picture of four colours, vessels painted into it, the own
// ship's marks drawn over it and taken away again every pass.
TEST(CanvasLayers, AChartHoldsOneEightBitImageAndAPassPutsBackOnlyItsOwnMarks)
{
    constexpr int W = 2400, H = 2000;
    Canvas chart;
    chart.loadPicture(fourColourChart(W, H));
    ASSERT_EQ(chart.bitsPerPixel(), 8);
    EXPECT_LT(chart.pixelBytes(), std::size_t(W) * H * 5 / 4);   // one 8-bit image and little else

    chart.setScale(-9.0, 7.5, 18.0, -15.0);
    for (int pass = 0; pass < 3; ++pass) {
        // The vessels, persistent; then the own ship's marks, temporary.
        chart.setAutoRedraw(true);
        chart.setFillStyle(FillStyle::Solid);
        chart.setFillColour(colour::Red);
        chart.drawCircle(1.0 + pass * 0.1, 1.0, 0.1, colour::Red);
        chart.drawPoint(-0.5 - pass * 0.01, 0.2, colour::Blue);
        chart.setAutoRedraw(false);
        RegionViewer viewer;
        chart.setViewer(&viewer);
        const QImage before = chart.seenImage();
        chart.clear();
        const QImage after = chart.seenImage();
        chart.setViewer(nullptr);
        // Only last pass's marks went, and only they were reported.
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                if (before.pixel(x, y) != after.pixel(x, y)) {
                    ASSERT_TRUE(viewer.region.contains(QPoint(x, y))) << x << "," << y;
                }
            }
        }
        EXPECT_LT(areaOf(viewer.region), std::int64_t(W) * H / 10) << pass;

        chart.setFillStyle(FillStyle::Transparent);
        chart.drawCircle(-0.5, 0.2, 0.054, colour::Blue);
        chart.drawCircle(-0.5, 0.2, 3.0, colour::Blue);
        chart.drawLine(-0.5, 0.5, -0.5, 3.2, colour::Blue);
        chart.setDrawWidth(2);
        for (int i = 0; i < 2000; ++i)
            chart.drawPoint(-0.5 + 2.5 * std::sin(i * 0.37) * (i % 97) / 97.0,
                            0.2 + 2.5 * std::cos(i * 0.37) * (i % 97) / 97.0, colour::Green);
        chart.setDrawWidth(1);
    }
    EXPECT_EQ(chart.bitsPerPixel(), 8);
    EXPECT_LT(chart.pixelBytes(), std::size_t(W) * H * 3 / 2);
    EXPECT_EQ(chart.colourAt(1.2, 1.0), colour::Red);
    EXPECT_EQ(chart.colourAt(-0.5 + 3.0, 0.2), colour::Blue);
}

TEST(CanvasLayers, APictureOfManyColoursIsHeldAtThirtyTwoBits)
{
    QImage photo(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            photo.setPixel(x, y, qRgb(x * 4, y * 5, (x * y) % 256));
    Canvas canvas;
    canvas.loadPicture(photo);
    EXPECT_EQ(canvas.bitsPerPixel(), 32);
    EXPECT_EQ(canvas.seenImage(), photo);
    canvas.setAutoRedraw(true);
    canvas.drawPoint(3.5, 3.5, colour::Green);
    canvas.clear();
    EXPECT_EQ(canvas.seenImage(), photo);
}

// Temporary drawing over most of a canvas keeps all of its persistent pixels; a resize then
// carries both images over as they were.
TEST(CanvasLayers, ACanvasCoveredByTemporaryDrawingResizesAsTwoWholeImages)
{
    for (const bool picture : {false, true}) {
        const QImage chart = fourColourChart(70, 60);
        Canvas canvas;
        if (picture)
            canvas.loadPicture(chart);
        else
            canvas.resize(70, 60);
        TwoImages model = picture ? TwoImages(chart) : TwoImages(QSize(70, 60));
        canvas.setAutoRedraw(false);
        canvas.setFillStyle(FillStyle::Solid);
        canvas.setFillColour(colour::Green);
        canvas.drawCircle(35.5, 30.5, 26, colour::White);
        const QRgb fill = toQRgb(colour::Green);
        model.draw(false, [&](const raster::Target &t) {
            raster::drawCircle(t, 35, 30, 26, 1, toQRgb(colour::White), &fill, raster::RasterOp::Copy);
        });
        canvas.setAutoRedraw(true);
        canvas.setDrawWidth(5);
        canvas.drawPoint(10.5, 50.5, colour::Red);
        model.draw(true, [&](const raster::Target &t) {
            raster::fillBlock(t, 10, 50, 5, toQRgb(colour::Red), raster::RasterOp::Copy);
        });
        for (const QSize size : {QSize(90, 75), QSize(40, 70), QSize(70, 60)}) {
            canvas.resize(size);
            model.resize(size);
            EXPECT_EQ(firstDifference(canvas.seenImage(), model.seen), "") << size.width();
            EXPECT_EQ(firstDifference(canvas.persistentImage(), model.persistent), "") << size.width();
            // Drawing after the resize still keeps what it covers apart.
            canvas.setAutoRedraw(false);
            canvas.setDrawWidth(3);
            canvas.drawLine(0.5, 0.5, size.width() - 0.5, size.height() - 0.5, colour::Blue);
            model.draw(false, [&](const raster::Target &t) {
                raster::drawLine(t, 0, 0, size.width() - 1, size.height() - 1, 3, false, toQRgb(colour::Blue),
                                 raster::RasterOp::Copy);
            });
            canvas.setAutoRedraw(true);
            canvas.refresh();
            model.seen = model.persistent.copy();
            EXPECT_EQ(firstDifference(canvas.seenImage(), model.seen), "") << size.width();
        }
    }
}
