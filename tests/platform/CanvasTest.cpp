#include "CanvasPixelCases.h"
#include "platform/Canvas.h"

#include <QRegion>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

using namespace platform;
using canvascases::Black;
using canvascases::Green;
using canvascases::Red;

// The pixel rules on a canvas alone: no widget, no viewer.
namespace canvascases {
INSTANTIATE_TYPED_TEST_SUITE_P(Canvas, NorthUp, ::testing::Types<platform::Canvas>);
INSTANTIATE_TYPED_TEST_SUITE_P(Canvas, Drawing, ::testing::Types<platform::Canvas>);
}   // namespace canvascases

namespace {

// What a viewer is told, in order.
struct RecordingViewer : CanvasViewer {
    std::vector<QRect> changes;
    std::vector<QSize> sizes;
    std::vector<char> order;   // 'c' changed, 's' resized

    void canvasChanged(const QRect &pixels) override
    {
        changes.push_back(pixels);
        order.push_back('c');
    }
    void canvasResized(const QSize &size) override
    {
        sizes.push_back(size);
        order.push_back('s');
    }
    QRegion region() const
    {
        QRegion r;
        for (const QRect &rect : changes)
            r += rect;
        return r;
    }
    void forget()
    {
        changes.clear();
        sizes.clear();
        order.clear();
    }
};

}   // namespace

TEST(Canvas, EveryChangedPixelIsReportedToTheViewer)
{
    // Each case: a call, and the rectangle it must report exactly when that is known.
    const struct {
        const char *name;
        std::function<void(Canvas &)> call;
        std::optional<QRect> exactly;
    } cases[] = {
        {"point of width 3",
         [](Canvas &c) {
             c.setDrawWidth(3);
             c.drawPoint(50.5, 50.5, Green);
         },
         QRect(49, 49, 3, 3)},
        {"short line", [](Canvas &c) { c.drawLine(20.5, 30.5, 40.5, 35.5, Green); }, QRect(20, 30, 21, 6)},
        {"long slanted line",
         [](Canvas &c) {
             c.setDrawWidth(4);
             c.drawLine(10, 10, 190, 140, Green);
         },
         std::nullopt},
        {"filled circle",
         [](Canvas &c) {
             c.setFillStyle(FillStyle::Solid);
             c.setFillColour(Red);
             c.drawCircle(100.5, 75.5, 20.0, Green);
         },
         QRect(80, 55, 41, 41)},
        {"xor line over the drawing",
         [](Canvas &c) {
             c.setDrawMode(DrawMode::XorPen);
             c.drawLine(0, 75, 199, 75, Green);
         },
         std::nullopt},
        {"mask-not-pen point",
         [](Canvas &c) {
             c.setDrawMode(DrawMode::MaskNotPen);
             c.drawPoint(90.5, 60.5, Green);
         },
         QRect(90, 60, 1, 1)},
        {"text",
         [](Canvas &c) {
             c.setForeColour(Red);
             c.setCurrentX(30);
             c.setCurrentY(100);
             c.printText(QStringLiteral("EBL\nVRM"));
         },
         std::nullopt},
        {"refresh", [](Canvas &c) { c.refresh(); }, std::nullopt},
        {"clear with auto-redraw",
         [](Canvas &c) {
             c.setAutoRedraw(true);
             c.clear();
         },
         std::nullopt},
        {"back colour", [](Canvas &c) { c.setBackColour(0x336699); }, std::nullopt},
    };
    for (const auto &c : cases) {
        Canvas canvas;
        canvas.resize(200, 150);
        canvas.setBackColour(Black);
        // Something under each call: persistent marks and a temporary line.
        canvas.setAutoRedraw(true);
        canvas.drawCircle(60, 60, 30, 0xFFFFFF);
        canvas.setAutoRedraw(false);
        canvas.drawLine(5, 140, 195, 100, 0x808080);
        RecordingViewer viewer;
        canvas.setViewer(&viewer);

        const QImage before = canvas.seenImage();
        c.call(canvas);
        const QImage after = canvas.seenImage();
        const QRegion reported = viewer.region();

        int changedPixels = 0;
        for (int y = 0; y < 150; ++y) {
            for (int x = 0; x < 200; ++x) {
                if (before.pixel(x, y) == after.pixel(x, y))
                    continue;
                ++changedPixels;
                ASSERT_TRUE(reported.contains(QPoint(x, y))) << c.name << ": " << x << "," << y;
            }
        }
        EXPECT_GT(changedPixels, 0) << c.name;
        for (const QRect &rect : viewer.changes)
            EXPECT_TRUE(canvas.rect().contains(rect)) << c.name;
        if (c.exactly) {
            EXPECT_EQ(reported, QRegion(*c.exactly)) << c.name;
        }
        EXPECT_TRUE(viewer.sizes.empty()) << c.name;
    }
}

TEST(Canvas, ALongSlantedLineIsReportedCloseToItsPixels)
{
    Canvas canvas;
    canvas.resize(600, 600);
    RecordingViewer viewer;
    canvas.setViewer(&viewer);
    canvas.setDrawWidth(4);
    canvas.drawLine(300, 300, 550, 50, Green);
    long long area = 0;
    for (const QRect &r : viewer.region())
        area += static_cast<long long>(r.width()) * r.height();
    EXPECT_LT(area, 250LL * 250 / 10);   // a small part of the 250 x 250 box
}

TEST(Canvas, NothingDrawnNothingReported)
{
    Canvas canvas;
    canvas.resize(100, 100);
    RecordingViewer viewer;
    canvas.setViewer(&viewer);
    canvas.drawPoint(-5, 50, Green);
    canvas.drawLine(120, 10, 150, 90, Green);
    canvas.drawCircle(300, 300, 10, Green);
    canvas.resize(100, 100);   // the size it has
    EXPECT_TRUE(viewer.order.empty());
}

TEST(Canvas, TellsTheViewerOfEachNewSizeBeforeReportingItAllChanged)
{
    Canvas canvas;
    RecordingViewer viewer;
    canvas.setViewer(&viewer);
    canvas.resize(30, 20);
    EXPECT_EQ(viewer.order, (std::vector<char>{'s', 'c'}));
    EXPECT_EQ(viewer.sizes, (std::vector<QSize>{QSize(30, 20)}));
    EXPECT_EQ(viewer.changes, (std::vector<QRect>{QRect(0, 0, 30, 20)}));

    // A loaded picture brings its own size, to be shown whole.
    viewer.forget();
    canvas.loadPicture(canvascases::chartPicture());
    EXPECT_EQ(canvas.size(), QSize(40, 30));
    EXPECT_EQ(viewer.order, (std::vector<char>{'s', 'c'}));
    EXPECT_EQ(viewer.sizes, (std::vector<QSize>{QSize(40, 30)}));
    EXPECT_EQ(viewer.changes, (std::vector<QRect>{QRect(0, 0, 40, 30)}));

    // Without a viewer the canvas goes on alone.
    canvas.setViewer(nullptr);
    viewer.forget();
    canvas.resize(10, 10);
    canvas.drawPoint(5, 5, Green);
    EXPECT_TRUE(viewer.order.empty());
    EXPECT_EQ(canvas.colourAt(5, 5), Green);
}
