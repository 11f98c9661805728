#include "platform/widgets/DrawingSurface.h"

#include "platform/PixelRaster.h"
#include "platform/widgets/SurfaceOverlays.h"

#include <QBasicTimer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Drawing shows on screen at most this often. A drawer that goes on drawing and waits longer
// than this between its parts (the radar beam, woken every 42.5 ms) has each of its wakeups show
// what it drew.
constexpr int FlushIntervalMs = 25;
// Drawing that came too soon after the last showing, with none after it, shows this long after.
constexpr int FlushLatestMs = 50;
constexpr int DirtyTile = 16;   // pixels a side
// Rows of the seen image composed at a time where it cannot be painted as it is.
constexpr int ComposeRows = 32;

}   // namespace

namespace mouse {

int buttonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return LeftButton;
    case Qt::RightButton: return RightButton;
    case Qt::MiddleButton: return MiddleButton;
    default: return 0;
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

}   // namespace mouse

// One schedule for every surface, so that the surfaces of a window show their drawing in one
// repaint, at the next handling of events (a posted event), never on a wakeup of their own
// while drawing goes on.
class SurfaceFlush : public QObject {
public:
    static SurfaceFlush &instance()
    {
        if (!s_instance)
            s_instance = new SurfaceFlush(QCoreApplication::instance());
        return *s_instance;
    }
    ~SurfaceFlush() override { s_instance = nullptr; }

    // A surface has drawing to show (first: it had none before).
    void changed(DrawingSurface *surface, bool first)
    {
        if (first)
            m_waiting.push_back(surface);
        if (m_posted)
            return;
        const qint64 since = m_shown.isValid() ? m_shown.elapsed() : FlushIntervalMs;
        if (since >= FlushIntervalMs) {
            m_latest.stop();
            m_posted = true;
            QCoreApplication::postEvent(this, new QEvent(flushEvent()));
        } else if (!m_latest.isActive()) {
            m_latest.start(static_cast<int>(FlushLatestMs - since), Qt::PreciseTimer, this);
        }
    }

    void forget(DrawingSurface *surface) { std::erase(m_waiting, surface); }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != flushEvent())
            return QObject::event(event);
        flush();
        return true;
    }
    void timerEvent(QTimerEvent *event) override
    {
        if (event->timerId() == m_latest.timerId())
            flush();
        else
            QObject::timerEvent(event);
    }

private:
    using QObject::QObject;

    static QEvent::Type flushEvent()
    {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }

    void flush()
    {
        m_posted = false;
        m_latest.stop();
        m_shown.start();
        const std::vector<DrawingSurface *> waiting = std::move(m_waiting);
        m_waiting.clear();
        for (DrawingSurface *surface : waiting)
            surface->flushDirty();
    }

    static inline SurfaceFlush *s_instance = nullptr;   // owned by the application
    std::vector<DrawingSurface *> m_waiting;
    bool m_posted = false;
    QBasicTimer m_latest;
    QElapsedTimer m_shown;
};

DrawingSurface::DrawingSurface(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    m_canvas.setFont(font());
    m_canvas.setViewer(this);
    m_canvas.resize(size());
}

DrawingSurface::~DrawingSurface()
{
    if (!m_dirty.isEmpty())
        SurfaceFlush::instance().forget(this);
    m_canvas.setViewer(nullptr);
    // Overlays and labels are children, deleted after this; they must not call back.
    for (SurfaceOverlay *overlay : m_overlays)
        overlay->m_surface = nullptr;
    for (SurfaceLabel *label : m_labels)
        label->m_surface = nullptr;
}

// ---- overlays ----

void DrawingSurface::registerOverlay(SurfaceOverlay *overlay)
{
    m_overlays.push_back(overlay);
}

void DrawingSurface::unregisterOverlay(SurfaceOverlay *overlay)
{
    std::erase(m_overlays, overlay);
    markDirty(overlay->m_shownBounds);
}

void DrawingSurface::registerLabel(SurfaceLabel *label)
{
    m_labels.push_back(label);
}
void DrawingSurface::unregisterLabel(SurfaceLabel *label)
{
    std::erase(m_labels, label);
}

// ---- showing ----

void DrawingSurface::canvasChanged(const QRect &pixels)
{
    markDirty(pixels);
}

void DrawingSurface::canvasResized(const QSize &size)
{
    // The widget's own size comes back from syncSize() unchanged; any other is the canvas's.
    if (size != this->size())
        resize(size);
}

void DrawingSurface::markDirty(const QRect &rect)
{
    const QRect r = raster::intersection(rect, m_canvas.rect());
    if (r.isEmpty())
        return;
    const bool first = m_dirty.isEmpty();
    const int columns = (m_canvas.width() + DirtyTile - 1) / DirtyTile;
    const int rows = (m_canvas.height() + DirtyTile - 1) / DirtyTile;
    if (columns != m_tileColumns || rows != m_tileRows) {
        m_tileColumns = columns;
        m_tileRows = rows;
        m_dirtyTiles.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), 0);
        m_dirty = m_canvas.rect();   // a new size repaints everything
    }
    for (int ty = r.top() / DirtyTile; ty <= r.bottom() / DirtyTile; ++ty)
        for (int tx = r.left() / DirtyTile; tx <= r.right() / DirtyTile; ++tx)
            m_dirtyTiles[static_cast<std::size_t>(ty) * static_cast<std::size_t>(m_tileColumns)
                         + static_cast<std::size_t>(tx)] = 1;
    m_dirty = raster::unionOf(m_dirty, r);
    SurfaceFlush::instance().changed(this, first);
}

void DrawingSurface::flushDirty()
{
    if (m_dirty.isEmpty())
        return;
    // Every dirty tile lies within the bounding rectangle of the changes.
    const int lastColumn = m_dirty.right() / DirtyTile;
    QRegion region;
    for (int ty = m_dirty.top() / DirtyTile; ty <= m_dirty.bottom() / DirtyTile; ++ty) {
        std::uint8_t *row =
            m_dirtyTiles.data() + static_cast<std::size_t>(ty) * static_cast<std::size_t>(m_tileColumns);
        for (int tx = m_dirty.left() / DirtyTile; tx <= lastColumn;) {
            if (!row[tx]) {
                ++tx;
                continue;
            }
            const int first = tx;
            while (tx <= lastColumn && row[tx]) {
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
    const QImage &seen = m_canvas.seenPixels();
    const bool direct = m_canvas.bitsPerPixel() == 32;
    const QRect all = m_canvas.rect();
    QPainter painter(this);
    for (const QRect &rect : event->region()) {
        const QRect inside = rect & all;
        if (!inside.isEmpty()) {
            bool overlaid = false;
            for (const SurfaceOverlay *overlay : m_overlays)
                overlaid = overlaid || (overlay->m_visible && overlay->m_shownBounds.intersects(inside));
            if (overlaid || !direct) {
                // In bands of a few rows: the seen pixels as Format_RGB32, the overlays over them.
                if (m_compose.width() < inside.width())
                    m_compose = QImage(inside.width(), ComposeRows, QImage::Format_RGB32);
                for (int top = inside.top(); top <= inside.bottom(); top += ComposeRows) {
                    const QRect band(inside.left(), top, inside.width(),
                                     std::min(ComposeRows, inside.bottom() + 1 - top));
                    m_canvas.copySeen(m_compose, band, QPoint(0, 0));
                    const raster::Target target{reinterpret_cast<std::uint32_t *>(m_compose.bits()),
                                                static_cast<int>(m_compose.bytesPerLine() / 4), band, band.left(),
                                                band.top()};
                    for (const SurfaceOverlay *overlay : m_overlays)
                        if (overlay->m_visible && overlay->m_shownBounds.intersects(band))
                            overlay->paint(target);
                    painter.drawImage(band.topLeft(), m_compose, QRect(QPoint(0, 0), band.size()));
                }
            } else {
                painter.drawImage(inside.topLeft(), seen, inside);
            }
        }
        // Outside the images only while a new size is not yet taken.
        const QRegion outside = QRegion(rect) - QRegion(all);
        for (const QRect &rest : outside)
            painter.fillRect(rest, toQColor(m_canvas.backColour()));
    }
}

void DrawingSurface::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    syncSize();
    emit resized();
}

void DrawingSurface::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        m_canvas.setFont(font());
    QWidget::changeEvent(event);
}

// ---- mouse ----

void DrawingSurface::emitMouse(QMouseEvent *event, int kind)
{
    const QPointF p = event->position();
    const QPointF at = pixelCentre(QPoint(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))));
    const int shift = mouse::shiftCode(event->modifiers());
    switch (kind) {
    case 0: emit mousePressed(mouse::buttonCode(event->button()), shift, at.x(), at.y()); break;
    case 1: emit mouseMoved(mouse::buttonsCode(event->buttons()), shift, at.x(), at.y()); break;
    default: emit mouseReleased(mouse::buttonCode(event->button()), shift, at.x(), at.y()); break;
    }
}

void DrawingSurface::mousePressEvent(QMouseEvent *event)
{
    emitMouse(event, 0);
}
void DrawingSurface::mouseMoveEvent(QMouseEvent *event)
{
    emitMouse(event, 1);
}
void DrawingSurface::mouseReleaseEvent(QMouseEvent *event)
{
    emitMouse(event, 2);
}

}   // namespace platform
