#include "platform/Canvas.h"

#include "platform/PixelRaster.h"
#include "platform/RuntimeError.h"

#include <QByteArray>
#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

constexpr QImage::Format ImageFormat = QImage::Format_RGB32;
constexpr int MaxPenWidth = 32767;
// A line whose bounds are at most this many pixels on one side is reported as its bounds; a
// longer slanted one in pieces of LinePiece pixels along it.
constexpr int WholeLineReport = 32;
constexpr int LinePiece = 8;

raster::RasterOp rasterOp(DrawMode mode)
{
    switch (mode) {
    case DrawMode::XorPen:
        return raster::RasterOp::Xor;
    case DrawMode::MaskNotPen:
        return raster::RasterOp::MaskNot;
    case DrawMode::CopyPen:
        break;
    }
    return raster::RasterOp::Copy;
}

int clampedPixel(double position) { return raster::floorPixel(position); }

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

std::uint32_t *pixelsOf(QImage &image)
{
    return image.isNull() ? nullptr : reinterpret_cast<std::uint32_t *>(image.bits());
}

// Copies the rows of rect from one image to another of the same format.
void copyRect(QImage &to, const QImage &from, const QRect &rect)
{
    const QRect r = rect & to.rect() & from.rect();
    if (r.isEmpty())
        return;
    const auto bytes = static_cast<std::size_t>(r.width()) * sizeof(std::uint32_t);
    for (int y = r.top(); y <= r.bottom(); ++y)
        std::memcpy(to.scanLine(y) + r.left() * 4, from.constScanLine(y) + r.left() * 4, bytes);
}

} // namespace

Canvas::Canvas()
{
    updateMapping();
}

Canvas::~Canvas() = default;

void Canvas::resize(const QSize &size)
{
    const QSize s = size.expandedTo(QSize(0, 0));
    if (s != this->size())
        takeSize(s, true);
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
void Canvas::setScaleLeft(double left) { setScale(left, m_scaleTop, m_scaleWidth, m_scaleHeight); }
void Canvas::setScaleTop(double top) { setScale(m_scaleLeft, top, m_scaleWidth, m_scaleHeight); }
void Canvas::setScaleWidth(double width) { setScale(m_scaleLeft, m_scaleTop, width, m_scaleHeight); }
void Canvas::setScaleHeight(double height) { setScale(m_scaleLeft, m_scaleTop, m_scaleWidth, height); }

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

int Canvas::pixelIndexX(double x) const { return clampedPixel((x - m_scaleLeft) * m_pixelsPerUnitX); }
int Canvas::pixelIndexY(double y) const { return clampedPixel((y - m_scaleTop) * m_pixelsPerUnitY); }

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
    fillBase(m_persistent);
    copySeenFromPersistent();
    changed(rect());
}

// ---- images ----

void Canvas::fillBase(QImage &image) const
{
    image.fill(toQRgb(m_backColour));
    if (!m_picture.isNull())
        copyRect(image, m_picture, m_picture.rect());
}

void Canvas::copySeenFromPersistent()
{
    if (!m_seen.isNull())
        std::memcpy(m_seenBits, m_persistentBits, static_cast<std::size_t>(m_seen.sizeInBytes()));
}

void Canvas::takeSize(const QSize &size, bool keepDrawing)
{
    QImage persistent(size, ImageFormat);
    QImage seen(size, ImageFormat);
    fillBase(persistent);
    fillBase(seen);
    if (keepDrawing) {
        // What fits of the old images stays where it was.
        copyRect(persistent, m_persistent, m_persistent.rect());
        copyRect(seen, m_seen, m_seen.rect());
    }
    m_persistent = std::move(persistent);
    m_seen = std::move(seen);
    m_persistentBits = pixelsOf(m_persistent);
    m_seenBits = pixelsOf(m_seen);
    m_stride = m_seen.isNull() ? 0 : static_cast<int>(m_seen.bytesPerLine() / 4);
    m_width = size.width();
    m_height = size.height();
    m_widthF = m_width;
    m_heightF = m_height;
    updateMapping();
    if (m_viewer)
        m_viewer->canvasResized(size);
    changed(rect());
}

void Canvas::clear()
{
    if (m_autoRedraw)
        fillBase(m_persistent);
    copySeenFromPersistent();
    m_currentX = m_scaleLeft;
    m_currentY = m_scaleTop;
    changed(rect());
}

void Canvas::refresh()
{
    copySeenFromPersistent();
    changed(rect());
}

void Canvas::loadPicture(const QImage &picture)
{
    if (picture.isNull())
        raiseError(err::InvalidPicture);
    if (picture.hasAlphaChannel()) {
        // Transparent parts show the back colour.
        QImage flat(picture.size(), ImageFormat);
        flat.fill(toQRgb(m_backColour));
        QPainter painter(&flat);
        painter.drawImage(0, 0, picture);
        painter.end();
        m_picture = std::move(flat);
    } else {
        m_picture = picture.convertToFormat(ImageFormat);
    }
    takeSize(m_picture.size(), false);
}

void Canvas::loadPicture(const QByteArray &encoded)
{
    QImage picture;
    if (!picture.loadFromData(encoded))
        raiseError(err::InvalidPicture);
    loadPicture(picture);
}

void Canvas::copySeen(QImage &to, const QRect &rect) const
{
    copyRect(to, m_seen, rect);
}

// ---- figures ----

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
    const QRgb value = toQRgb(colour);
    const raster::RasterOp op = rasterOp(m_drawMode);
    const bool dotted = m_drawStyle == DrawStyle::Dotted;
    raster::drawLine({m_seenBits, m_stride, bounds}, px0, py0, px1, py1, m_drawWidth, dotted, value, op);
    if (m_autoRedraw)
        raster::drawLine({m_persistentBits, m_stride, bounds}, px0, py0, px1, py1, m_drawWidth, dotted, value, op);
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
    const QRgb value = toQRgb(outline);
    const QRgb fill = toQRgb(m_fillColour);
    const QRgb *fillValue = m_fillStyle == FillStyle::Solid ? &fill : nullptr;
    const raster::RasterOp op = rasterOp(m_drawMode);
    raster::drawCircle({m_seenBits, m_stride, bounds}, cx, cy, r, m_drawWidth, value, fillValue, op);
    if (m_autoRedraw)
        raster::drawCircle({m_persistentBits, m_stride, bounds}, cx, cy, r, m_drawWidth, value, fillValue, op);
    changed(bounds);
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
    const QRgb value = toQRgb(colour);
    const raster::RasterOp op = rasterOp(m_drawMode);
    raster::fillBlock({m_seenBits, m_stride, bounds}, px, py, m_drawWidth, value, op);
    if (m_autoRedraw)
        raster::fillBlock({m_persistentBits, m_stride, bounds}, px, py, m_drawWidth, value, op);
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
    const QRgb ink = toQRgb(m_foreColour);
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
        QRect touched;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const auto *from = reinterpret_cast<const std::uint32_t *>(m_textScratch.constScanLine(y - top));
            for (int x = area.left(); x <= area.right(); ++x) {
                if ((from[x - originX] & 0xFFu) < 0x80u)
                    continue;
                const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(y) * m_stride + x;
                m_seenBits[at] = ink;
                if (m_autoRedraw)
                    m_persistentBits[at] = ink;
                touched |= QRect(x, y, 1, 1);
            }
        }
        changed(touched);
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

} // namespace platform
