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

// Writes runs of one raster operation into 32-bit rows.
class TargetSink {
public:
    TargetSink(const Target &t, QRgb value, const QRgb *fill, RasterOp op)
        : m_bits(t.bits), m_stride(t.stride), m_originX(t.originX), m_originY(t.originY), m_value(value),
          m_fill(fill ? *fill : 0), m_op(op)
    {}
    void row(int y, int xa, int xb, Part part) const
    {
        std::uint32_t *p = at(xa, y);
        apply(p, p + (xb - xa + 1), 1, part);
    }
    void column(int x, int ya, int yb, Part part) const
    {
        std::uint32_t *p = at(x, ya);
        apply(p, p + static_cast<std::ptrdiff_t>(yb - ya + 1) * m_stride, m_stride, part);
    }

private:
    std::uint32_t *at(int x, int y) const
    {
        return m_bits + static_cast<std::ptrdiff_t>(y - m_originY) * m_stride + (x - m_originX);
    }
    void apply(std::uint32_t *p, std::uint32_t *const end, std::ptrdiff_t step, Part part) const
    {
        const std::uint32_t value = part == Part::Inside ? m_fill : m_value;
        switch (m_op) {
        case RasterOp::Copy: {
            const std::uint32_t v = value | OpaqueBits;
            for (; p != end; p += step)
                *p = v;
            break;
        }
        case RasterOp::Xor: {
            const std::uint32_t v = value & ColourBits;
            for (; p != end; p += step)
                *p ^= v;
            break;
        }
        case RasterOp::MaskNot: {
            const std::uint32_t keep = ~(value & ColourBits);
            for (; p != end; p += step)
                *p &= keep;
            break;
        }
        }
    }

    // Copies of the target's fields: pixel stores could otherwise alias them.
    std::uint32_t *m_bits;
    std::ptrdiff_t m_stride;
    int m_originX, m_originY;
    std::uint32_t m_value, m_fill;
    RasterOp m_op;
};

}   // namespace

QRect blockBounds(int x, int y, int width)
{
    const int half = width / 2;
    return QRect(x - half, y - half, width, width);
}

QRect lineBounds(int x0, int y0, int x1, int y1, int width)
{
    const std::int64_t half = width / 2;
    return boundsOf(std::min(x0, x1) - half, std::min(y0, y1) - half, std::max<std::int64_t>(x0, x1) - half + width - 1,
                    std::max<std::int64_t>(y0, y1) - half + width - 1);
}

QRect circleBounds(int cx, int cy, int radius, int width)
{
    const std::int64_t outer = static_cast<std::int64_t>(radius) + width / 2;
    return boundsOf(cx - outer, cy - outer, cx + outer, cy + outer);
}

void fillBlock(const Target &target, int x, int y, int width, QRgb value, RasterOp op)
{
    blockSpans(target.clip, x, y, width, TargetSink(target, value, nullptr, op));
}

void drawLine(const Target &target, int x0, int y0, int x1, int y1, int width, bool dotted, QRgb value, RasterOp op)
{
    lineSpans(target.clip, x0, y0, x1, y1, width, dotted, TargetSink(target, value, nullptr, op));
}

void drawCircle(const Target &target, int cx, int cy, int radius, int width, QRgb outline, const QRgb *fill,
                RasterOp op)
{
    circleSpans(target.clip, cx, cy, radius, width, fill != nullptr, TargetSink(target, outline, fill, op));
}

}   // namespace platform::raster
