#include "platform/PixelRaster.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace platform::raster;

namespace {

constexpr std::uint32_t Black = 0xFF000000u;
constexpr std::uint32_t Ink = 0xFF00FF00u;

// A small image as a grid of pixels with a drawing target over all of it.
struct Grid {
    int width, height;
    std::vector<std::uint32_t> pixels;

    Grid(int w, int h, std::uint32_t fill = Black) : width(w), height(h), pixels(std::size_t(w) * h, fill) {}
    Target target() { return Target{pixels.data(), width, QRect(0, 0, width, height)}; }
    Target clipped(const QRect &clip) { return Target{pixels.data(), width, clip}; }
    std::uint32_t at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }

    std::set<std::pair<int, int>> inked(std::uint32_t background = Black) const
    {
        std::set<std::pair<int, int>> set;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (at(x, y) != background)
                    set.insert({x, y});
        return set;
    }

    // Rows as text, '#' for ink, '.' for background: easy to read in a failure.
    std::string picture() const
    {
        std::string s;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                s += at(x, y) == Black ? '.' : '#';
            s += '\n';
        }
        return s;
    }
};

std::set<std::pair<int, int>> linePixels(int x0, int y0, int x1, int y1, int width, bool dotted = false)
{
    Grid g(40, 40);
    drawLine(g.target(), x0, y0, x1, y1, width, dotted, Ink, RasterOp::Copy);
    return g.inked();
}

}   // namespace

TEST(PixelRaster, WidthOneLinePaths)
{
    struct Case {
        int x0, y0, x1, y1;
        std::set<std::pair<int, int>> pixels;
    } cases[] = {
        {2, 3, 6, 3, {{2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}}},           // horizontal, both ends
        {4, 1, 4, 4, {{4, 1}, {4, 2}, {4, 3}, {4, 4}}},                   // vertical
        {1, 1, 4, 4, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},                   // diagonal
        {0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},           // halves round away from the left end
        {0, 0, 2, 5, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 5}}},   // steep
        {5, 5, 5, 5, {{5, 5}}},                                           // one pixel
    };
    for (const Case &c : cases) {
        EXPECT_EQ(linePixels(c.x0, c.y0, c.x1, c.y1, 1), c.pixels) << c.x0 << "," << c.y0 << " " << c.x1 << "," << c.y1;
        EXPECT_EQ(linePixels(c.x1, c.y1, c.x0, c.y0, 1), c.pixels) << "reversed";
    }
}

TEST(PixelRaster, WideLineIsTheBlockMovedAlongThePath)
{
    // Width 2: the block of pixel (x, y) is x-1..x, y-1..y.
    Grid g(12, 8);
    drawLine(g.target(), 3, 4, 8, 4, 2, false, Ink, RasterOp::Copy);
    EXPECT_EQ(g.picture(), "............\n"
                           "............\n"
                           "............\n"
                           "..#######...\n"
                           "..#######...\n"
                           "............\n"
                           "............\n"
                           "............\n");
    // Width 3 on a diagonal: centred blocks, square ends.
    Grid d(8, 8);
    drawLine(d.target(), 2, 2, 5, 5, 3, false, Ink, RasterOp::Copy);
    EXPECT_EQ(d.picture(), "........\n"
                           ".###....\n"
                           ".####...\n"
                           ".#####..\n"
                           "..#####.\n"
                           "...####.\n"
                           "....###.\n"
                           "........\n");
}

TEST(PixelRaster, EveryPixelOfAFigureIsWrittenOnce)
{
    // XOR onto black equals copy exactly when no pixel is toggled twice.
    struct Case {
        int x0, y0, x1, y1, width;
    } lines[] = {
        {3, 3, 30, 9, 4}, {5, 30, 9, 2, 3}, {20, 20, 21, 35, 2}, {2, 2, 30, 30, 4}, {10, 10, 10, 10, 4},
    };
    for (const Case &c : lines) {
        Grid copy(40, 40), xored(40, 40);
        drawLine(copy.target(), c.x0, c.y0, c.x1, c.y1, c.width, false, Ink, RasterOp::Copy);
        drawLine(xored.target(), c.x0, c.y0, c.x1, c.y1, c.width, false, Ink, RasterOp::Xor);
        EXPECT_EQ(copy.pixels, xored.pixels) << c.x0 << "," << c.y0 << " w" << c.width;
    }
    for (int width : {1, 2, 3, 5}) {
        const QRgb fill = 0xFF0000FFu;
        Grid copy(40, 40), xored(40, 40);
        drawCircle(copy.target(), 20, 20, 11, width, Ink, &fill, RasterOp::Copy);
        drawCircle(xored.target(), 20, 20, 11, width, Ink, &fill, RasterOp::Xor);
        EXPECT_EQ(copy.pixels, xored.pixels) << "circle width " << width;
    }
}

TEST(PixelRaster, DottedIsTwoOnTwoOffFromTheFirstPoint)
{
    EXPECT_EQ(linePixels(1, 2, 10, 2, 1, true),
              (std::set<std::pair<int, int>>{{1, 2}, {2, 2}, {5, 2}, {6, 2}, {9, 2}, {10, 2}}));
    // Counted from the first point given, also when drawn leftwards or steeply.
    EXPECT_EQ(linePixels(10, 2, 4, 2, 1, true), (std::set<std::pair<int, int>>{{10, 2}, {9, 2}, {6, 2}, {5, 2}}));
    EXPECT_EQ(linePixels(3, 0, 3, 5, 1, true), (std::set<std::pair<int, int>>{{3, 0}, {3, 1}, {3, 4}, {3, 5}}));
    // Wider dotted lines are solid.
    EXPECT_EQ(linePixels(1, 2, 10, 2, 2, true), linePixels(1, 2, 10, 2, 2, false));
}

TEST(PixelRaster, CircleRingAndInside)
{
    const QRgb fill = 0xFF0000FFu;
    Grid g(11, 11);
    drawCircle(g.target(), 5, 5, 3, 1, Ink, &fill, RasterOp::Copy);
    std::string rows;
    for (int y = 0; y < 11; ++y) {
        for (int x = 0; x < 11; ++x)
            rows += g.at(x, y) == Ink ? '#' : g.at(x, y) == fill ? 'o' : '.';
        rows += '\n';
    }
    EXPECT_EQ(rows, "...........\n"
                    "...........\n"
                    "....###....\n"
                    "...#ooo#...\n"
                    "..#ooooo#..\n"
                    "..#ooooo#..\n"
                    "..#ooooo#..\n"
                    "...#ooo#...\n"
                    "....###....\n"
                    "...........\n"
                    "...........\n");

    // Radius 0 is the centre pixel; a wider ring holds the narrower one of the same radius.
    Grid dot(5, 5);
    drawCircle(dot.target(), 2, 2, 0, 1, Ink, nullptr, RasterOp::Copy);
    EXPECT_EQ(dot.inked(), (std::set<std::pair<int, int>>{{2, 2}}));
    Grid thin(40, 40), thick(40, 40);
    drawCircle(thin.target(), 20, 20, 12, 1, Ink, nullptr, RasterOp::Copy);
    drawCircle(thick.target(), 20, 20, 12, 3, Ink, nullptr, RasterOp::Copy);
    for (const auto &p : thin.inked())
        EXPECT_TRUE(thick.inked().count(p)) << p.first << "," << p.second;
}

TEST(PixelRaster, WidthOneRingIsUnbrokenAndThin)
{
    for (int r : {1, 2, 5, 9, 17}) {
        Grid g(40, 40);
        drawCircle(g.target(), 20, 20, r, 1, Ink, nullptr, RasterOp::Copy);
        const auto ring = g.inked();
        for (const auto &[x, y] : ring) {
            int neighbours = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    neighbours += (dx || dy) && ring.count({x + dx, y + dy});
            EXPECT_GE(neighbours, 2) << "gap at " << x << "," << y << " r" << r;
        }
        // Along the axes the ring is one pixel thick.
        EXPECT_TRUE(ring.count({20 + r, 20}) && !ring.count({20 + r - 1, 20})) << r;
        EXPECT_TRUE(ring.count({20, 20 - r}) && !ring.count({20, 20 - r + 1})) << r;
    }
}

TEST(PixelRaster, ClippingCutsWithoutMovingPixels)
{
    const QRect clip(7, 5, 13, 9);
    for (int width : {1, 2, 4}) {
        Grid whole(40, 40), cut(40, 40);
        drawLine(whole.target(), -100, -37, 63, 51, width, false, Ink, RasterOp::Copy);
        drawLine(cut.clipped(clip), -100, -37, 63, 51, width, false, Ink, RasterOp::Copy);
        const QRgb fill = 0xFF0000FFu;
        drawCircle(whole.target(), 12, 30, 25, width, Ink, &fill, RasterOp::Copy);
        drawCircle(cut.clipped(clip), 12, 30, 25, width, Ink, &fill, RasterOp::Copy);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                EXPECT_EQ(cut.at(x, y), clip.contains(x, y) ? whole.at(x, y) : Black) << x << "," << y;
    }
}

TEST(PixelRaster, FarCoordinatesAreCheap)
{
    // A line from far outside costs only the visible part; it still passes the right pixels.
    Grid g(40, 40);
    drawLine(g.target(), -CoordinateLimit, 20, CoordinateLimit, 20, 1, false, Ink, RasterOp::Copy);
    EXPECT_EQ(g.inked().size(), 40u);
    EXPECT_EQ(g.at(0, 20), Ink);
    EXPECT_EQ(g.at(39, 20), Ink);
    Grid c(40, 40);
    drawCircle(c.target(), 20, 20, CoordinateLimit, 1, Ink, nullptr, RasterOp::Copy);
    EXPECT_TRUE(c.inked().empty());
}

TEST(PixelRaster, RasterOperationsBitByBit)
{
    const struct {
        RasterOp op;
        std::uint32_t surface, pen, result;
    } cases[] = {
        {RasterOp::Copy, 0xFF123456u, 0xFF00FF00u, 0xFF00FF00u},
        {RasterOp::Xor, 0xFFFFFFFFu, 0xFF00FF00u, 0xFFFF00FFu},
        {RasterOp::Xor, 0xFF123456u, 0xFF00FF00u, 0xFF12CB56u},
        {RasterOp::MaskNot, 0xFFFFFFFFu, 0xFF00FF00u, 0xFFFF00FFu},   // white loses green: magenta
        {RasterOp::MaskNot, 0xFF00FF00u, 0xFF00FF00u, 0xFF000000u},   // green goes black
        {RasterOp::MaskNot, 0xFF0A0B0Cu, 0xFF0F0F0Fu, 0xFF000000u},
        {RasterOp::MaskNot, 0xFFF0E8C0u, 0xFF00FF00u, 0xFFF000C0u},
    };
    for (const auto &c : cases) {
        Grid g(3, 3, c.surface);
        fillBlock(g.target(), 1, 1, 1, c.pen, c.op);
        EXPECT_EQ(g.at(1, 1), c.result) << std::hex << c.surface << " " << c.pen;
        EXPECT_EQ(g.at(0, 0), c.surface);
    }
}

TEST(PixelRaster, RowsOfPartOfAPictureTakeTheSamePixelsAsTheWhole)
{
    // A window 12 x 10 at (15, 20) of a 40 x 40 picture, in rows of its own.
    const QRect window(15, 20, 12, 10);
    Grid whole(40, 40);
    Grid part(window.width(), window.height());
    const QRgb fill = 0xFFFF0000u;
    for (const Target &t :
         {whole.target(), Target{part.pixels.data(), part.width, window, window.left(), window.top()}}) {
        drawLine(t, 2, 38, 37, 3, 3, false, Ink, RasterOp::Copy);
        drawCircle(t, 20, 24, 6, 2, Ink, &fill, RasterOp::Xor);
        fillBlock(t, 26, 29, 4, Ink, RasterOp::MaskNot);
    }
    for (int y = 0; y < window.height(); ++y)
        for (int x = 0; x < window.width(); ++x)
            EXPECT_EQ(part.at(x, y), whole.at(window.left() + x, window.top() + y)) << x << "," << y;
    EXPECT_FALSE(part.inked().empty());
}
