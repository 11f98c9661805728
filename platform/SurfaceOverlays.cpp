#include "platform/SurfaceOverlays.h"

#include "platform/RuntimeError.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr int MaxBorderWidth = 32767;

void requireBorderWidth(int pixels)
{
    if (pixels < 1 || pixels > MaxBorderWidth)
        raiseError(err::InvalidPropertyValue);
}

void requireFinite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            raiseError(err::InvalidPropertyValue);
}

} // namespace

// ---- SurfaceOverlay ----

SurfaceOverlay::SurfaceOverlay(DrawingSurface *surface)
    : QObject(surface), m_surface(surface)
{
    m_surface->registerOverlay(this);
}

SurfaceOverlay::~SurfaceOverlay()
{
    if (m_surface)
        m_surface->unregisterOverlay(this);
}

void SurfaceOverlay::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    changed();
}

void SurfaceOverlay::changed()
{
    if (!m_surface)
        return;
    computePixels();
    const QRect now = m_visible ? pixelBounds() : QRect();
    m_surface->markDirty(m_shownBounds | now);
    m_shownBounds = now;
}

// ---- SurfaceLine ----

SurfaceLine::SurfaceLine(DrawingSurface *surface)
    : SurfaceOverlay(surface)
{
    changed();
}

void SurfaceLine::setEnds(double x1, double y1, double x2, double y2)
{
    requireFinite({x1, y1, x2, y2});
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    changed();
}

void SurfaceLine::setBorderWidth(int pixels)
{
    requireBorderWidth(pixels);
    m_borderWidth = pixels;
    changed();
}

void SurfaceLine::setBorderColour(ColourValue colour)
{
    m_borderColour = colour & 0xFFFFFFu;
    changed();
}

void SurfaceLine::computePixels()
{
    m_from = surface()->pixelAt(m_x1, m_y1);
    m_to = surface()->pixelAt(m_x2, m_y2);
}

QRect SurfaceLine::pixelBounds() const
{
    return raster::lineBounds(m_from.x(), m_from.y(), m_to.x(), m_to.y(), m_borderWidth);
}

void SurfaceLine::paint(const raster::Target &target) const
{
    raster::drawLine(target, m_from.x(), m_from.y(), m_to.x(), m_to.y(), m_borderWidth, false,
                     toQRgb(m_borderColour), raster::RasterOp::Copy);
}

// ---- SurfaceShape ----

SurfaceShape::SurfaceShape(DrawingSurface *surface)
    : SurfaceOverlay(surface)
{
    changed();
}

void SurfaceShape::setBounds(double left, double top, double width, double height)
{
    requireFinite({left, top, width, height});
    if (width < 0.0 || height < 0.0)
        raiseError(err::InvalidPropertyValue);
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    changed();
}

void SurfaceShape::setBorderWidth(int pixels)
{
    requireBorderWidth(pixels);
    m_borderWidth = pixels;
    changed();
}

void SurfaceShape::setBorderColour(ColourValue colour)
{
    m_borderColour = colour & 0xFFFFFFu;
    changed();
}

void SurfaceShape::setFillColour(ColourValue colour)
{
    m_fillColour = colour & 0xFFFFFFu;
    changed();
}

void SurfaceShape::setFillStyle(FillStyle style)
{
    m_fillStyle = style;
    changed();
}

void SurfaceShape::computePixels()
{
    const DrawingSurface *s = surface();
    // The box runs right and down from its top-left corner, whichever way the scale runs.
    const double centreX = m_left + 0.5 * m_width * (s->unitsPerPixelX() < 0 ? -1.0 : 1.0);
    const double centreY = m_top + 0.5 * m_height * (s->unitsPerPixelY() < 0 ? -1.0 : 1.0);
    m_centre = s->pixelAt(centreX, centreY);
    const double across = std::abs(s->toPixelX(m_left + m_width) - s->toPixelX(m_left));
    const double down = std::abs(s->toPixelY(m_top + m_height) - s->toPixelY(m_top));
    const double radius = std::min(0.5 * std::min(across, down), double(raster::CoordinateLimit));
    m_radius = static_cast<int>(std::lround(radius));
}

QRect SurfaceShape::pixelBounds() const
{
    return raster::circleBounds(m_centre.x(), m_centre.y(), m_radius, m_borderWidth);
}

void SurfaceShape::paint(const raster::Target &target) const
{
    const QRgb fill = toQRgb(m_fillColour);
    raster::drawCircle(target, m_centre.x(), m_centre.y(), m_radius, m_borderWidth, toQRgb(m_borderColour),
                       m_fillStyle == FillStyle::Solid ? &fill : nullptr, raster::RasterOp::Copy);
}

// ---- SurfaceLabel ----

SurfaceLabel::SurfaceLabel(DrawingSurface *surface, const QString &text)
    : QWidget(surface), m_surface(surface), m_text(text)
{
    m_surface->registerLabel(this);
    resize(sizeHint());
    place();
    show();
}

SurfaceLabel::~SurfaceLabel()
{
    if (m_surface)
        m_surface->unregisterLabel(this);
}

void SurfaceLabel::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    resize(sizeHint());
    update();
}

void SurfaceLabel::setPosition(double left, double top)
{
    requireFinite({left, top});
    m_left = left;
    m_top = top;
    place();
}

double SurfaceLabel::widthInScale() const
{
    return m_surface ? width() * std::abs(m_surface->unitsPerPixelX()) : 0.0;
}

double SurfaceLabel::heightInScale() const
{
    return m_surface ? height() * std::abs(m_surface->unitsPerPixelY()) : 0.0;
}

void SurfaceLabel::setForeColour(ColourValue colour)
{
    m_foreColour = colour & 0xFFFFFFu;
    update();
}

void SurfaceLabel::setBackColour(ColourValue colour)
{
    m_backColour = colour & 0xFFFFFFu;
    m_transparent = false;
    update();
}

void SurfaceLabel::setTransparent(bool transparent)
{
    m_transparent = transparent;
    update();
}

QFont SurfaceLabel::plainFont() const
{
    QFont plain = font();
    plain.setStyleStrategy(QFont::NoAntialias);
    return plain;
}

QSize SurfaceLabel::sizeHint() const
{
    const QFontMetrics metrics(plainFont());
    return QSize(std::max(metrics.horizontalAdvance(m_text), 1), metrics.height());
}

void SurfaceLabel::place()
{
    if (!m_surface)
        return;
    move(m_surface->pixelAt(m_left, m_top));
}

void SurfaceLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_transparent)
        painter.fillRect(rect(), toQColor(m_backColour));
    const QFont plain = plainFont();
    painter.setFont(plain);
    painter.setPen(toQColor(m_foreColour));
    painter.drawText(0, QFontMetrics(plain).ascent(), m_text);
}

void SurfaceLabel::mousePressEvent(QMouseEvent *event)
{
    if (!m_surface) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPointF onSurface = mapToParent(event->position());
    const QPointF at = m_surface->pixelCentre(
        QPoint(static_cast<int>(std::floor(onSurface.x())), static_cast<int>(std::floor(onSurface.y()))));
    emit mousePressed(mouse::buttonCode(event->button()), mouse::shiftCode(event->modifiers()), at.x(), at.y());
}

void SurfaceLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        resize(sizeHint());
    QWidget::changeEvent(event);
}

} // namespace platform
