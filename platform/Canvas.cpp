#include "platform/Canvas.h"

#include "platform/CanvasStore.h"
#include "platform/PixelRaster.h"
#include "platform/RuntimeError.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

namespace {

constexpr int MaxPenWidth = 32767;
// A line whose bounds are at most this many pixels on one side is reported as its bounds; a
// longer slanted one in pieces of LinePiece pixels along it.
constexpr int WholeLineReport = 32;
constexpr int LinePiece = 8;
// A ring as large is reported in arcs of about this many pixels, up to this many arcs (a larger
// one, mostly outside the canvas, by its bounds).
constexpr int ArcPiece = 16;
constexpr int MostArcs = 1024;

raster::RasterOp rasterOp(DrawMode mode)
{
    switch (mode) {
    case DrawMode::XorPen: return raster::RasterOp::Xor;
    case DrawMode::MaskNotPen: return raster::RasterOp::MaskNot;
    case DrawMode::CopyPen: break;
    }
    return raster::RasterOp::Copy;
}

int clampedPixel(double position)
{
    return raster::floorPixel(position);
}

void requireFinite(double a, double b)
{
    if (!std::isfinite(a) || !std::isfinite(b))
        raiseError(err::Overflow);
}

void requireScaleExtent(double extent)
{
    if (!std::isfinite(extent) || extent == 0.0)
        raiseError(err::InvalidPropertyValue);
}

constexpr QRgb Opaque = 0xFF000000u;
constexpr QRgb ColourBits = 0x00FFFFFFu;

// A raster operation on one pixel value, as the rasteriser applies it to 32-bit pixels.
QRgb applied(raster::RasterOp op, QRgb surface, QRgb pen)
{
    switch (op) {
    case raster::RasterOp::Xor: return surface ^ (pen & ColourBits);
    case raster::RasterOp::MaskNot: return surface & ~(pen & ColourBits);
    case raster::RasterOp::Copy: break;
    }
    return pen | Opaque;
}

// The raster operation of a run on 32-bit pixels, chosen once a figure.
template <raster::RasterOp Op>
struct Ops32 {
    std::uint32_t outline;
    std::uint32_t fill;

    void run(std::uint32_t *p, std::uint32_t *const end, std::ptrdiff_t step, raster::Part part) const
    {
        const std::uint32_t value = part == raster::Part::Inside ? fill : outline;
        if constexpr (Op == raster::RasterOp::Copy) {
            const std::uint32_t v = value | Opaque;
            for (; p != end; p += step)
                *p = v;
        } else if constexpr (Op == raster::RasterOp::Xor) {
            const std::uint32_t v = value & ColourBits;
            for (; p != end; p += step)
                *p ^= v;
        } else {
            const std::uint32_t keep = ~(value & ColourBits);
            for (; p != end; p += step)
                *p &= keep;
        }
    }
};

// On 8-bit pixels an operation is a table from each colour's index to the result's.
struct Ops8 {
    const std::uint8_t *outline;
    const std::uint8_t *fill;

    void run(std::uint8_t *p, std::uint8_t *const end, std::ptrdiff_t step, raster::Part part) const
    {
        const std::uint8_t *map = part == raster::Part::Inside ? fill : outline;
        for (; p != end; p += step)
            *p = map[*p];
    }
};

}   // namespace

// ---- the parts of the canvas's pixel store ----

// The ink of one figure: the operation and colours, and at 8 bits their tables.
struct Canvas::Ink {
    raster::RasterOp op = raster::RasterOp::Copy;
    QRgb outline = 0;
    QRgb fill = 0;
    std::array<std::uint8_t, 256> outlineMap;
    std::array<std::uint8_t, 256> fillMap;
};

// Runs written into the seen image only.
template <class Pixel, class Ops>
struct Canvas::SeenSink {
    Pixel *bits;
    std::ptrdiff_t stride;
    Ops ops;

    void row(int y, int xa, int xb, raster::Part part) const
    {
        Pixel *p = bits + y * stride + xa;
        ops.run(p, p + (xb - xa + 1), 1, part);
    }
    void column(int x, int ya, int yb, raster::Part part) const
    {
        Pixel *p = bits + ya * stride + x;
        ops.run(p, p + (yb - ya + 1) * stride, stride, part);
    }
};

// Temporary drawing: the persistent pixels of each tile are kept before its first change. Runs
// of a line follow each other within a tile, so the last tile looked at is remembered.
template <class Pixel, class Ops>
struct Canvas::TemporarySink {
    Canvas &canvas;
    const KeptTiles &kept;
    SeenSink<Pixel, Ops> seen;
    mutable int lastTile = -1;

    void keep(int tx, int ty) const
    {
        const int tile = ty * kept.columns + tx;
        if (tile == lastTile)
            return;
        lastTile = tile;
        if (kept.slot[static_cast<std::size_t>(tile)] < 0)
            canvas.keepTile(tile);
    }
    void row(int y, int xa, int xb, raster::Part part) const
    {
        for (int tx = xa / KeptSide; tx <= xb / KeptSide; ++tx)
            keep(tx, y / KeptSide);
        seen.row(y, xa, xb, part);
    }
    void column(int x, int ya, int yb, raster::Part part) const
    {
        for (int ty = ya / KeptSide; ty <= yb / KeptSide; ++ty)
            keep(x / KeptSide, ty);
        seen.column(x, ya, yb, part);
    }
};

// Persistent drawing: into the seen image, and into the persistent pixels where they are kept
// apart (elsewhere the two are one).
template <class Pixel, class Ops>
struct Canvas::PersistentSink {
    KeptTiles &kept;
    SeenSink<Pixel, Ops> seen;

    void row(int y, int xa, int xb, raster::Part part) const
    {
        seen.row(y, xa, xb, part);
        const int ty = y / KeptSide;
        for (int tx = xa / KeptSide; tx <= xb / KeptSide; ++tx) {
            const std::int32_t at = kept.slotOf(tx, ty);
            if (at < 0)
                continue;
            const int left = tx * KeptSide;
            Pixel *row = kept.pixels<Pixel>(at) + (y - ty * KeptSide) * KeptSide;
            seen.ops.run(row + (std::max(xa, left) - left), row + (std::min(xb, left + KeptSide - 1) - left) + 1, 1,
                         part);
        }
    }
    void column(int x, int ya, int yb, raster::Part part) const
    {
        seen.column(x, ya, yb, part);
        const int tx = x / KeptSide;
        for (int ty = ya / KeptSide; ty <= yb / KeptSide; ++ty) {
            const std::int32_t at = kept.slotOf(tx, ty);
            if (at < 0)
                continue;
            const int top = ty * KeptSide;
            Pixel *p = kept.pixels<Pixel>(at) + (x - tx * KeptSide);
            const int first = std::max(ya, top) - top, last = std::min(yb, top + KeptSide - 1) - top;
            seen.ops.run(p + first * KeptSide, p + (last + 1) * KeptSide, KeptSide, part);
        }
    }
};

void Canvas::resize(const QSize &size)
{
    const QSize s = size.expandedTo(QSize(0, 0));
    if (s != this->size())
        takeSize(s, true, m_seenIndex != nullptr);
}

// ---- scale ----

void Canvas::setScale(double left, double top, double width, double height)
{
    requireScaleExtent(width);
    requireScaleExtent(height);
    if (!std::isfinite(left) || !std::isfinite(top))
        raiseError(err::InvalidPropertyValue);
    m_userScale = true;
    m_scaleLeft = left;
    m_scaleTop = top;
    m_scaleWidth = width;
    m_scaleHeight = height;
    updateMapping();
}

// The other parts as they stand (the pixel size until a scale is set).
void Canvas::setScaleLeft(double left)
{
    setScale(left, m_scaleTop, m_scaleWidth, m_scaleHeight);
}
void Canvas::setScaleTop(double top)
{
    setScale(m_scaleLeft, top, m_scaleWidth, m_scaleHeight);
}
void Canvas::setScaleWidth(double width)
{
    setScale(m_scaleLeft, m_scaleTop, width, m_scaleHeight);
}
void Canvas::setScaleHeight(double height)
{
    setScale(m_scaleLeft, m_scaleTop, m_scaleWidth, height);
}

QPoint Canvas::pixelAt(double x, double y) const
{
    return QPoint(pixelIndexX(x), pixelIndexY(y));
}

QPointF Canvas::toScale(const QPointF &pixelPosition) const
{
    return QPointF(m_scaleLeft + pixelPosition.x() * unitsPerPixelX(),
                   m_scaleTop + pixelPosition.y() * unitsPerPixelY());
}

QPointF Canvas::pixelCentre(const QPoint &pixel) const
{
    return toScale(QPointF(pixel.x() + 0.5, pixel.y() + 0.5));
}

double Canvas::unitsPerPixelX() const
{
    return m_width > 0 ? m_scaleWidth / m_width : 0.0;
}

double Canvas::unitsPerPixelY() const
{
    return m_height > 0 ? m_scaleHeight / m_height : 0.0;
}

int Canvas::pixelIndexX(double x) const
{
    return clampedPixel((x - m_scaleLeft) * m_pixelsPerUnitX);
}
int Canvas::pixelIndexY(double y) const
{
    return clampedPixel((y - m_scaleTop) * m_pixelsPerUnitY);
}

void Canvas::updateMapping()
{
    if (!m_userScale) {
        m_scaleWidth = m_width > 0 ? m_width : 1;
        m_scaleHeight = m_height > 0 ? m_height : 1;
    }
    m_pixelsPerUnitX = m_width / m_scaleWidth;
    m_pixelsPerUnitY = m_height / m_scaleHeight;
}

// ---- pen state ----

void Canvas::setDrawWidth(int pixels)
{
    if (pixels < 1 || pixels > MaxPenWidth)
        raiseError(err::InvalidPropertyValue);
    m_drawWidth = pixels;
}

void Canvas::setBackColour(ColourValue colour)
{
    m_backColour = colour & 0xFFFFFFu;
    m_kept->drop();
    fillBase();
    changed(rect());
}

// ---- figures ----

void Canvas::inkFor(Ink &ink, QRgb outline, const QRgb *fill)
{
    ink.op = rasterOp(m_drawMode);
    ink.outline = outline;
    ink.fill = fill ? *fill : 0;
    if (m_seenIndex)
        indexedInk(ink, outline, fill);
}

// The result of the operation on each colour of the table, as indices.
void Canvas::indexedInk(Ink &ink, QRgb outline, const QRgb *fill)
{
    const int count = m_paletteSize;
    std::vector<QRgb> results;
    const bool copy = ink.op == raster::RasterOp::Copy;
    const QRgb pens[2] = {outline, ink.fill};
    const int pensUsed = fill ? 2 : 1;
    for (int p = 0; p < pensUsed; ++p) {
        if (copy)
            results.push_back(applied(ink.op, 0, pens[p]));
        else
            for (int i = 0; i < count; ++i)
                results.push_back(applied(ink.op, m_palette[static_cast<std::size_t>(i)], pens[p]));
    }
    if (!ensureColours(results.data(), static_cast<int>(results.size())))
        return;
    std::array<std::uint8_t, 256> *maps[2] = {&ink.outlineMap, &ink.fillMap};
    for (int p = 0; p < pensUsed; ++p) {
        std::array<std::uint8_t, 256> &map = *maps[p];
        for (int i = 0; i < 256; ++i)
            map[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
        if (copy) {
            map.fill(static_cast<std::uint8_t>(paletteIndex(results[static_cast<std::size_t>(p)])));
            continue;
        }
        for (int i = 0; i < count; ++i)
            map[static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>(paletteIndex(results[static_cast<std::size_t>(p * count + i)]));
    }
}

template <class Figure>
void Canvas::paint(const QRect &bounds, const Ink &ink, Figure &&figure)
{
    if (m_seenIndex) {
        paintWith(bounds, Ops8{ink.outlineMap.data(), ink.fillMap.data()}, m_seenIndex, figure);
        return;
    }
    switch (ink.op) {
    case raster::RasterOp::Copy:
        paintWith(bounds, Ops32<raster::RasterOp::Copy>{ink.outline, ink.fill}, m_seenBits, figure);
        break;
    case raster::RasterOp::Xor:
        paintWith(bounds, Ops32<raster::RasterOp::Xor>{ink.outline, ink.fill}, m_seenBits, figure);
        break;
    case raster::RasterOp::MaskNot:
        paintWith(bounds, Ops32<raster::RasterOp::MaskNot>{ink.outline, ink.fill}, m_seenBits, figure);
        break;
    }
}

template <class Pixel, class Ops, class Figure>
void Canvas::paintWith(const QRect &bounds, const Ops &ops, Pixel *bits, Figure &figure)
{
    const SeenSink<Pixel, Ops> seen{bits, m_stride, ops};
    if (m_autoRedraw) {
        if (m_kept->tiles.empty())
            figure(seen);
        else
            figure(PersistentSink<Pixel, Ops>{*m_kept, seen});
    } else if (keepUnder(bounds)) {
        figure(seen);
    } else {
        figure(TemporarySink<Pixel, Ops>{*this, *m_kept, seen});
    }
}

void Canvas::drawLine(double x1, double y1, double x2, double y2)
{
    drawLine(x1, y1, x2, y2, m_foreColour);
}

void Canvas::drawLine(double x1, double y1, double x2, double y2, ColourValue colour)
{
    requireFinite(x1, y1);
    requireFinite(x2, y2);
    const int px0 = pixelIndexX(x1), py0 = pixelIndexY(y1);
    const int px1 = pixelIndexX(x2), py1 = pixelIndexY(y2);
    m_currentX = x2;
    m_currentY = y2;
    const QRect bounds = raster::intersection(raster::lineBounds(px0, py0, px1, py1, m_drawWidth), rect());
    if (bounds.isEmpty())
        return;
    Ink ink;
    inkFor(ink, toQRgb(colour), nullptr);
    const int width = m_drawWidth;
    const bool dotted = m_drawStyle == DrawStyle::Dotted;
    paint(bounds, ink, [&](const auto &sink) { raster::lineSpans(bounds, px0, py0, px1, py1, width, dotted, sink); });
    lineChanged(px0, py0, px1, py1, m_drawWidth, bounds);
}

void Canvas::drawCircle(double x, double y, double radius)
{
    drawCircle(x, y, radius, m_foreColour);
}

void Canvas::drawCircle(double x, double y, double radius, ColourValue outline)
{
    requireFinite(x, y);
    requireFinite(radius, 0.0);
    if (radius < 0.0)
        raiseError(err::InvalidProcedureCall);
    m_currentX = x;
    m_currentY = y;
    const int cx = pixelIndexX(x), cy = pixelIndexY(y);
    const double pixels = std::min(std::abs(radius * m_pixelsPerUnitX), double(raster::CoordinateLimit));
    const int r = static_cast<int>(std::lround(pixels));
    const QRect bounds = raster::intersection(raster::circleBounds(cx, cy, r, m_drawWidth), rect());
    if (bounds.isEmpty())
        return;
    const QRgb fill = toQRgb(m_fillColour);
    const bool filled = m_fillStyle == FillStyle::Solid;
    Ink ink;
    inkFor(ink, toQRgb(outline), filled ? &fill : nullptr);
    const int width = m_drawWidth;
    paint(bounds, ink, [&](const auto &sink) { raster::circleSpans(bounds, cx, cy, r, width, filled, sink); });
    if (filled)
        changed(bounds);
    else
        ringChanged(cx, cy, r, width, bounds);
}

void Canvas::drawPoint(double x, double y)
{
    drawPoint(x, y, m_foreColour);
}

void Canvas::drawPoint(double x, double y, ColourValue colour)
{
    requireFinite(x, y);
    m_currentX = x;
    m_currentY = y;
    const int px = pixelIndexX(x), py = pixelIndexY(y);
    const QRect bounds = raster::intersection(raster::blockBounds(px, py, m_drawWidth), rect());
    if (bounds.isEmpty())
        return;
    Ink ink;
    inkFor(ink, toQRgb(colour), nullptr);
    const int width = m_drawWidth;
    paint(bounds, ink, [&](const auto &sink) { raster::blockSpans(bounds, px, py, width, sink); });
    changed(bounds);
}

void Canvas::printText(const QString &text)
{
    requireFinite(m_currentX, m_currentY);
    QFont plain = m_font;
    plain.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(plain);
    const int lineHeight = metrics.height();
    const int left = pixelIndexX(m_currentX);
    int top = pixelIndexY(m_currentY);
    const QStringList lines = QString(text).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));

    for (const QString &line : lines) {
        // Glyphs may reach out of their advance box; a margin of one line height holds them.
        const int margin = lineHeight;
        const QSize need(metrics.horizontalAdvance(line) + 2 * margin, lineHeight);
        if (m_textScratch.width() < need.width() || m_textScratch.height() < need.height())
            m_textScratch = QImage(need.expandedTo(m_textScratch.size()), ImageFormat);
        m_textScratch.fill(Qt::black);
        QPainter painter(&m_textScratch);
        painter.setFont(plain);
        painter.setPen(Qt::white);
        painter.drawText(margin, metrics.ascent(), line);
        painter.end();

        const int originX = left - margin;
        const QRect area = QRect(originX, top, need.width(), need.height()) & rect();
        if (!area.isEmpty()) {
            // Text is copy pen, whatever the draw mode.
            const DrawMode mode = m_drawMode;
            m_drawMode = DrawMode::CopyPen;
            Ink ink;
            inkFor(ink, toQRgb(m_foreColour), nullptr);
            m_drawMode = mode;
            QRect touched;
            paint(area, ink, [&](const auto &sink) {
                for (int y = area.top(); y <= area.bottom(); ++y) {
                    const auto *from = reinterpret_cast<const std::uint32_t *>(m_textScratch.constScanLine(y - top));
                    for (int x = area.left(); x <= area.right(); ++x) {
                        if ((from[x - originX] & 0xFFu) < 0x80u)
                            continue;
                        int end = x;
                        while (end < area.right() && (from[end + 1 - originX] & 0xFFu) >= 0x80u)
                            ++end;
                        sink.row(y, x, end, raster::Part::Outline);
                        touched |= QRect(x, y, end - x + 1, 1);
                        x = end;
                    }
                }
            });
            changed(touched);
        }
        top += lineHeight;
    }
    m_currentX = m_scaleLeft;
    m_currentY += static_cast<double>(lines.size()) * lineHeight * unitsPerPixelY();
}

// ---- reports to the viewer ----

void Canvas::changed(const QRect &rect)
{
    if (!m_viewer)
        return;
    const QRect r = raster::intersection(rect, this->rect());
    if (!r.isEmpty())
        m_viewer->canvasChanged(r);
}

void Canvas::ringChanged(int cx, int cy, int r, int width, const QRect &bounds)
{
    if (!m_viewer)
        return;
    // The ring's pixels lie within these distances of the centre (with a pixel to spare for the
    // rounding of the disc rule, PixelRaster.h).
    const double outer = r + width / 2 + 1.0;
    const double inner = std::max(0.0, outer - width - 2.0);
    const int perQuarter = static_cast<int>(std::ceil(outer * (M_PI / 2) / ArcPiece));
    if (bounds.width() <= WholeLineReport || bounds.height() <= WholeLineReport || 4 * perQuarter > MostArcs) {
        changed(bounds);
        return;
    }
    // Arcs within one quarter each, so that x and y of the ring's part run one way along it and
    // the four corners of the part give its bounding box.
    for (int i = 0; i < 4 * perQuarter; ++i) {
        const double a0 = (M_PI / 2) * i / perQuarter, a1 = (M_PI / 2) * (i + 1) / perQuarter;
        const double c0 = std::cos(a0), s0 = std::sin(a0), c1 = std::cos(a1), s1 = std::sin(a1);
        const double xs[] = {inner * c0, inner * c1, outer * c0, outer * c1};
        const double ys[] = {inner * s0, inner * s1, outer * s0, outer * s1};
        const auto [left, right] = std::minmax_element(std::begin(xs), std::end(xs));
        const auto [top, bottom] = std::minmax_element(std::begin(ys), std::end(ys));
        changed(
            QRect(QPoint(cx + static_cast<int>(std::floor(*left)) - 1, cy + static_cast<int>(std::floor(*top)) - 1),
                  QPoint(cx + static_cast<int>(std::ceil(*right)) + 1, cy + static_cast<int>(std::ceil(*bottom)) + 1))
            & bounds);
    }
}

void Canvas::lineChanged(int x0, int y0, int x1, int y1, int width, const QRect &bounds)
{
    if (!m_viewer)
        return;
    if (bounds.width() <= WholeLineReport || bounds.height() <= WholeLineReport) {
        changed(bounds);
        return;
    }
    // Pieces each reported by its own bounding box: together they cover every pixel the line set.
    const int length = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    const int pieces = length / LinePiece + 1;
    const int margin = width / 2 + 1;
    int ax = x0, ay = y0;
    for (int i = 1; i <= pieces; ++i) {
        const int bx = x0 + static_cast<int>(static_cast<long long>(x1 - x0) * i / pieces);
        const int by = y0 + static_cast<int>(static_cast<long long>(y1 - y0) * i / pieces);
        changed(QRect(QPoint(std::min(ax, bx) - margin, std::min(ay, by) - margin),
                      QPoint(std::max(ax, bx) + margin, std::max(ay, by) + margin)));
        ax = bx;
        ay = by;
    }
}

}   // namespace platform