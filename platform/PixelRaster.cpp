#include "platform/PixelRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform::raster {

namespace {

constexpr std::uint32_t ColourBits = 0x00FFFFFFu;
constexpr std::uint32_t OpaqueBits = 0xFF000000u;

QRect boundsOf(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom)
{
    // Inputs stay within a few times CoordinateLimit, well inside int.
    return QRect(QPoint(static_cast<int>(left), static_cast<int>(top)),
                 QPoint(static_cast<int>(right), static_cast<int>(bottom)));
}

// Row run [xa, xb] of row y, clipped.
void rowSpan(const Target &t, std::int64_t y, std::int64_t xa, std::int64_t xb, std::uint32_t value, RasterOp op)
{
    if (y < t.clip.top() || y > t.clip.bottom())
        return;
    xa = std::max<std::int64_t>(xa, t.clip.left());
    xb = std::min<std::int64_t>(xb, t.clip.right());
    if (xa > xb)
        return;
    std::uint32_t *p = t.bits + y * t.stride + xa;
    std::uint32_t *const end = p + (xb - xa + 1);
    switch (op) {
    case RasterOp::Copy: {
        const std::uint32_t v = value | OpaqueBits;
        for (; p != end; ++p)
            *p = v;
        break;
    }
    case RasterOp::Xor: {
        const std::uint32_t v = value & ColourBits;
        for (; p != end; ++p)
            *p ^= v;
        break;
    }
    case RasterOp::MaskNot: {
        const std::uint32_t keep = ~(value & ColourBits);
        for (; p != end; ++p)
            *p &= keep;
        break;
    }
    }
}

// Column run [ya, yb] of column x, clipped.
void columnSpan(const Target &t, std::int64_t x, std::int64_t ya, std::int64_t yb, std::uint32_t value, RasterOp op)
{
    if (x < t.clip.left() || x > t.clip.right())
        return;
    ya = std::max<std::int64_t>(ya, t.clip.top());
    yb = std::min<std::int64_t>(yb, t.clip.bottom());
    if (ya > yb)
        return;
    // The stride in a local: pixel stores could otherwise alias the target's fields.
    const std::ptrdiff_t stride = t.stride;
    std::uint32_t *p = t.bits + ya * stride + x;
    const std::int64_t count = yb - ya + 1;
    switch (op) {
    case RasterOp::Copy: {
        const std::uint32_t v = value | OpaqueBits;
        for (std::int64_t i = 0; i < count; ++i, p += stride)
            *p = v;
        break;
    }
    case RasterOp::Xor: {
        const std::uint32_t v = value & ColourBits;
        for (std::int64_t i = 0; i < count; ++i, p += stride)
            *p ^= v;
        break;
    }
    case RasterOp::MaskNot: {
        const std::uint32_t keep = ~(value & ColourBits);
        for (std::int64_t i = 0; i < count; ++i, p += stride)
            *p &= keep;
        break;
    }
    }
}

// The centre path of a line along its major axis: the minor coordinate at major coordinate m,
// measured from the end with the smaller major coordinate (m0, n0) towards (m1, n1):
// n0 +- floor((2 (m - m0) rise + span) / (2 span)).
struct Path {
    std::int64_t m0, n0, m1, n1;
    std::int64_t span;    // m1 - m0, >= 0
    std::int64_t rise;    // |n1 - n0| <= span
    bool down;            // n grows with m
};

Path makePath(std::int64_t ma, std::int64_t na, std::int64_t mb, std::int64_t nb)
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
void walkLine(const Path &path, int width, bool dotted, std::int64_t startMajor,
              std::int64_t clipFirst, std::int64_t clipLast, Run &&run)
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
std::int64_t discHalfWidth(std::int64_t r, std::int64_t dy)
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

} // namespace

QRect blockBounds(int x, int y, int width)
{
    const int half = width / 2;
    return QRect(x - half, y - half, width, width);
}

QRect lineBounds(int x0, int y0, int x1, int y1, int width)
{
    const std::int64_t half = width / 2;
    return boundsOf(std::min(x0, x1) - half, std::min(y0, y1) - half,
                    std::max<std::int64_t>(x0, x1) - half + width - 1,
                    std::max<std::int64_t>(y0, y1) - half + width - 1);
}

QRect circleBounds(int cx, int cy, int radius, int width)
{
    const std::int64_t outer = static_cast<std::int64_t>(radius) + width / 2;
    return boundsOf(cx - outer, cy - outer, cx + outer, cy + outer);
}

void fillBlock(const Target &target, int x, int y, int width, QRgb value, RasterOp op)
{
    const QRect block = intersection(blockBounds(x, y, width), target.clip);
    for (int row = block.top(); row <= block.bottom(); ++row)
        rowSpan(target, row, block.left(), block.right(), value, op);
}

void drawLine(const Target &targetIn, int x0, int y0, int x1, int y1, int width, bool dotted,
              QRgb value, RasterOp op)
{
    const Target target = targetIn;   // a local copy that pixel stores cannot alias
    if (width < 1 || target.clip.isEmpty())
        return;
    const bool dots = dotted && width == 1;
    if (std::abs(static_cast<std::int64_t>(x1) - x0) >= std::abs(static_cast<std::int64_t>(y1) - y0)) {
        const Path path = makePath(x0, y0, x1, y1);
        walkLine(path, width, dots, x0, target.clip.left(), target.clip.right(),
                 [&](std::int64_t x, std::int64_t ya, std::int64_t yb) { columnSpan(target, x, ya, yb, value, op); });
    } else {
        const Path path = makePath(y0, x0, y1, x1);
        walkLine(path, width, dots, y0, target.clip.top(), target.clip.bottom(),
                 [&](std::int64_t y, std::int64_t xa, std::int64_t xb) { rowSpan(target, y, xa, xb, value, op); });
    }
}

void drawCircle(const Target &targetIn, int cx, int cy, int radius, int width, QRgb outline,
                const QRgb *fill, RasterOp op)
{
    const Target target = targetIn;
    const QRgb fillValue = fill ? *fill : 0;
    if (radius < 0 || width < 1 || target.clip.isEmpty())
        return;
    const std::int64_t outer = static_cast<std::int64_t>(radius) + width / 2;
    const std::int64_t inner = outer - width;
    const std::int64_t firstRow = std::max<std::int64_t>(cy - outer, target.clip.top());
    const std::int64_t lastRow = std::min<std::int64_t>(cy + outer, target.clip.bottom());
    for (std::int64_t y = firstRow; y <= lastRow; ++y) {
        const std::int64_t dy = y - cy;
        const std::int64_t ho = discHalfWidth(outer, dy);
        if (ho < 0)
            continue;
        const std::int64_t hi = discHalfWidth(inner, dy);
        if (hi < 0) {
            rowSpan(target, y, cx - ho, cx + ho, outline, op);
            continue;
        }
        rowSpan(target, y, cx - ho, cx - hi - 1, outline, op);
        rowSpan(target, y, cx + hi + 1, cx + ho, outline, op);
        if (fill)
            rowSpan(target, y, cx - hi, cx + hi, fillValue, op);
    }
}

} // namespace platform::raster
