#include "platform/widgets/SurfaceOverlays.h"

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

}   // namespace

// ---- SurfaceOverlay ----

SurfaceOverlay::SurfaceOverlay(DrawingSurface *surface) : QObject(surface), m_surface(surface)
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

SurfaceLine::SurfaceLine(DrawingSurface *surface) : SurfaceOverlay(surface)
{
    changed();
}

void SurfaceLine::setEnds(double x1, double y1, double x2, double y2)
{
    requireFinite({x1, y1, x2, y2});
    m_end1 = QPointF(surface()->toPixelX(x1), surface()->toPixelY(y1));
    m_end2 = QPointF(surface()->toPixelX(x2), surface()->toPixelY(y2));
    changed();
}

double SurfaceLine::x1() const
{
    return surface()->toScale(m_end1).x();
}
double SurfaceLine::y1() const
{
    return surface()->toScale(m_end1).y();
}
double SurfaceLine::x2() const
{
    return surface()->toScale(m_end2).x();
}
double SurfaceLine::y2() const
{
    return surface()->toScale(m_end2).y();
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
    m_from = raster::pixelOf(m_end1);
    m_to = raster::pixelOf(m_end2);
}

QRect SurfaceLine::pixelBounds() const
{
    return raster::lineBounds(m_from.x(), m_from.y(), m_to.x(), m_to.y(), m_borderWidth);
}

void SurfaceLine::paint(const raster::Target &target) const
{
    raster::drawLine(target, m_from.x(), m_from.y(), m_to.x(), m_to.y(), m_borderWidth, false, toQRgb(m_borderColour),
                     raster::RasterOp::Copy);
}

// ---- SurfaceShape ----

SurfaceShape::SurfaceShape(DrawingSurface *surface) : SurfaceOverlay(surface)
{
    changed();
}

void SurfaceShape::setBounds(double left, double top, double width, double height)
{
    requireFinite({left, top, width, height});
    if (width < 0.0 || height < 0.0)
        raiseError(err::InvalidPropertyValue);
    // The box runs right and down from its top-left corner, whichever way the scale runs.
    const DrawingSurface *sf = surface();
    m_box = QRectF(sf->toPixelX(left), sf->toPixelY(top), width / std::abs(sf->unitsPerPixelX()),
                   height / std::abs(sf->unitsPerPixelY()));
    changed();
}

double SurfaceShape::left() const
{
    return surface()->toScale(m_box.topLeft()).x();
}
double SurfaceShape::top() const
{
    return surface()->toScale(m_box.topLeft()).y();
}
double SurfaceShape::width() const
{
    return m_box.width() * std::abs(surface()->unitsPerPixelX());
}
double SurfaceShape::height() const
{
    return m_box.height() * std::abs(surface()->unitsPerPixelY());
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
    m_centre = raster::pixelOf(m_box.center());
    const double radius = std::min(0.5 * std::min(m_box.width(), m_box.height()), double(raster::CoordinateLimit));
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
    m_position = QPointF(m_surface->toPixelX(left), m_surface->toPixelY(top));
    place();
}

double SurfaceLabel::left() const
{
    return m_surface ? m_surface->toScale(m_position).x() : 0.0;
}
double SurfaceLabel::top() const
{
    return m_surface ? m_surface->toScale(m_position).y() : 0.0;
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

namespace {
// A caption breaks into lines at CR LF, CR or LF, as the old labels showed them.
QStringList captionLines(const QString &text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n'));
}
}   // namespace

QSize SurfaceLabel::sizeHint() const
{
    const QFontMetrics metrics(plainFont());
    const QStringList lines = captionLines(m_text);
    int width = 1;
    for (const QString &line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    return QSize(width, metrics.height() * static_cast<int>(lines.size()));
}

void SurfaceLabel::place()
{
    if (!m_surface)
        return;
    move(raster::pixelOf(m_position));
}

void SurfaceLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_transparent)
        painter.fillRect(rect(), toQColor(m_backColour));
    const QFont plain = plainFont();
    painter.setFont(plain);
    painter.setPen(toQColor(m_foreColour));
    const QFontMetrics metrics(plain);
    int baseline = metrics.ascent();
    for (const QString &line : captionLines(m_text)) {
        painter.drawText(0, baseline, line);
        baseline += metrics.height();
    }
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

}   // namespace platform
