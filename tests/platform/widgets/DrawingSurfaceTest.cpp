#include "support/ImagePixels.h"
#include "support/ErrorNumber.h"
#include "platform/widgets/DrawingSurface.h"
#include "platform/RuntimeError.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QPaintEvent>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

using testsupport::pixelsOf;

using namespace platform;
using testsupport::errorOf;

namespace {

constexpr ColourValue Green = 0x00FF00;
constexpr ColourValue White = 0xFFFFFF;
constexpr ColourValue Black = 0x000000;
constexpr ColourValue Red = 0x0000FF;
constexpr ColourValue Magenta = 0xFF00FF;

// The colour value of a pixel of the seen image.
ColourValue seenAt(const DrawingSurface &s, int x, int y)
{
    return fromQRgb(s.seenImage().pixel(x, y));
}

std::map<ColourValue, int> colourCounts(const QImage &image)
{
    std::map<ColourValue, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[fromQRgb(image.pixel(x, y))];
    return counts;
}

// A 600 x 600 radar-like surface: 20 nm across, north at the top, centre (0, 0).
struct NorthUp : ::testing::Test {
    DrawingSurface surface;
    NorthUp()
    {
        surface.resize(600, 600);
        surface.setScale(-10.0, 10.0, 20.0, -20.0);
        surface.setBackColour(Black);
    }
};

QImage chartPicture()
{
    // Water with a land square; the pixel colours are what the sweep reads.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(toQRgb(0x804020));
    for (int y = 5; y < 15; ++y)
        for (int x = 10; x < 20; ++x)
            picture.setPixel(x, y, toQRgb(0xC0E8F0));
    return picture;
}

} // namespace

TEST_F(NorthUp, PointDrawnIsReadBackWhereItWasDrawn)
{
    const struct { double x, y; int px, py; } cases[] = {
        {0.0, 0.0, 300, 300},        // centre
        {-10.0, 10.0, 0, 0},         // top-left corner is the scale's left/top
        {9.99, -9.99, 599, 599},     // bottom-right corner
        {-10.0, -9.99, 0, 599},
        {9.99, 10.0, 599, 0},
        {2.5, 7.25, 375, 82},        // north is up: a larger y lies higher
        {-0.01, 0.01, 299, 299},     // floor of the pixel position
    };
    for (const auto &c : cases) {
        surface.setDrawWidth(1);
        surface.drawPoint(c.x, c.y, Green);
        EXPECT_EQ(surface.pixelAt(c.x, c.y), QPoint(c.px, c.py)) << c.x << "," << c.y;
        EXPECT_EQ(seenAt(surface, c.px, c.py), Green) << c.x << "," << c.y;
        EXPECT_EQ(surface.colourAt(c.x, c.y), Green) << c.x << "," << c.y;
    }
    EXPECT_EQ(surface.colourAt(5.0, 5.0), Black);
}

TEST_F(NorthUp, OutsideThePictureReadsNoColour)
{
    const std::pair<double, double> outside[] = {
        {-10.01, 0.0}, {10.0, 0.0}, {0.0, 10.01}, {0.0, -10.0}, {1e30, 0.0}, {0.0, -1e30},
        {std::nan(""), 0.0}, {0.0, std::numeric_limits<double>::infinity()},
    };
    for (const auto &[x, y] : outside)
        EXPECT_EQ(surface.colourAt(x, y), NoColour) << x << "," << y;
    EXPECT_EQ(NoColour, static_cast<ColourValue>(-1));
}

TEST_F(NorthUp, ScaleStaysAndMappingFollowsAResize)
{
    surface.resize(300, 150);
    surface.drawPoint(5.0, -5.0, Green);   // lands on the new pixel grid
    EXPECT_DOUBLE_EQ(surface.scaleWidth(), 20.0);
    EXPECT_DOUBLE_EQ(surface.scaleHeight(), -20.0);
    EXPECT_EQ(surface.pixelAt(5.0, -5.0), QPoint(225, 112));
    EXPECT_EQ(surface.colourAt(5.0, -5.0), Green);
    EXPECT_EQ(surface.seenImage().size(), QSize(300, 150));
    EXPECT_DOUBLE_EQ(surface.unitsPerPixelX(), 20.0 / 300);
    EXPECT_DOUBLE_EQ(surface.unitsPerPixelY(), -20.0 / 150);
    // The corners still bound the scale.
    EXPECT_EQ(surface.pixelAt(-10.0, 10.0), QPoint(0, 0));
    EXPECT_EQ(surface.colourAt(9.99, -9.99), Black);
    EXPECT_EQ(surface.colourAt(10.0, -9.99), NoColour);
}

TEST_F(NorthUp, ConversionsBothWays)
{
    EXPECT_DOUBLE_EQ(surface.toPixelX(-10.0), 0.0);
    EXPECT_DOUBLE_EQ(surface.toPixelY(-10.0), 600.0);
    const QPointF centre = surface.pixelCentre(QPoint(300, 300));
    EXPECT_EQ(surface.pixelAt(centre.x(), centre.y()), QPoint(300, 300));
    EXPECT_NEAR(centre.x(), 1.0 / 60, 1e-12);
    EXPECT_NEAR(centre.y(), -1.0 / 60, 1e-12);
    const QPointF p = surface.toScale(QPointF(150, 450));
    EXPECT_DOUBLE_EQ(p.x(), -5.0);
    EXPECT_DOUBLE_EQ(p.y(), -5.0);
    // Setting the parts one by one, as the windows do.
    surface.setScaleLeft(100.0);
    surface.setScaleTop(50.0);
    EXPECT_EQ(surface.pixelAt(110.0, 40.0), QPoint(300, 300));
}

TEST(DrawingSurface, UntilAScaleIsSetTheScaleIsPixels)
{
    DrawingSurface surface;
    surface.resize(50, 40);
    surface.drawPoint(10.0, 20.0, Red);
    EXPECT_EQ(seenAt(surface, 10, 20), Red);
    EXPECT_DOUBLE_EQ(surface.scaleWidth(), 50.0);
    surface.resize(60, 30);
    surface.drawPoint(59.0, 29.0, Red);
    EXPECT_DOUBLE_EQ(surface.scaleWidth(), 60.0);
    EXPECT_DOUBLE_EQ(surface.scaleHeight(), 30.0);
    EXPECT_EQ(seenAt(surface, 59, 29), Red);
    EXPECT_EQ(seenAt(surface, 10, 20), Red);   // drawing that still fits is kept
}

TEST(DrawingSurface, RefusesBadValues)
{
    DrawingSurface surface;
    surface.resize(20, 20);
    EXPECT_EQ(errorOf([&] { surface.setScaleWidth(0.0); }), err::InvalidPropertyValue);
    EXPECT_EQ(errorOf([&] { surface.setScaleHeight(std::nan("")); }), err::InvalidPropertyValue);
    EXPECT_EQ(errorOf([&] { surface.setDrawWidth(0); }), err::InvalidPropertyValue);
    EXPECT_EQ(errorOf([&] { surface.setDrawWidth(32768); }), err::InvalidPropertyValue);
    EXPECT_EQ(errorOf([&] { surface.drawLine(0, 0, std::nan(""), 1); }), err::Overflow);
    EXPECT_EQ(errorOf([&] { surface.drawPoint(std::numeric_limits<double>::infinity(), 1); }), err::Overflow);
    EXPECT_EQ(errorOf([&] { surface.drawCircle(5, 5, -1); }), err::InvalidProcedureCall);
    EXPECT_EQ(errorOf([&] { surface.loadPicture(QByteArray("not a picture")); }), err::InvalidPicture);
    EXPECT_EQ(surface.drawWidth(), 1);
    EXPECT_DOUBLE_EQ(surface.scaleWidth(), 20.0);
}

TEST_F(NorthUp, DrawModesBitByBit)
{
    const struct { DrawMode mode; ColourValue under, pen, result; } cases[] = {
        {DrawMode::MaskNotPen, White, Green, Magenta},   // the sweep's wipe leaves plot marks magenta
        {DrawMode::MaskNotPen, Green, Green, Black},     // and removes echoes
        {DrawMode::MaskNotPen, Magenta, Green, Magenta},
        {DrawMode::XorPen, White, Green, Magenta},
        {DrawMode::XorPen, 0x123456, 0x00FF00, 0x12CB56},
        {DrawMode::CopyPen, White, Green, Green},
    };
    for (const auto &c : cases) {
        surface.setDrawMode(DrawMode::CopyPen);
        surface.setDrawWidth(4);
        surface.drawPoint(0.0, 0.0, c.under);
        surface.setDrawMode(c.mode);
        surface.setDrawWidth(2);
        surface.drawLine(-0.2, 0.0, 0.2, 0.0, c.pen);
        EXPECT_EQ(surface.colourAt(0.0, 0.0), c.result) << std::hex << c.under << " " << c.pen;
        // Only the line's pixels changed.
        EXPECT_EQ(surface.colourAt(0.0, 0.06), c.under);
    }
}

TEST_F(NorthUp, XorDrawnTwiceRestoresThePicture)
{
    surface.loadPicture(chartPicture());
    surface.setScale(0.0, 3.0, 4.0, -3.0);
    const QImage before = surface.seenImage();
    surface.setDrawMode(DrawMode::XorPen);
    for (int pass = 0; pass < 2; ++pass) {
        surface.setDrawWidth(1);
        surface.setDrawStyle(DrawStyle::Dotted);
        surface.drawLine(0.2, 0.2, 3.7, 2.9, Green);
        surface.setDrawStyle(DrawStyle::Solid);
        surface.setDrawWidth(3);
        surface.drawLine(3.9, 0.1, 0.0, 2.5, 0xFFFFFF);
        surface.setFillStyle(FillStyle::Solid);
        surface.setFillColour(0x0000FF);
        surface.drawCircle(1.5, 1.0, 0.6, Green);
        surface.setDrawWidth(2);
        surface.drawPoint(1.5, 1.0, 0xABCDEF);
        if (pass == 0) {
            EXPECT_NE(surface.seenImage(), before);
        }
    }
    EXPECT_EQ(surface.seenImage(), before);
}

TEST_F(NorthUp, DottedLineFollowsItsPattern)
{
    // One pixel is 1/30 nm; a horizontal dotted line of 12 pixels from pixel 300.
    surface.setDrawStyle(DrawStyle::Dotted);
    surface.drawLine(0.0, 0.0, 15.5 / 30, 0.0, Green);
    std::string row;
    for (int x = 298; x < 318; ++x)
        row += seenAt(surface, x, 300) == Green ? '#' : '.';
    EXPECT_EQ(row, "..##..##..##..##....");
    // A wider dotted line is solid.
    surface.setDrawWidth(2);
    surface.drawLine(0.0, -3.0, 11.5 / 30, -3.0, Green);
    int solid = 0;
    for (int x = 300; x < 312; ++x)
        solid += seenAt(surface, x, 389) == Green;
    EXPECT_EQ(solid, 12);
}

TEST_F(NorthUp, CirclesOpenAndFilled)
{
    surface.setFillColour(Red);
    surface.setFillStyle(FillStyle::Solid);
    surface.drawCircle(-5.0, 5.0, 1.0, Green);   // 30 pixels
    const QPoint c = surface.pixelAt(-5.0, 5.0);
    EXPECT_EQ(seenAt(surface, c.x(), c.y()), Red);
    EXPECT_EQ(seenAt(surface, c.x() + 29, c.y()), Red);
    EXPECT_EQ(seenAt(surface, c.x() + 30, c.y()), Green);   // the rim, at the radius
    EXPECT_EQ(seenAt(surface, c.x() + 31, c.y()), Black);
    EXPECT_EQ(seenAt(surface, c.x(), c.y() - 30), Green);

    // Transparent fill leaves the inside as it was.
    surface.setDrawWidth(4);
    surface.drawPoint(5.0, 5.0, White);
    surface.setDrawWidth(1);
    surface.setFillStyle(FillStyle::Transparent);
    surface.setForeColour(0xFFFF00);
    surface.drawCircle(5.0, 5.0, 0.5);   // in the fore colour
    const QPoint d = surface.pixelAt(5.0, 5.0);
    EXPECT_EQ(seenAt(surface, d.x(), d.y()), White);
    EXPECT_EQ(seenAt(surface, d.x() + 10, d.y()), Black);
    EXPECT_EQ(seenAt(surface, d.x() - 15, d.y()), 0xFFFF00u);

    // The ring's pixels, and nothing else, hold the outline colour.
    const auto counts = colourCounts(surface.seenImage());
    EXPECT_EQ(counts.size(), 5u);   // black, green, red, white, the fore colour
}

TEST(DrawingSurface, CircleRadiusIsInHorizontalUnits)
{
    DrawingSurface surface;
    surface.resize(200, 100);
    surface.setScale(0.0, 10.0, 20.0, -40.0);   // 10 px per unit across, 2.5 down
    surface.setBackColour(Black);
    surface.drawCircle(10.0, -10.0, 3.0, Green);
    const QPoint c = surface.pixelAt(10.0, -10.0);
    EXPECT_EQ(c, QPoint(100, 50));
    EXPECT_EQ(seenAt(surface, 130, 50), Green);
    EXPECT_EQ(seenAt(surface, 100, 20), Green);   // a round circle in pixels
    EXPECT_EQ(seenAt(surface, 70, 50), Green);
}

TEST_F(NorthUp, PointsOfWidthOneAndTwo)
{
    surface.drawPoint(0.0, 0.0, Green);
    EXPECT_EQ(pixelsOf(surface.seenImage(), Green), (std::set<std::pair<int, int>>{{300, 300}}));
    surface.setDrawWidth(2);
    surface.drawPoint(-5.0, 5.0, Red);   // pixel (150, 150): block 149..150
    EXPECT_EQ(pixelsOf(surface.seenImage(), Red),
              (std::set<std::pair<int, int>>{{149, 149}, {150, 149}, {149, 150}, {150, 150}}));
    EXPECT_EQ(surface.colourAt(-5.0, 5.0), Red);
}

TEST(DrawingSurface, PersistentImageAndTemporaryLayer)
{
    // Each case: auto-redraw while drawing, then the operation, then what the seen and
    // persistent images hold at the drawn point.
    enum class Then { Nothing, Refresh, ClearWithAutoRedraw, ClearWithoutAutoRedraw };
    const struct {
        bool autoRedraw;
        Then then;
        bool seen, persistent;
    } cases[] = {
        {true, Then::Nothing, true, true},
        {false, Then::Nothing, true, false},
        {true, Then::Refresh, true, true},
        {false, Then::Refresh, false, false},
        {true, Then::ClearWithAutoRedraw, false, false},
        {false, Then::ClearWithAutoRedraw, false, false},
        {true, Then::ClearWithoutAutoRedraw, true, true},
        {false, Then::ClearWithoutAutoRedraw, false, false},
    };
    for (const auto &c : cases) {
        DrawingSurface surface;
        surface.resize(40, 40);
        surface.setBackColour(Black);
        // Persistent drawing beneath, made with auto-redraw on: it survives everything but a
        // clear with auto-redraw on.
        surface.setAutoRedraw(true);
        surface.drawPoint(30, 30, Red);
        surface.setAutoRedraw(c.autoRedraw);
        surface.drawPoint(10, 10, Green);
        EXPECT_EQ(surface.colourAt(10, 10), Green);
        switch (c.then) {
        case Then::Nothing:
            break;
        case Then::Refresh:
            surface.refresh();
            break;
        case Then::ClearWithAutoRedraw:
            surface.setAutoRedraw(true);
            surface.clear();
            break;
        case Then::ClearWithoutAutoRedraw:
            surface.setAutoRedraw(false);
            surface.clear();
            break;
        }
        const int index = int(&c - cases);
        EXPECT_EQ(surface.colourAt(10, 10), c.seen ? Green : Black) << index;
        EXPECT_EQ(fromQRgb(surface.persistentImage().pixel(10, 10)), c.persistent ? Green : Black) << index;
        const bool beneathKept = c.then != Then::ClearWithAutoRedraw;
        EXPECT_EQ(surface.colourAt(30, 30), beneathKept ? Red : Black) << index;
    }
}

TEST(DrawingSurface, PersistentDrawingGoesOverTemporaryDrawing)
{
    DrawingSurface surface;
    surface.resize(20, 20);
    surface.setBackColour(Black);
    surface.drawPoint(5, 5, Green);   // temporary
    surface.setAutoRedraw(true);
    surface.setDrawMode(DrawMode::XorPen);
    surface.drawPoint(5, 5, Red);   // into both images, each as it stands
    EXPECT_EQ(surface.colourAt(5, 5), 0x00FFFFu);
    EXPECT_EQ(fromQRgb(surface.persistentImage().pixel(5, 5)), Red);
    surface.refresh();
    EXPECT_EQ(surface.colourAt(5, 5), Red);
}

TEST(DrawingSurface, ClearPutsTheTextPositionAtTheTopLeft)
{
    DrawingSurface surface;
    surface.resize(40, 40);
    surface.setScale(-3.0, 7.0, 10.0, -10.0);
    surface.setCurrentX(1.0);
    surface.setCurrentY(2.0);
    surface.clear();
    EXPECT_DOUBLE_EQ(surface.currentX(), -3.0);
    EXPECT_DOUBLE_EQ(surface.currentY(), 7.0);
    // Figures leave the text position at their end.
    surface.drawLine(0.0, 0.0, 2.0, 3.0);
    EXPECT_DOUBLE_EQ(surface.currentX(), 2.0);
    EXPECT_DOUBLE_EQ(surface.currentY(), 3.0);
    surface.drawCircle(-1.0, 1.5, 1.0);
    EXPECT_DOUBLE_EQ(surface.currentX(), -1.0);
    EXPECT_DOUBLE_EQ(surface.currentY(), 1.5);
}

TEST(DrawingSurface, LoadedPictureUnderTheDrawing)
{
    DrawingSurface surface;
    surface.resize(10, 10);
    surface.loadPicture(chartPicture());
    EXPECT_EQ(surface.size(), QSize(40, 30));   // takes the picture's size
    EXPECT_EQ(surface.seenImage(), chartPicture());
    surface.setScale(0.0, 3.0, 4.0, -3.0);   // 10 px to a unit
    EXPECT_EQ(surface.colourAt(1.5, 2.0), 0xC0E8F0u);
    EXPECT_EQ(surface.colourAt(0.5, 0.5), 0x804020u);

    // Vessels painted into the persistent image, a temporary mark over them.
    surface.setAutoRedraw(true);
    surface.setFillStyle(FillStyle::Solid);
    surface.setFillColour(Red);
    surface.drawCircle(3.0, 1.0, 0.3, Red);
    surface.setAutoRedraw(false);
    surface.drawPoint(0.5, 0.5, 0xFF0000);
    EXPECT_EQ(surface.colourAt(3.0, 1.0), Red);
    EXPECT_EQ(surface.colourAt(0.5, 0.5), 0xFF0000u);
    surface.clear();   // temporary mark gone, vessel stays
    EXPECT_EQ(surface.colourAt(0.5, 0.5), 0x804020u);
    EXPECT_EQ(surface.colourAt(3.0, 1.0), Red);
    surface.setAutoRedraw(true);
    surface.clear();   // back to the chart alone
    EXPECT_EQ(surface.seenImage(), chartPicture());
    EXPECT_EQ(surface.persistentImage(), chartPicture());
}

TEST(DrawingSurface, LoadsAnEncodedPictureFromMemory)
{
    QFile file(QStringLiteral(TEST_FIXTURES_DIR "/four-colour-8x6.gif"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    DrawingSurface surface;
    surface.loadPicture(bytes);
    EXPECT_EQ(surface.size(), QSize(8, 6));
    // The fixture's colour at (x, y) is entry (x + 2y) mod 4 of its table.
    const ColourValue table[] = {rgbValue(40, 80, 160), 0xC0E8F0, 0xA8E0F8, 0x0000FF};
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(surface.colourAt(x + 0.5, y + 0.5), table[(x + 2 * y) % 4]) << x << "," << y;

    // PNG bytes as well.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(chartPicture().save(&buffer, "PNG"));
    surface.loadPicture(png);
    EXPECT_EQ(surface.seenImage(), chartPicture());

    // Transparent parts of a picture show the back colour.
    QImage clear(4, 4, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    clear.setPixel(1, 2, qRgba(255, 0, 0, 255));
    surface.setBackColour(0x102030);
    surface.loadPicture(clear);
    EXPECT_EQ(surface.colourAt(1.5, 2.5), Red);
    EXPECT_EQ(surface.colourAt(0.5, 0.5), 0x102030u);
}

TEST(DrawingSurface, BackColourErasesTheDrawingButKeepsThePicture)
{
    DrawingSurface surface;
    surface.resize(20, 20);
    surface.setAutoRedraw(true);
    surface.drawPoint(5, 5, Green);
    surface.setBackColour(0x336699);
    EXPECT_EQ(surface.colourAt(5, 5), 0x336699u);
    EXPECT_EQ(surface.backColour(), 0x336699u);
    surface.loadPicture(chartPicture());
    surface.drawPoint(5, 5, Green);
    surface.setBackColour(Black);
    EXPECT_EQ(surface.seenImage(), chartPicture());
}

TEST_F(NorthUp, PrintedTextAdvancesTheTextPosition)
{
    surface.setForeColour(Red);
    surface.setCurrentX(2.0);
    surface.setCurrentY(-3.0);
    surface.printText(QStringLiteral("Paused"));
    const QImage printed = surface.seenImage();
    const auto counts = colourCounts(printed);
    ASSERT_EQ(counts.size(), 2u);   // only black and the fore colour: no antialiasing
    EXPECT_GT(counts.at(Red), 10);

    // The ink starts at the text position and lies within one line below it.
    const auto ink = pixelsOf(printed, Red);
    const QPoint origin = surface.pixelAt(2.0, -3.0);
    int top = 600, bottom = 0, left = 600;
    for (const auto &[x, y] : ink) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        left = std::min(left, x);
    }
    const QFontMetrics metrics(surface.font());
    EXPECT_GE(top, origin.y());
    EXPECT_LT(bottom, origin.y() + metrics.height());
    EXPECT_GE(left, origin.x() - 1);
    EXPECT_LE(left, origin.x() + 3);

    // One line lower, at the left edge.
    EXPECT_DOUBLE_EQ(surface.currentX(), -10.0);
    EXPECT_NEAR(surface.currentY(), -3.0 - metrics.height() / 30.0, 1e-9);

    // Printing the same text in black at the same place rubs it out exactly.
    surface.setForeColour(Black);
    surface.setCurrentX(2.0);
    surface.setCurrentY(-3.0);
    surface.printText(QStringLiteral("Paused"));
    EXPECT_EQ(colourCounts(surface.seenImage()).size(), 1u);
}

TEST_F(NorthUp, NoBlendedColourAnywhere)
{
    surface.setDrawWidth(3);
    surface.drawLine(-9.0, -7.0, 8.0, 6.3, Green);
    surface.setDrawWidth(1);
    surface.drawLine(-9.0, 8.0, 9.0, -8.7, Green);
    surface.drawCircle(1.0, 1.0, 4.3, Green);
    const auto counts = colourCounts(surface.seenImage());
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_TRUE(counts.count(Green));
}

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

TEST(DrawingSurface, MouseSignalsCarryScaleCoordinates)
{
    DrawingSurface surface;
    surface.resize(200, 100);
    surface.setScale(-10.0, 5.0, 20.0, -10.0);   // 10 px to a unit
    std::vector<std::tuple<char, int, int, double, double>> seen;
    QObject::connect(&surface, &DrawingSurface::mousePressed, [&](int b, int s, double x, double y) { seen.emplace_back('d', b, s, x, y); });
    QObject::connect(&surface, &DrawingSurface::mouseMoved, [&](int b, int s, double x, double y) { seen.emplace_back('m', b, s, x, y); });
    QObject::connect(&surface, &DrawingSurface::mouseReleased, [&](int b, int s, double x, double y) { seen.emplace_back('u', b, s, x, y); });

    auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons, Qt::KeyboardModifiers mods) {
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

} // namespace

TEST(DrawingSurface, ManyDrawingsBecomeOneSmallRepaint)
{
    DrawingSurface surface;
    surface.resize(600, 600);
    surface.setBackColour(Black);
    surface.show();
    processEventsFor(100);
    PaintRecorder recorder;
    surface.installEventFilter(&recorder);

    for (int i = 0; i < 500; ++i)
        surface.drawLine(100 + i % 50, 200, 104 + i % 50, 203, Green);
    processEventsFor(100);

    ASSERT_EQ(recorder.painted.size(), 1u);
    EXPECT_EQ(recorder.painted[0], QRegion(100, 200, 54, 4));   // one rectangle
}

TEST(DrawingSurface, ALongSlantedLineRepaintsTheTilesItCrossesNotItsBoundingBox)
{
    DrawingSurface surface;
    surface.resize(600, 600);
    surface.setBackColour(Black);
    surface.show();
    processEventsFor(100);
    PaintRecorder recorder;
    surface.installEventFilter(&recorder);

    surface.setDrawWidth(4);
    surface.drawLine(300, 300, 550, 50, Green);
    processEventsFor(100);

    ASSERT_EQ(recorder.painted.size(), 1u);
    const QRegion &region = recorder.painted[0];
    long long area = 0;
    for (const QRect &r : region)
        area += static_cast<long long>(r.width()) * r.height();
    EXPECT_LT(area, 250LL * 250 / 4);   // a fraction of the 250 x 250 box
    // Every pixel of the line lies in the repainted region.
    const QImage seen = surface.seenImage();
    int lit = 0;
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 600; ++x) {
            if (seen.pixel(x, y) != QColor(Qt::black).rgb()) {
                ++lit;
                ASSERT_TRUE(region.contains(QPoint(x, y))) << x << "," << y;
            }
        }
    }
    EXPECT_GT(lit, 900);
}
