#include "platform/widgets/DrawingSurface.h"

#include "platform/PixelRaster.h"
#include "platform/RuntimeError.h"
#include "platform/widgets/SurfaceOverlays.h"

#include <QByteArray>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

constexpr QImage::Format ImageFormat = QImage::Format_RGB32;
// Drawing shows on screen at most this often: the dirty rectangles of all drawing in between
// become one repaint.
constexpr int FlushIntervalMs = 33;   // about 30 repaints a second: smooth for a beam, light on the CPU
constexpr int DirtyTile = 16;   // pixels a side
constexpr int MaxPenWidth = 32767;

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

// Copies the rows of rect from one image to another of the same size and format.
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

namespace mouse {

int buttonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return LeftButton;
    case Qt::RightButton:
        return RightButton;
    case Qt::MiddleButton:
        return MiddleButton;
    default:
        return 0;
    }
}

int buttonsCode(Qt::MouseButtons buttons)
{
    int code = 0;
    if (buttons & Qt::LeftButton)
        code |= LeftButton;
    if (buttons & Qt::RightButton)
        code |= RightButton;
    if (buttons & Qt::MiddleButton)
        code |= MiddleButton;
    return code;
}

int shiftCode(Qt::KeyboardModifiers modifiers)
{
    int code = 0;
    if (modifiers & Qt::ShiftModifier)
        code |= ShiftKey;
    if (modifiers & Qt::ControlModifier)
        code |= CtrlKey;
    if (modifiers & Qt::AltModifier)
        code |= AltKey;
    return code;
}

} // namespace mouse

DrawingSurface::DrawingSurface(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    adaptToSize(size(), false);
}

DrawingSurface::~DrawingSurface()
{
    // Overlays and labels are children, deleted after this; they must not call back.
    for (SurfaceOverlay *overlay : m_overlays)
        overlay->m_surface = nullptr;
    for (SurfaceLabel *label : m_labels)
        label->m_surface = nullptr;
}

// ---- scale ----

void DrawingSurface::setScale(double left, double top, double width, double height)
{
    requireScaleExtent(width);
    requireScaleExtent(height);
    if (!std::isfinite(left) || !std::isfinite(top))
        raiseError(err::InvalidPropertyValue);
    syncSize();
    m_userScale = true;
    m_scaleLeft = left;
    m_scaleTop = top;
    m_scaleWidth = width;
    m_scaleHeight = height;
    updateMapping();
    relayoutOverlays();
}

// The other parts as they stand (the pixel size until a scale is set).
void DrawingSurface::setScaleLeft(double left) { setScale(left, m_scaleTop, scaleWidth(), scaleHeight()); }
void DrawingSurface::setScaleTop(double top) { setScale(m_scaleLeft, top, scaleWidth(), scaleHeight()); }
void DrawingSurface::setScaleWidth(double width) { setScale(m_scaleLeft, m_scaleTop, width, scaleHeight()); }
void DrawingSurface::setScaleHeight(double height) { setScale(m_scaleLeft, m_scaleTop, scaleWidth(), height); }

QPoint DrawingSurface::pixelAt(double x, double y) const
{
    syncSize();
    return QPoint(pixelIndexX(x), pixelIndexY(y));
}

QPointF DrawingSurface::toScale(const QPointF &pixelPosition) const
{
    return QPointF(m_scaleLeft + pixelPosition.x() * unitsPerPixelX(),
                   m_scaleTop + pixelPosition.y() * unitsPerPixelY());
}

QPointF DrawingSurface::pixelCentre(const QPoint &pixel) const
{
    return toScale(QPointF(pixel.x() + 0.5, pixel.y() + 0.5));
}

double DrawingSurface::unitsPerPixelX() const
{
    syncSize();
    return m_imageWidth > 0 ? m_scaleWidth / m_imageWidth : 0.0;
}

double DrawingSurface::unitsPerPixelY() const
{
    syncSize();
    return m_imageHeight > 0 ? m_scaleHeight / m_imageHeight : 0.0;
}

// After syncSize().
int DrawingSurface::pixelIndexX(double x) const { return clampedPixel((x - m_scaleLeft) * m_pixelsPerUnitX); }
int DrawingSurface::pixelIndexY(double y) const { return clampedPixel((y - m_scaleTop) * m_pixelsPerUnitY); }

void DrawingSurface::updateMapping() const
{
    if (!m_userScale) {
        m_scaleWidth = m_imageWidth > 0 ? m_imageWidth : 1;
        m_scaleHeight = m_imageHeight > 0 ? m_imageHeight : 1;
    }
    m_pixelsPerUnitX = m_imageWidth / m_scaleWidth;
    m_pixelsPerUnitY = m_imageHeight / m_scaleHeight;
}

// ---- pen state ----

void DrawingSurface::setDrawWidth(int pixels)
{
    if (pixels < 1 || pixels > MaxPenWidth)
        raiseError(err::InvalidPropertyValue);
    m_drawWidth = pixels;
}

void DrawingSurface::setBackColour(ColourValue colour)
{
    m_backColour = colour & 0xFFFFFFu;
    syncSize();
    fillBase(m_persistent);
    copySeenFromPersistent();
    markDirty(imageRect());
}

// ---- images ----

void DrawingSurface::fillBase(QImage &image) const
{
    image.fill(toQRgb(m_backColour));
    if (!m_picture.isNull())
        copyRect(image, m_picture, m_picture.rect());
}

void DrawingSurface::copySeenFromPersistent()
{
    if (!m_seen.isNull())
        std::memcpy(m_seenBits, m_persistentBits, static_cast<std::size_t>(m_seen.sizeInBytes()));
}

void DrawingSurface::adaptToSize(const QSize &newSize, bool keepDrawing) const
{
    const QSize s(std::max(newSize.width(), 0), std::max(newSize.height(), 0));
    QImage persistent(s, ImageFormat);
    QImage seen(s, ImageFormat);
    fillBase(persistent);
    fillBase(seen);
    if (keepDrawing) {
        // What fits of the old images stays where it was.
        copyRect(persistent, m_persistent, m_persistent.rect());
        copyRect(seen, m_seen, m_seen.rect());
    }
    m_persistent = std::move(persistent);
    m_seen = std::move(seen);
    m_compose = QImage(s, ImageFormat);
    m_persistentBits = pixelsOf(m_persistent);
    m_seenBits = pixelsOf(m_seen);
    m_stride = m_seen.isNull() ? 0 : static_cast<int>(m_seen.bytesPerLine() / 4);
    m_imageWidth = s.width();
    m_imageHeight = s.height();
    m_imageWidthF = m_imageWidth;
    m_imageHeightF = m_imageHeight;
    updateMapping();
    relayoutOverlays();
    markDirty(imageRect());
}

void DrawingSurface::clear()
{
    syncSize();
    if (m_autoRedraw)
        fillBase(m_persistent);
    copySeenFromPersistent();
    m_currentX = m_scaleLeft;
    m_currentY = m_scaleTop;
    markDirty(imageRect());
}

void DrawingSurface::refresh()
{
    syncSize();
    copySeenFromPersistent();
    markDirty(imageRect());
}

void DrawingSurface::loadPicture(const QImage &picture)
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
    resize(m_picture.size());
    adaptToSize(m_picture.size(), false);
}

void DrawingSurface::loadPicture(const QByteArray &encoded)
{
    QImage picture;
    if (!picture.loadFromData(encoded))
        raiseError(err::InvalidPicture);
    loadPicture(picture);
}

// ---- figures ----

void DrawingSurface::drawLine(double x1, double y1, double x2, double y2)
{
    drawLine(x1, y1, x2, y2, m_foreColour);
}

void DrawingSurface::drawLine(double x1, double y1, double x2, double y2, ColourValue colour)
{
    requireFinite(x1, y1);
    requireFinite(x2, y2);
    syncSize();
    const int px0 = pixelIndexX(x1), py0 = pixelIndexY(y1);
    const int px1 = pixelIndexX(x2), py1 = pixelIndexY(y2);
    m_currentX = x2;
    m_currentY = y2;
    const QRect bounds = raster::intersection(raster::lineBounds(px0, py0, px1, py1, m_drawWidth), imageRect());
    if (bounds.isEmpty())
        return;
    const QRgb value = toQRgb(colour);
    const raster::RasterOp op = rasterOp(m_drawMode);
    const bool dotted = m_drawStyle == DrawStyle::Dotted;
    raster::drawLine({m_seenBits, m_stride, bounds}, px0, py0, px1, py1, m_drawWidth, dotted, value, op);
    if (m_autoRedraw)
        raster::drawLine({m_persistentBits, m_stride, bounds}, px0, py0, px1, py1, m_drawWidth, dotted, value, op);
    markLineDirty(px0, py0, px1, py1, m_drawWidth, bounds);
}

void DrawingSurface::drawCircle(double x, double y, double radius)
{
    drawCircle(x, y, radius, m_foreColour);
}

void DrawingSurface::drawCircle(double x, double y, double radius, ColourValue outline)
{
    requireFinite(x, y);
    requireFinite(radius, 0.0);
    if (radius < 0.0)
        raiseError(err::InvalidProcedureCall);
    syncSize();
    m_currentX = x;
    m_currentY = y;
    const int cx = pixelIndexX(x), cy = pixelIndexY(y);
    const double pixels = std::min(std::abs(radius * m_pixelsPerUnitX), double(raster::CoordinateLimit));
    const int r = static_cast<int>(std::lround(pixels));
    const QRect bounds = raster::intersection(raster::circleBounds(cx, cy, r, m_drawWidth), imageRect());
    if (bounds.isEmpty())
        return;
    const QRgb value = toQRgb(outline);
    const QRgb fill = toQRgb(m_fillColour);
    const QRgb *fillValue = m_fillStyle == FillStyle::Solid ? &fill : nullptr;
    const raster::RasterOp op = rasterOp(m_drawMode);
    raster::drawCircle({m_seenBits, m_stride, bounds}, cx, cy, r, m_drawWidth, value, fillValue, op);
    if (m_autoRedraw)
        raster::drawCircle({m_persistentBits, m_stride, bounds}, cx, cy, r, m_drawWidth, value, fillValue, op);
    markDirty(bounds);
}

void DrawingSurface::drawPoint(double x, double y)
{
    drawPoint(x, y, m_foreColour);
}

void DrawingSurface::drawPoint(double x, double y, ColourValue colour)
{
    requireFinite(x, y);
    syncSize();
    m_currentX = x;
    m_currentY = y;
    const int px = pixelIndexX(x), py = pixelIndexY(y);
    const QRect bounds = raster::intersection(raster::blockBounds(px, py, m_drawWidth), imageRect());
    if (bounds.isEmpty())
        return;
    const QRgb value = toQRgb(colour);
    const raster::RasterOp op = rasterOp(m_drawMode);
    raster::fillBlock({m_seenBits, m_stride, bounds}, px, py, m_drawWidth, value, op);
    if (m_autoRedraw)
        raster::fillBlock({m_persistentBits, m_stride, bounds}, px, py, m_drawWidth, value, op);
    markDirty(bounds);
}

void DrawingSurface::printText(const QString &text)
{
    requireFinite(m_currentX, m_currentY);
    syncSize();
    QFont plain = font();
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
        const QRect area = QRect(originX, top, need.width(), need.height()) & imageRect();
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
        markDirty(touched);
        top += lineHeight;
    }
    m_currentX = m_scaleLeft;
    m_currentY += static_cast<double>(lines.size()) * lineHeight * unitsPerPixelY();
}

// ---- overlays ----

void DrawingSurface::registerOverlay(SurfaceOverlay *overlay) { m_overlays.push_back(overlay); }

void DrawingSurface::unregisterOverlay(SurfaceOverlay *overlay)
{
    std::erase(m_overlays, overlay);
    markDirty(overlay->m_shownBounds);
}

void DrawingSurface::registerLabel(SurfaceLabel *label) { m_labels.push_back(label); }
void DrawingSurface::unregisterLabel(SurfaceLabel *label) { std::erase(m_labels, label); }

void DrawingSurface::relayoutOverlays() const
{
    for (SurfaceOverlay *overlay : m_overlays)
        overlay->changed();
    for (SurfaceLabel *label : m_labels)
        label->place();
}

// ---- showing ----

void DrawingSurface::markDirty(const QRect &rect) const
{
    const QRect r = raster::intersection(rect, imageRect());
    if (r.isEmpty())
        return;
    const int columns = (m_imageWidth + DirtyTile - 1) / DirtyTile;
    const int rows = (m_imageHeight + DirtyTile - 1) / DirtyTile;
    if (columns != m_tileColumns || rows != m_tileRows) {
        m_tileColumns = columns;
        m_tileRows = rows;
        m_dirtyTiles.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), 0);
        m_dirty = imageRect();   // a new size repaints everything
    }
    for (int ty = r.top() / DirtyTile; ty <= r.bottom() / DirtyTile; ++ty)
        for (int tx = r.left() / DirtyTile; tx <= r.right() / DirtyTile; ++tx)
            m_dirtyTiles[static_cast<std::size_t>(ty) * static_cast<std::size_t>(m_tileColumns) + static_cast<std::size_t>(tx)] = 1;
    m_dirty = raster::unionOf(m_dirty, r);
    if (!m_flushTimer.isActive())
        m_flushTimer.start(FlushIntervalMs, const_cast<DrawingSurface *>(this));
}

void DrawingSurface::markLineDirty(int x0, int y0, int x1, int y1, int width, const QRect &bounds) const
{
    if (bounds.width() <= 2 * DirtyTile || bounds.height() <= 2 * DirtyTile) {
        markDirty(bounds);
        return;
    }
    // Pieces of at most half a tile, each marked by its own bounding box: together they cover
    // every pixel the line set.
    const int length = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    const int pieces = length / (DirtyTile / 2) + 1;
    const int margin = width / 2 + 1;
    int ax = x0, ay = y0;
    for (int i = 1; i <= pieces; ++i) {
        const int bx = x0 + static_cast<int>(static_cast<long long>(x1 - x0) * i / pieces);
        const int by = y0 + static_cast<int>(static_cast<long long>(y1 - y0) * i / pieces);
        markDirty(QRect(QPoint(std::min(ax, bx) - margin, std::min(ay, by) - margin),
                        QPoint(std::max(ax, bx) + margin, std::max(ay, by) + margin)));
        ax = bx;
        ay = by;
    }
}

void DrawingSurface::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_flushTimer.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    m_flushTimer.stop();
    if (m_dirty.isEmpty())
        return;
    QRegion region;
    for (int ty = 0; ty < m_tileRows; ++ty) {
        std::uint8_t *row = m_dirtyTiles.data() + static_cast<std::size_t>(ty) * static_cast<std::size_t>(m_tileColumns);
        for (int tx = 0; tx < m_tileColumns;) {
            if (!row[tx]) {
                ++tx;
                continue;
            }
            const int first = tx;
            while (tx < m_tileColumns && row[tx]) {
                row[tx] = 0;
                ++tx;
            }
            region += QRect(first * DirtyTile, ty * DirtyTile, (tx - first) * DirtyTile, DirtyTile) & m_dirty;
        }
    }
    update(region);
    m_dirty = QRect();
}

void DrawingSurface::paintEvent(QPaintEvent *event)
{
    syncSize();
    QPainter painter(this);
    for (const QRect &rect : event->region()) {
        const QRect inside = rect & imageRect();
        if (!inside.isEmpty()) {
            bool overlaid = false;
            for (const SurfaceOverlay *overlay : m_overlays)
                overlaid = overlaid || (overlay->m_visible && overlay->m_shownBounds.intersects(inside));
            if (overlaid) {
                copyRect(m_compose, m_seen, inside);
                const raster::Target target{pixelsOf(m_compose), m_stride, inside};
                for (const SurfaceOverlay *overlay : m_overlays)
                    if (overlay->m_visible && overlay->m_shownBounds.intersects(inside))
                        overlay->paint(target);
                painter.drawImage(inside.topLeft(), m_compose, inside);
            } else {
                painter.drawImage(inside.topLeft(), m_seen, inside);
            }
        }
        // Outside the images only while a new size is not yet taken.
        const QRegion outside = QRegion(rect) - QRegion(imageRect());
        for (const QRect &rest : outside)
            painter.fillRect(rest, toQColor(m_backColour));
    }
}

void DrawingSurface::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    syncSize();
    emit resized();
}

// ---- mouse ----

void DrawingSurface::emitMouse(QMouseEvent *event, int kind)
{
    const QPointF p = event->position();
    const QPointF at = pixelCentre(QPoint(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))));
    const int shift = mouse::shiftCode(event->modifiers());
    switch (kind) {
    case 0:
        emit mousePressed(mouse::buttonCode(event->button()), shift, at.x(), at.y());
        break;
    case 1:
        emit mouseMoved(mouse::buttonsCode(event->buttons()), shift, at.x(), at.y());
        break;
    default:
        emit mouseReleased(mouse::buttonCode(event->button()), shift, at.x(), at.y());
        break;
    }
}

void DrawingSurface::mousePressEvent(QMouseEvent *event) { emitMouse(event, 0); }
void DrawingSurface::mouseMoveEvent(QMouseEvent *event) { emitMouse(event, 1); }
void DrawingSurface::mouseReleaseEvent(QMouseEvent *event) { emitMouse(event, 2); }

} // namespace platform
