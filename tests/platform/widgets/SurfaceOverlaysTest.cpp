#include "support/ImagePixels.h"
#include "platform/widgets/SurfaceOverlays.h"
#include "platform/RuntimeError.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <memory>
#include <set>

using testsupport::pixelsOf;

using namespace platform;

namespace {

constexpr ColourValue Green = 0x00FF00;
constexpr ColourValue Black = 0x000000;
constexpr ColourValue Red = 0x0000FF;
constexpr ColourValue Grey = 0x808080;

// What the screen shows of a surface: its image with overlays and labels.
QImage shown(DrawingSurface &surface)
{
    return surface.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A scope 300 x 300 pixels, 2 nm across (150 px a mile), north up, own ship at (0, 0).
struct Scope : ::testing::Test {
    DrawingSurface surface;
    Scope()
    {
        surface.resize(300, 300);
        surface.setBackColour(Black);
        surface.setScale(-1.0, 1.0, 2.0, -2.0);
        surface.setAutoRedraw(true);
        // Something to be covered: a grey plot mark and rings.
        surface.setDrawWidth(3);
        surface.drawLine(-0.5, 0.1, 0.5, 0.1, Grey);
        surface.setDrawWidth(1);
        surface.drawCircle(0.0, 0.0, 0.5, Green);
    }
};

}   // namespace

TEST_F(Scope, LineControlLiesAboveThePicture)
{
    const QImage picture = surface.seenImage();
    auto *echo = new SurfaceLine(&surface);
    echo->setBorderColour(Green);
    echo->setBorderWidth(3);
    echo->setEnds(-0.5, 0.1, 0.5, 0.1);

    // Drawn with the surface's own rules: the same pixels as the plot mark beneath it.
    EXPECT_EQ(surface.seenImage(), picture);
    const QImage screen = shown(surface);
    EXPECT_EQ(pixelsOf(screen, Green).count({150, 135}), 1u);
    EXPECT_TRUE(pixelsOf(screen, Grey).empty());

    // Moved: the mark under its old place shows again, untouched.
    echo->setEnds(-0.5, -0.3, 0.5, -0.3);
    EXPECT_EQ(surface.seenImage(), picture);
    const QImage moved = shown(surface);
    EXPECT_EQ(pixelsOf(moved, Grey), pixelsOf(picture, Grey));
    EXPECT_EQ(fromQRgb(moved.pixel(150, 195)), Green);

    // Hidden or deleted: the screen is the picture alone.
    echo->setVisible(false);
    EXPECT_FALSE(echo->isVisible());
    EXPECT_EQ(shown(surface), picture);
    echo->setVisible(true);
    delete echo;
    EXPECT_EQ(shown(surface), picture);
}

TEST_F(Scope, LineControlMatchesTheSameLineDrawn)
{
    DrawingSurface drawn;
    drawn.resize(300, 300);
    drawn.setBackColour(Black);
    drawn.setScale(-1.0, 1.0, 2.0, -2.0);
    drawn.setDrawWidth(2);
    drawn.drawLine(0.0, 0.0, 0.73, 0.41, Red);

    DrawingSurface overlaid;
    overlaid.resize(300, 300);
    overlaid.setBackColour(Black);
    overlaid.setScale(-1.0, 1.0, 2.0, -2.0);
    auto *line = new SurfaceLine(&overlaid);
    line->setEnds(0.0, 0.0, 0.73, 0.41);
    line->setBorderWidth(2);
    line->setBorderColour(Red);
    EXPECT_EQ(pixelsOf(shown(overlaid), Red), pixelsOf(drawn.seenImage(), Red));
    EXPECT_DOUBLE_EQ(line->x2(), 0.73);
    EXPECT_EQ(line->borderWidth(), 2);
}

TEST_F(Scope, CircleShapeIsTheCircleOfItsBox)
{
    // A VRM of 0.4 nm: left/top at the box's corner, width and height across.
    auto *vrm = new SurfaceShape(&surface);
    vrm->setBorderColour(Red);
    vrm->setBounds(-0.4, 0.4, 0.8, 0.8);

    DrawingSurface drawn;
    drawn.resize(300, 300);
    drawn.setBackColour(Black);
    drawn.setScale(-1.0, 1.0, 2.0, -2.0);
    drawn.drawCircle(0.0, 0.0, 0.4, Red);
    const QImage screen = shown(surface);
    EXPECT_EQ(pixelsOf(screen, Red), pixelsOf(drawn.seenImage(), Red));
    // Transparent inside: the rings and mark show through.
    EXPECT_EQ(fromQRgb(screen.pixel(150, 135)), Grey);

    vrm->setFillStyle(FillStyle::Solid);
    vrm->setFillColour(0x404040);
    const QImage filled = shown(surface);
    EXPECT_EQ(fromQRgb(filled.pixel(150, 135)), 0x404040u);
    EXPECT_EQ(fromQRgb(filled.pixel(150, 75)), Green);   // the 0.5 nm ring outside it
    EXPECT_EQ(surface.seenImage().pixel(150, 135), toQRgb(Grey));

    // A box that is not square holds the circle of its smaller side.
    vrm->setFillStyle(FillStyle::Transparent);
    vrm->setBounds(-0.4, 0.2, 0.8, 0.4);
    const QImage wide = shown(surface);
    EXPECT_EQ(fromQRgb(wide.pixel(150 + 30, 150)), Red);
    EXPECT_EQ(fromQRgb(wide.pixel(150, 150 - 30)), Red);
}

TEST_F(Scope, OverlaysKeepTheirPlaceWhenTheScaleOrTheSizeChanges)
{
    auto *line = new SurfaceLine(&surface);
    line->setBorderColour(Red);
    line->setEnds(0.0, 0.0, 0.0, 0.5);
    EXPECT_EQ(fromQRgb(shown(surface).pixel(150, 100)), Red);

    surface.setScaleLeft(-0.5);   // the line stays where it is; its ends read back in the new scale
    EXPECT_EQ(fromQRgb(shown(surface).pixel(150, 100)), Red);
    EXPECT_NE(fromQRgb(shown(surface).pixel(75, 100)), Red);
    EXPECT_DOUBLE_EQ(line->x1(), 0.5);
    EXPECT_DOUBLE_EQ(line->y2(), 0.5);

    surface.resize(600, 600);   // 300 px a mile now; the line keeps its pixels
    const QImage bigger = shown(surface);
    EXPECT_EQ(fromQRgb(bigger.pixel(150, 100)), Red);
    EXPECT_EQ(fromQRgb(bigger.pixel(150, 150)), Red);
    EXPECT_NE(fromQRgb(bigger.pixel(150, 151)), Red);
    EXPECT_DOUBLE_EQ(line->x1(), 0.0);

    auto *shape = new SurfaceShape(&surface);
    shape->setBounds(0.0, 0.0, 0.5, 0.5);
    surface.setScaleTop(2.0);
    EXPECT_DOUBLE_EQ(shape->top(), 1.0);
    EXPECT_DOUBLE_EQ(shape->left(), 0.0);
    EXPECT_DOUBLE_EQ(shape->width(), 0.5);
}

TEST_F(Scope, LabelsArePlacedInScaleUnits)
{
    auto *label = new SurfaceLabel(&surface, QStringLiteral("A"));
    label->setForeColour(Green);
    label->setPosition(0.2, -0.1);
    EXPECT_EQ(label->pos(), QPoint(180, 165));
    EXPECT_FALSE(label->isHidden());
    EXPECT_GT(label->width(), 0);
    EXPECT_DOUBLE_EQ(label->widthInScale(), label->width() / 150.0);
    EXPECT_DOUBLE_EQ(label->heightInScale(), label->height() / 150.0);

    // Flush right at the scale's right edge, as the readouts are placed.
    auto *readout = new SurfaceLabel(&surface, QStringLiteral("COURSE 045"));
    readout->setPosition(surface.scaleLeft() + surface.scaleWidth() - readout->widthInScale(), 1.0);
    EXPECT_NEAR(readout->geometry().right(), 299, 1);
    const int widthBefore = readout->width();
    readout->setText(QStringLiteral("COURSE 045  SPEED 12.0"));
    EXPECT_GT(readout->width(), widthBefore);

    // A new scale or size leaves it where it is; its place reads back in the new scale.
    surface.setScale(0.0, 0.0, 2.0, -2.0);
    EXPECT_EQ(label->pos(), QPoint(180, 165));
    EXPECT_DOUBLE_EQ(label->left(), 1.2);
    EXPECT_DOUBLE_EQ(label->top(), -1.1);
    surface.resize(600, 300);
    surface.drawPoint(0.0, 0.0);   // the new size is taken
    EXPECT_EQ(label->pos(), QPoint(180, 165));
    EXPECT_DOUBLE_EQ(label->widthInScale(), label->width() / 300.0);
    label->setPosition(1.0, -1.0);   // placed in the present scale
    EXPECT_EQ(label->pos(), QPoint(300, 150));
}

TEST_F(Scope, LabelIsTransparentAndLeavesThePictureAlone)
{
    const QImage picture = surface.seenImage();
    auto *label = new SurfaceLabel(&surface, QStringLiteral("W"));
    label->setForeColour(Red);
    label->setPosition(-0.2, 0.2);
    const QImage screen = shown(surface);
    EXPECT_EQ(surface.seenImage(), picture);
    const QRect box = label->geometry();
    // Inside its box only the caption's colour and the picture beneath: no back fill, no blend.
    int ink = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const ColourValue c = fromQRgb(screen.pixel(x, y));
            if (c == Red)
                ++ink;
            else
                EXPECT_EQ(c, fromQRgb(picture.pixel(x, y))) << x << "," << y;
        }
    EXPECT_GT(ink, 5);

    // A marker with a back colour fills its box.
    label->setBackColour(0x00FFFF);
    EXPECT_FALSE(label->isTransparent());
    const QImage opaque = shown(surface);
    EXPECT_EQ(fromQRgb(opaque.pixel(box.left(), box.bottom())), 0x00FFFFu);   // below the baseline
    label->hide();
    EXPECT_EQ(shown(surface), picture);
}

TEST_F(Scope, LabelReportsMousePressesInTheSurfaceScale)
{
    auto *marker = new SurfaceLabel(&surface, QStringLiteral("B"));
    marker->setPosition(0.5, 0.5);
    int button = 0, shift = -1;
    double x = 0, y = 0;
    QObject::connect(marker, &SurfaceLabel::mousePressed, [&](int b, int s, double px, double py) {
        button = b;
        shift = s;
        x = px;
        y = py;
    });
    const QPointF local(2, 3);   // surface pixel (227, 78)
    QMouseEvent press(QEvent::MouseButtonPress, local, marker->mapToGlobal(local), Qt::RightButton, Qt::RightButton,
                      Qt::ControlModifier);
    QApplication::sendEvent(marker, &press);
    EXPECT_EQ(button, 2);
    EXPECT_EQ(shift, 2);
    EXPECT_EQ(surface.pixelAt(x, y), QPoint(227, 78));
}

TEST(SurfaceOverlays, RefuseBadValuesAndOutliveNothing)
{
    auto surface = std::make_unique<DrawingSurface>();
    surface->resize(50, 50);
    auto *line = new SurfaceLine(surface.get());
    auto *shape = new SurfaceShape(surface.get());
    auto *label = new SurfaceLabel(surface.get(), QStringLiteral("X"));
    auto number = [](const std::function<void()> &f) {
        try {
            f();
        } catch (const RuntimeError &e) {
            return e.number();
        }
        return 0;
    };
    EXPECT_EQ(number([&] { line->setBorderWidth(0); }), err::InvalidPropertyValue);
    EXPECT_EQ(number([&] { shape->setBounds(0, 0, -1, 1); }), err::InvalidPropertyValue);
    EXPECT_EQ(number([&] { line->setEnds(0, 0, std::nan(""), 0); }), err::InvalidPropertyValue);
    EXPECT_EQ(number([&] { label->setPosition(std::nan(""), 0); }), err::InvalidPropertyValue);
    EXPECT_EQ(line->borderWidth(), 1);
    // The surface takes its overlays with it.
    surface.reset();
}

TEST(SurfaceOverlays, LabelCaptionBreaksAtCarriageReturns)
{
    DrawingSurface surface;
    surface.resize(200, 200);
    SurfaceLabel one(&surface, QStringLiteral("Course 045"));
    SurfaceLabel two(&surface, QStringLiteral("Course 045\rSpeed 12.0 kt"));
    SurfaceLabel crlf(&surface, QStringLiteral("Course 045\r\nSpeed 12.0 kt"));
    EXPECT_EQ(two.height(), 2 * one.height());
    EXPECT_EQ(crlf.height(), 2 * one.height());
    EXPECT_LT(two.width(), 2 * one.width());
}
