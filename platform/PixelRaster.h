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
//
// The same figures come as runs of pixels too (blockSpans, lineSpans, circleSpans), for pixel
// stores other than one 32-bit image (the canvas's 8-bit pictures and its layers).

#include <QPointF>
#include <QRect>
#include <QRgb>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace platform::raster {

enum class RasterOp {
    Copy,      // the pen colour
    Xor,       // surface XOR pen
    MaskNot,   // surface AND NOT pen
};

// Image rows and the rectangle that drawing may touch (inside the image). The rows may hold
// only part of a larger picture: pixel (x, y) is then at bits[(y - originY) * stride + x - originX].
struct Target {
    std::uint32_t *bits = nullptr;
    int stride = 0;   // pixels from one row to the next
    QRect clip;
    int originX = 0;
    int originY = 0;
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
void drawLine(const Target &target, int x0, int y0, int x1, int y1, int width, bool dotted, QRgb value, RasterOp op);
// fill: the colour of the inside, or none for an open circle.
void drawCircle(const Target &target, int cx, int cy, int radius, int width, QRgb outline, const QRgb *fill,
                RasterOp op);

// ---- the figures as runs of pixels ----
//
// A sink takes the runs of a figure inside a clip rectangle, each pixel of the figure in exactly
// one run and no run empty:
//   sink.row(y, x0, x1, part)      pixels x0..x1 of row y
//   sink.column(x, y0, y1, part)   pixels y0..y1 of column x
// part is Outline for blocks, lines and rings, Inside for a filled circle's inside.

enum class Part { Outline, Inside };

namespace detail {

// Row run [xa, xb] of row y, clipped.
template <class Sink>
void clippedRow(const QRect &clip, std::int64_t y, std::int64_t xa, std::int64_t xb, Part part, Sink &sink)
{
    if (y < clip.top() || y > clip.bottom())
        return;
    xa = std::max<std::int64_t>(xa, clip.left());
    xb = std::min<std::int64_t>(xb, clip.right());
    if (xa > xb)
        return;
    sink.row(static_cast<int>(y), static_cast<int>(xa), static_cast<int>(xb), part);
}

// Column run [ya, yb] of column x, clipped.
template <class Sink>
void clippedColumn(const QRect &clip, std::int64_t x, std::int64_t ya, std::int64_t yb, Sink &sink)
{
    if (x < clip.left() || x > clip.right())
        return;
    ya = std::max<std::int64_t>(ya, clip.top());
    yb = std::min<std::int64_t>(yb, clip.bottom());
    if (ya > yb)
        return;
    sink.column(static_cast<int>(x), static_cast<int>(ya), static_cast<int>(yb), Part::Outline);
}

// The centre path of a line along its major axis: the minor coordinate at major coordinate m,
// measured from the end with the smaller major coordinate (m0, n0) towards (m1, n1):
// n0 +- floor((2 (m - m0) rise + span) / (2 span)).
struct Path {
    std::int64_t m0, n0, m1, n1;
    std::int64_t span;   // m1 - m0, >= 0
    std::int64_t rise;   // |n1 - n0| <= span
    bool down;           // n grows with m
};

inline Path makePath(std::int64_t ma, std::int64_t na, std::int64_t mb, std::int64_t nb)
{
    if (ma > mb) {
        std::swap(ma, mb);
        std::swap(na, nb);
    }
    return Path{ma, na, mb, nb, mb - ma, std::llabs(nb - na), nb >= na};
}

// Walks the path one major step at a time with the remainder of the division above, so that
// only its start costs a division.
class PathStepper {
public:
    PathStepper(const Path &path, std::int64_t m) : m_path(path), m_at(m), m_twoSpan(2 * path.span)
    {
        if (path.span > 0) {
            const std::int64_t numerator = 2 * (m - path.m0) * path.rise + path.span;
            m_quotient = numerator / m_twoSpan;
            m_remainder = numerator % m_twoSpan;
        }
    }
    // The minor coordinate at major coordinate m, which never goes back.
    std::int64_t minorAt(std::int64_t m)
    {
        for (; m_at < m; ++m_at) {
            m_remainder += 2 * m_path.rise;
            if (m_remainder >= m_twoSpan) {
                m_remainder -= m_twoSpan;
                ++m_quotient;
            }
        }
        return m_path.down ? m_path.n0 + m_quotient : m_path.n0 - m_quotient;
    }

private:
    const Path &m_path;
    std::int64_t m_at;
    std::int64_t m_twoSpan;
    std::int64_t m_quotient = 0;
    std::int64_t m_remainder = 0;
};

// Walks the union of the pen blocks along the path, one run across the minor axis per major
// coordinate: run(m, from, to).
template <typename Run>
void walkLine(const Path &path, int width, bool dotted, std::int64_t startMajor, std::int64_t clipFirst,
              std::int64_t clipLast, Run &&run)
{
    const std::int64_t half = width / 2;
    const std::int64_t first = std::max(path.m0 - half, clipFirst);
    const std::int64_t last = std::min(path.m1 - half + width - 1, clipLast);
    if (first > last)
        return;
    // Path steps whose block covers major coordinate m: sa(m) .. sb(m), both never going back.
    auto stepsFrom = [&](std::int64_t m) { return std::max(path.m0, m + half - width + 1); };
    auto stepsTo = [&](std::int64_t m) { return std::min(path.m1, m + half); };
    PathStepper from(path, stepsFrom(first));
    PathStepper to(path, stepsTo(first));
    for (std::int64_t m = first; m <= last; ++m) {
        if (dotted && (std::llabs(m - startMajor) % DotPeriodSteps) >= DotOnSteps)
            continue;
        const std::int64_t na = from.minorAt(stepsFrom(m));
        const std::int64_t nb = to.minorAt(stepsTo(m));
        run(m, std::min(na, nb) - half, std::max(na, nb) - half + width - 1);
    }
}

// Largest dx with dx*dx + dy*dy <= r*r + r, or -1 when row dy lies outside disc(r).
inline std::int64_t discHalfWidth(std::int64_t r, std::int64_t dy)
{
    if (r < 0)
        return -1;
    const std::int64_t q = r * r + r - dy * dy;
    if (q < 0)
        return -1;
    auto s = static_cast<std::int64_t>(std::sqrt(static_cast<double>(q)));
    while (s * s > q)
        --s;
    while ((s + 1) * (s + 1) <= q)
        ++s;
    return s;
}

}   // namespace detail

template <class Sink>
void blockSpans(const QRect &clip, int x, int y, int width, Sink &&sink)
{
    const QRect block = intersection(blockBounds(x, y, width), clip);
    for (int row = block.top(); row <= block.bottom(); ++row)
        detail::clippedRow(clip, row, block.left(), block.right(), Part::Outline, sink);
}

template <class Sink>
void lineSpans(const QRect &clip, int x0, int y0, int x1, int y1, int width, bool dotted, Sink &&sink)
{
    if (width < 1 || clip.isEmpty())
        return;
    const bool dots = dotted && width == 1;
    if (std::abs(static_cast<std::int64_t>(x1) - x0) >= std::abs(static_cast<std::int64_t>(y1) - y0)) {
        const detail::Path path = detail::makePath(x0, y0, x1, y1);
        detail::walkLine(
            path, width, dots, x0, clip.left(), clip.right(),
            [&](std::int64_t x, std::int64_t ya, std::int64_t yb) { detail::clippedColumn(clip, x, ya, yb, sink); });
    } else {
        const detail::Path path = detail::makePath(y0, x0, y1, x1);
        detail::walkLine(path, width, dots, y0, clip.top(), clip.bottom(),
                         [&](std::int64_t y, std::int64_t xa, std::int64_t xb) {
                             detail::clippedRow(clip, y, xa, xb, Part::Outline, sink);
                         });
    }
}

// filled: the inside comes as runs too (Part::Inside).
template <class Sink>
void circleSpans(const QRect &clip, int cx, int cy, int radius, int width, bool filled, Sink &&sink)
{
    if (radius < 0 || width < 1 || clip.isEmpty())
        return;
    const std::int64_t outer = static_cast<std::int64_t>(radius) + width / 2;
    const std::int64_t inner = outer - width;
    const std::int64_t firstRow = std::max<std::int64_t>(cy - outer, clip.top());
    const std::int64_t lastRow = std::min<std::int64_t>(cy + outer, clip.bottom());
    for (std::int64_t y = firstRow; y <= lastRow; ++y) {
        const std::int64_t dy = y - cy;
        const std::int64_t ho = detail::discHalfWidth(outer, dy);
        if (ho < 0)
            continue;
        const std::int64_t hi = detail::discHalfWidth(inner, dy);
        if (hi < 0) {
            detail::clippedRow(clip, y, cx - ho, cx + ho, Part::Outline, sink);
            continue;
        }
        detail::clippedRow(clip, y, cx - ho, cx - hi - 1, Part::Outline, sink);
        detail::clippedRow(clip, y, cx + hi + 1, cx + ho, Part::Outline, sink);
        if (filled)
            detail::clippedRow(clip, y, cx - hi, cx + hi, Part::Inside, sink);
    }
}

}   // namespace platform::raster
