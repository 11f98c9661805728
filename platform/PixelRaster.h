#pragma once
// Exact rasterisation onto 32-bit RGB image memory (QImage::Format_RGB32): pen blocks, straight
// lines of any width, circles (ring and inside). Each figure writes every pixel it covers exactly
// once with one raster operation, so a figure drawn twice in XOR restores the image, and no pixel
// ever receives a blended colour.
//
// The rules, in pixel indices:
// - Pen block: a width-w block at pixel (x, y) covers x - w/2 .. x - w/2 + w - 1 across and the
//   same rows down (w/2 rounded down), so it always holds (x, y); a width-1 block is the pixel.
// - Line: the centre path holds one pixel per step along the longer axis, both end pixels
//   included; on the other axis it takes the nearer pixel, halves rounded away from the end with
//   the smaller major coordinate (so A-B and B-A give the same pixels). A line of width w is the
//   union of the width-w blocks on its path (square ends that reach w/2 beyond the end pixels).
//   Dotted: only for width 1, the steps from the first point are 2 on, 2 off (on, on, off, off,
//   ...); a dotted line of greater width is drawn solid.
// - Disc of radius r >= 0 about (cx, cy): the pixels with dx*dx + dy*dy <= r*r + r.
//   A circle of radius r and width w is the ring disc(r + w/2) minus disc(r + w/2 - w); its
//   inside, when filled, is disc(r + w/2 - w). A width-1 ring is one pixel thick and unbroken.

#include <QPointF>
#include <QRect>
#include <QRgb>

#include <algorithm>
#include <cstdint>

namespace platform::raster {

enum class RasterOp {
    Copy,      // the pen colour
    Xor,       // surface XOR pen
    MaskNot,   // surface AND NOT pen
};

// Image rows and the rectangle that drawing may touch (inside the image).
struct Target {
    std::uint32_t *bits = nullptr;
    int stride = 0;   // pixels from one row to the next
    QRect clip;
};

// Coordinates and radii beyond this magnitude are not taken; callers clamp to it.
constexpr int CoordinateLimit = 1 << 28;

// The pixel a finite pixel position falls in (its floor), clamped to what the rasteriser takes.
inline int floorPixel(double position)
{
    const double limit = CoordinateLimit;
    if (position <= -limit)
        return -CoordinateLimit;
    if (position >= limit)
        return CoordinateLimit;
    const int truncated = static_cast<int>(position);
    return position < truncated ? truncated - 1 : truncated;
}
inline QPoint pixelOf(const QPointF &position)
{
    return QPoint(floorPixel(position.x()), floorPixel(position.y()));
}

constexpr int DotOnSteps = 2;
constexpr int DotPeriodSteps = 4;

// QRect's own & and | are out of line; these are for the per-call paths.
inline QRect intersection(const QRect &a, const QRect &b)
{
    const int left = std::max(a.left(), b.left()), top = std::max(a.top(), b.top());
    const int right = std::min(a.right(), b.right()), bottom = std::min(a.bottom(), b.bottom());
    return (left <= right && top <= bottom) ? QRect(QPoint(left, top), QPoint(right, bottom)) : QRect();
}
inline QRect unionOf(const QRect &a, const QRect &b)
{
    if (a.isEmpty())
        return b;
    if (b.isEmpty())
        return a;
    return QRect(QPoint(std::min(a.left(), b.left()), std::min(a.top(), b.top())),
                 QPoint(std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())));
}

QRect blockBounds(int x, int y, int width);
QRect lineBounds(int x0, int y0, int x1, int y1, int width);
QRect circleBounds(int cx, int cy, int radius, int width);

void fillBlock(const Target &target, int x, int y, int width, QRgb value, RasterOp op);
void drawLine(const Target &target, int x0, int y0, int x1, int y1, int width, bool dotted,
              QRgb value, RasterOp op);
// fill: the colour of the inside, or none for an open circle.
void drawCircle(const Target &target, int cx, int cy, int radius, int width, QRgb outline,
                const QRgb *fill, RasterOp op);

} // namespace platform::raster
