#pragma once
// The pixel rules of the canvas, as typed tests that run on anything that draws like it: the
// canvas alone (tests/platform/CanvasTest.cpp, without any window) and the drawing surface
// widget that shows one (tests/platform/widgets/DrawingSurfaceTest.cpp). Each includes this
// file once and instantiates both suites for its type.

#include "support/ErrorNumber.h"
#include "support/ImagePixels.h"
#include "platform/Canvas.h"
#include "platform/RuntimeError.h"

#include <QBuffer>
#include <QFile>
#include <QFontMetrics>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>

namespace canvascases {

using namespace platform;
using testsupport::errorOf;
using testsupport::pixelsOf;

constexpr ColourValue Green = 0x00FF00;
constexpr ColourValue White = 0xFFFFFF;
constexpr ColourValue Black = 0x000000;
constexpr ColourValue Red = 0x0000FF;
constexpr ColourValue Magenta = 0xFF00FF;

// The colour value of a pixel of the seen image.
template <class Surface>
ColourValue seenAt(const Surface &s, int x, int y)
{
    return fromQRgb(s.seenImage().pixel(x, y));
}

inline std::map<ColourValue, int> colourCounts(const QImage &image)
{
    std::map<ColourValue, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[fromQRgb(image.pixel(x, y))];
    return counts;
}

// A 600 x 600 radar-like surface: 20 nm across, north at the top, centre (0, 0).
template <class Surface>
struct NorthUp : ::testing::Test {
    Surface surface;
    NorthUp()
    {
        surface.resize(600, 600);
        surface.setScale(-10.0, 10.0, 20.0, -20.0);
        surface.setBackColour(Black);
    }
};

inline QImage chartPicture()
{
    // Water with a land square; the pixel colours are what the sweep reads.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(toQRgb(0x804020));
    for (int y = 5; y < 15; ++y)
        for (int x = 10; x < 20; ++x)
            picture.setPixel(x, y, toQRgb(0xC0E8F0));
    return picture;
}

// The tests that make their own surface.
template <class Surface>
struct Drawing : ::testing::Test {};

TYPED_TEST_SUITE_P(NorthUp);
TYPED_TEST_SUITE_P(Drawing);

TYPED_TEST_P(NorthUp, PointDrawnIsReadBackWhereItWasDrawn)
{
    const struct {
        double x, y;
        int px, py;
    } cases[] = {
        {0.0, 0.0, 300, 300},      // centre
        {-10.0, 10.0, 0, 0},       // top-left corner is the scale's left/top
        {9.99, -9.99, 599, 599},   // bottom-right corner
        {-10.0, -9.99, 0, 599},  {9.99, 10.0, 599, 0}, {2.5, 7.25, 375, 82},   // north is up: a larger y lies higher
        {-0.01, 0.01, 299, 299},                                               // floor of the pixel position
    };
    for (const auto &c : cases) {
        this->surface.setDrawWidth(1);
        this->surface.drawPoint(c.x, c.y, Green);
        EXPECT_EQ(this->surface.pixelAt(c.x, c.y), QPoint(c.px, c.py)) << c.x << "," << c.y;
        EXPECT_EQ(seenAt(this->surface, c.px, c.py), Green) << c.x << "," << c.y;
        EXPECT_EQ(this->surface.colourAt(c.x, c.y), Green) << c.x << "," << c.y;
    }
    EXPECT_EQ(this->surface.colourAt(5.0, 5.0), Black);
}

TYPED_TEST_P(NorthUp, OutsideThePictureReadsNoColour)
{
    const std::pair<double, double> outside[] = {
        {-10.01, 0.0}, {10.0, 0.0},  {0.0, 10.01},        {0.0, -10.0},
        {1e30, 0.0},   {0.0, -1e30}, {std::nan(""), 0.0}, {0.0, std::numeric_limits<double>::infinity()},
    };
    for (const auto &[x, y] : outside)
        EXPECT_EQ(this->surface.colourAt(x, y), NoColour) << x << "," << y;
    EXPECT_EQ(NoColour, static_cast<ColourValue>(-1));
}

TYPED_TEST_P(NorthUp, ScaleStaysAndMappingFollowsAResize)
{
    this->surface.resize(300, 150);
    this->surface.drawPoint(5.0, -5.0, Green);   // lands on the new pixel grid
    EXPECT_DOUBLE_EQ(this->surface.scaleWidth(), 20.0);
    EXPECT_DOUBLE_EQ(this->surface.scaleHeight(), -20.0);
    EXPECT_EQ(this->surface.pixelAt(5.0, -5.0), QPoint(225, 112));
    EXPECT_EQ(this->surface.colourAt(5.0, -5.0), Green);
    EXPECT_EQ(this->surface.seenImage().size(), QSize(300, 150));
    EXPECT_DOUBLE_EQ(this->surface.unitsPerPixelX(), 20.0 / 300);
    EXPECT_DOUBLE_EQ(this->surface.unitsPerPixelY(), -20.0 / 150);
    // The corners still bound the scale.
    EXPECT_EQ(this->surface.pixelAt(-10.0, 10.0), QPoint(0, 0));
    EXPECT_EQ(this->surface.colourAt(9.99, -9.99), Black);
    EXPECT_EQ(this->surface.colourAt(10.0, -9.99), NoColour);
}

TYPED_TEST_P(NorthUp, ConversionsBothWays)
{
    EXPECT_DOUBLE_EQ(this->surface.toPixelX(-10.0), 0.0);
    EXPECT_DOUBLE_EQ(this->surface.toPixelY(-10.0), 600.0);
    const QPointF centre = this->surface.pixelCentre(QPoint(300, 300));
    EXPECT_EQ(this->surface.pixelAt(centre.x(), centre.y()), QPoint(300, 300));
    EXPECT_NEAR(centre.x(), 1.0 / 60, 1e-12);
    EXPECT_NEAR(centre.y(), -1.0 / 60, 1e-12);
    const QPointF p = this->surface.toScale(QPointF(150, 450));
    EXPECT_DOUBLE_EQ(p.x(), -5.0);
    EXPECT_DOUBLE_EQ(p.y(), -5.0);
    // Setting the parts one by one, as the windows do.
    this->surface.setScaleLeft(100.0);
    this->surface.setScaleTop(50.0);
    EXPECT_EQ(this->surface.pixelAt(110.0, 40.0), QPoint(300, 300));
}

TYPED_TEST_P(Drawing, UntilAScaleIsSetTheScaleIsPixels)
{
    TypeParam surface;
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

TYPED_TEST_P(Drawing, RefusesBadValues)
{
    TypeParam surface;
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

TYPED_TEST_P(NorthUp, DrawModesBitByBit)
{
    const struct {
        DrawMode mode;
        ColourValue under, pen, result;
    } cases[] = {
        {DrawMode::MaskNotPen, White, Green, Magenta},   // the sweep's wipe leaves plot marks magenta
        {DrawMode::MaskNotPen, Green, Green, Black},     // and removes echoes
        {DrawMode::MaskNotPen, Magenta, Green, Magenta},  {DrawMode::XorPen, White, Green, Magenta},
        {DrawMode::XorPen, 0x123456, 0x00FF00, 0x12CB56}, {DrawMode::CopyPen, White, Green, Green},
    };
    for (const auto &c : cases) {
        this->surface.setDrawMode(DrawMode::CopyPen);
        this->surface.setDrawWidth(4);
        this->surface.drawPoint(0.0, 0.0, c.under);
        this->surface.setDrawMode(c.mode);
        this->surface.setDrawWidth(2);
        this->surface.drawLine(-0.2, 0.0, 0.2, 0.0, c.pen);
        EXPECT_EQ(this->surface.colourAt(0.0, 0.0), c.result) << std::hex << c.under << " " << c.pen;
        // Only the line's pixels changed.
        EXPECT_EQ(this->surface.colourAt(0.0, 0.06), c.under);
    }
}

TYPED_TEST_P(NorthUp, XorDrawnTwiceRestoresThePicture)
{
    this->surface.loadPicture(chartPicture());
    this->surface.setScale(0.0, 3.0, 4.0, -3.0);
    const QImage before = this->surface.seenImage();
    this->surface.setDrawMode(DrawMode::XorPen);
    for (int pass = 0; pass < 2; ++pass) {
        this->surface.setDrawWidth(1);
        this->surface.setDrawStyle(DrawStyle::Dotted);
        this->surface.drawLine(0.2, 0.2, 3.7, 2.9, Green);
        this->surface.setDrawStyle(DrawStyle::Solid);
        this->surface.setDrawWidth(3);
        this->surface.drawLine(3.9, 0.1, 0.0, 2.5, 0xFFFFFF);
        this->surface.setFillStyle(FillStyle::Solid);
        this->surface.setFillColour(0x0000FF);
        this->surface.drawCircle(1.5, 1.0, 0.6, Green);
        this->surface.setDrawWidth(2);
        this->surface.drawPoint(1.5, 1.0, 0xABCDEF);
        if (pass == 0) {
            EXPECT_NE(this->surface.seenImage(), before);
        }
    }
    EXPECT_EQ(this->surface.seenImage(), before);
}

TYPED_TEST_P(NorthUp, DottedLineFollowsItsPattern)
{
    // One pixel is 1/30 nm; a horizontal dotted line of 12 pixels from pixel 300.
    this->surface.setDrawStyle(DrawStyle::Dotted);
    this->surface.drawLine(0.0, 0.0, 15.5 / 30, 0.0, Green);
    std::string row;
    for (int x = 298; x < 318; ++x)
        row += seenAt(this->surface, x, 300) == Green ? '#' : '.';
    EXPECT_EQ(row, "..##..##..##..##....");
    // A wider dotted line is solid.
    this->surface.setDrawWidth(2);
    this->surface.drawLine(0.0, -3.0, 11.5 / 30, -3.0, Green);
    int solid = 0;
    for (int x = 300; x < 312; ++x)
        solid += seenAt(this->surface, x, 389) == Green;
    EXPECT_EQ(solid, 12);
}

TYPED_TEST_P(NorthUp, CirclesOpenAndFilled)
{
    this->surface.setFillColour(Red);
    this->surface.setFillStyle(FillStyle::Solid);
    this->surface.drawCircle(-5.0, 5.0, 1.0, Green);   // 30 pixels
    const QPoint c = this->surface.pixelAt(-5.0, 5.0);
    EXPECT_EQ(seenAt(this->surface, c.x(), c.y()), Red);
    EXPECT_EQ(seenAt(this->surface, c.x() + 29, c.y()), Red);
    EXPECT_EQ(seenAt(this->surface, c.x() + 30, c.y()), Green);   // the rim, at the radius
    EXPECT_EQ(seenAt(this->surface, c.x() + 31, c.y()), Black);
    EXPECT_EQ(seenAt(this->surface, c.x(), c.y() - 30), Green);

    // Transparent fill leaves the inside as it was.
    this->surface.setDrawWidth(4);
    this->surface.drawPoint(5.0, 5.0, White);
    this->surface.setDrawWidth(1);
    this->surface.setFillStyle(FillStyle::Transparent);
    this->surface.setForeColour(0xFFFF00);
    this->surface.drawCircle(5.0, 5.0, 0.5);   // in the fore colour
    const QPoint d = this->surface.pixelAt(5.0, 5.0);
    EXPECT_EQ(seenAt(this->surface, d.x(), d.y()), White);
    EXPECT_EQ(seenAt(this->surface, d.x() + 10, d.y()), Black);
    EXPECT_EQ(seenAt(this->surface, d.x() - 15, d.y()), 0xFFFF00u);

    // The ring's pixels, and nothing else, hold the outline colour.
    const auto counts = colourCounts(this->surface.seenImage());
    EXPECT_EQ(counts.size(), 5u);   // black, green, red, white, the fore colour
}

TYPED_TEST_P(Drawing, CircleRadiusIsInHorizontalUnits)
{
    TypeParam surface;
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

TYPED_TEST_P(NorthUp, PointsOfWidthOneAndTwo)
{
    this->surface.drawPoint(0.0, 0.0, Green);
    EXPECT_EQ(pixelsOf(this->surface.seenImage(), Green), (std::set<std::pair<int, int>>{{300, 300}}));
    this->surface.setDrawWidth(2);
    this->surface.drawPoint(-5.0, 5.0, Red);   // pixel (150, 150): block 149..150
    EXPECT_EQ(pixelsOf(this->surface.seenImage(), Red),
              (std::set<std::pair<int, int>>{{149, 149}, {150, 149}, {149, 150}, {150, 150}}));
    EXPECT_EQ(this->surface.colourAt(-5.0, 5.0), Red);
}

TYPED_TEST_P(Drawing, PersistentImageAndTemporaryLayer)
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
        TypeParam surface;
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
        case Then::Nothing: break;
        case Then::Refresh: surface.refresh(); break;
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

TYPED_TEST_P(Drawing, PersistentDrawingGoesOverTemporaryDrawing)
{
    TypeParam surface;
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

TYPED_TEST_P(Drawing, ClearPutsTheTextPositionAtTheTopLeft)
{
    TypeParam surface;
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

TYPED_TEST_P(Drawing, LoadedPictureUnderTheDrawing)
{
    TypeParam surface;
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

TYPED_TEST_P(Drawing, LoadsAnEncodedPictureFromMemory)
{
    QFile file(QStringLiteral(TEST_FIXTURES_DIR "/four-colour-8x6.gif"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    TypeParam surface;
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

TYPED_TEST_P(Drawing, BackColourErasesTheDrawingButKeepsThePicture)
{
    TypeParam surface;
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

TYPED_TEST_P(NorthUp, PrintedTextAdvancesTheTextPosition)
{
    this->surface.setForeColour(Red);
    this->surface.setCurrentX(2.0);
    this->surface.setCurrentY(-3.0);
    this->surface.printText(QStringLiteral("Paused"));
    const QImage printed = this->surface.seenImage();
    const auto counts = colourCounts(printed);
    ASSERT_EQ(counts.size(), 2u);   // only black and the fore colour: no antialiasing
    EXPECT_GT(counts.at(Red), 10);

    // The ink starts at the text position and lies within one line below it.
    const auto ink = pixelsOf(printed, Red);
    const QPoint origin = this->surface.pixelAt(2.0, -3.0);
    int top = 600, bottom = 0, left = 600;
    for (const auto &[x, y] : ink) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        left = std::min(left, x);
    }
    const QFontMetrics metrics(this->surface.font());
    EXPECT_GE(top, origin.y());
    EXPECT_LT(bottom, origin.y() + metrics.height());
    EXPECT_GE(left, origin.x() - 1);
    EXPECT_LE(left, origin.x() + 3);

    // One line lower, at the left edge.
    EXPECT_DOUBLE_EQ(this->surface.currentX(), -10.0);
    EXPECT_NEAR(this->surface.currentY(), -3.0 - metrics.height() / 30.0, 1e-9);

    // Printing the same text in black at the same place rubs it out exactly.
    this->surface.setForeColour(Black);
    this->surface.setCurrentX(2.0);
    this->surface.setCurrentY(-3.0);
    this->surface.printText(QStringLiteral("Paused"));
    EXPECT_EQ(colourCounts(this->surface.seenImage()).size(), 1u);
}

TYPED_TEST_P(NorthUp, NoBlendedColourAnywhere)
{
    this->surface.setDrawWidth(3);
    this->surface.drawLine(-9.0, -7.0, 8.0, 6.3, Green);
    this->surface.setDrawWidth(1);
    this->surface.drawLine(-9.0, 8.0, 9.0, -8.7, Green);
    this->surface.drawCircle(1.0, 1.0, 4.3, Green);
    const auto counts = colourCounts(this->surface.seenImage());
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_TRUE(counts.count(Green));
}

REGISTER_TYPED_TEST_SUITE_P(NorthUp, PointDrawnIsReadBackWhereItWasDrawn, OutsideThePictureReadsNoColour,
                            ScaleStaysAndMappingFollowsAResize, ConversionsBothWays, DrawModesBitByBit,
                            XorDrawnTwiceRestoresThePicture, DottedLineFollowsItsPattern, CirclesOpenAndFilled,
                            PointsOfWidthOneAndTwo, PrintedTextAdvancesTheTextPosition, NoBlendedColourAnywhere);
REGISTER_TYPED_TEST_SUITE_P(Drawing, UntilAScaleIsSetTheScaleIsPixels, RefusesBadValues,
                            CircleRadiusIsInHorizontalUnits, PersistentImageAndTemporaryLayer,
                            PersistentDrawingGoesOverTemporaryDrawing, ClearPutsTheTextPositionAtTheTopLeft,
                            LoadedPictureUnderTheDrawing, LoadsAnEncodedPictureFromMemory,
                            BackColourErasesTheDrawingButKeepsThePicture);

}   // namespace canvascases
