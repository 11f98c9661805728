#include "plotwake/RadarIcons.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace radaricons {

namespace {

constexpr int Size = 24;

QColor ink(bool enabled)
{
    return enabled ? QColor(0, 110, 0) : QColor(150, 150, 150);
}

QPixmap canvas()
{
    QPixmap p(Size, Size);
    p.fill(Qt::transparent);
    return p;
}

void arrowHead(QPainter &g, QPointF tip, double degrees, const QColor &c)
{
    const double a = degrees * M_PI / 180.0;
    const QPointF along(std::sin(a), -std::cos(a));
    const QPointF across(-along.y(), along.x());
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip - 6 * along + 4 * across);
    head.lineTo(tip - 6 * along - 4 * across);
    head.closeSubpath();
    g.fillPath(head, c);
}

// A three-quarter circle round the centre ending in an arrow, turning either way.
QIcon turning(bool clockwise, bool enabled)
{
    QPixmap p = canvas();
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QColor c = ink(enabled);
    g.setPen(QPen(c, 2.2));
    const QRectF box(4, 4, 16, 16);
    // Qt's angles run anticlockwise from three o'clock, in sixteenths of a degree.
    g.drawArc(box, 90 * 16, clockwise ? -270 * 16 : 270 * 16);
    g.setBrush(c);
    g.drawEllipse(QPointF(12, 12), 1.5, 1.5);
    // The arc ends at nine o'clock (clockwise) or three o'clock, heading up or down the screen.
    if (clockwise)
        arrowHead(g, QPointF(4, 9), 0, c);
    else
        arrowHead(g, QPointF(20, 9), 0, c);
    return QIcon(p);
}

// A ring with arrows pointing out of it or into it.
QIcon ring(bool outward, bool enabled)
{
    QPixmap p = canvas();
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QColor c = ink(enabled);
    g.setPen(QPen(c, 2));
    g.drawEllipse(QPointF(12, 12), 5, 5);
    g.setPen(QPen(c, 1.8));
    if (outward) {
        g.drawLine(QPointF(17, 12), QPointF(20, 12));
        g.drawLine(QPointF(7, 12), QPointF(4, 12));
        arrowHead(g, QPointF(23, 12), 90, c);
        arrowHead(g, QPointF(1, 12), 270, c);
    } else {
        g.drawLine(QPointF(1, 12), QPointF(3, 12));
        g.drawLine(QPointF(23, 12), QPointF(21, 12));
        arrowHead(g, QPointF(8, 12), 90, c);
        arrowHead(g, QPointF(16, 12), 270, c);
    }
    return QIcon(p);
}

}   // namespace

QIcon eblClockwise(bool enabled)
{
    return turning(true, enabled);
}
QIcon eblAnticlockwise(bool enabled)
{
    return turning(false, enabled);
}
QIcon vrmOut(bool enabled)
{
    return ring(true, enabled);
}
QIcon vrmIn(bool enabled)
{
    return ring(false, enabled);
}

QPixmap seaState(int state)
{
    const int w = 360, h = 80;
    QPixmap p(w, h);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, h);
    const QColor skyTop = state == 0   ? QColor(150, 200, 240)
                          : state == 1 ? QColor(160, 175, 190)
                                       : QColor(95, 110, 125);
    sky.setColorAt(0, skyTop);
    sky.setColorAt(1, skyTop.lighter(120));
    g.fillRect(p.rect(), sky);

    const double amplitude = state == 0 ? 1.0 : state == 1 ? 5.0 : 11.0;
    const double wavelength = state == 0 ? 40.0 : state == 1 ? 50.0 : 70.0;
    const QColor sea = state == 0 ? QColor(30, 100, 170) : state == 1 ? QColor(35, 85, 130) : QColor(30, 60, 90);
    for (int band = 0; band < 3; ++band) {
        const double level = h * 0.45 + band * h * 0.18;
        QPainterPath path;
        path.moveTo(0, h);
        for (int x = 0; x <= w; x += 2) {
            const double phase = (x + band * wavelength / 3) * 2 * M_PI / wavelength;
            // Sharper crests as the sea builds.
            const double crest = state == 2 ? -std::fabs(std::sin(phase / 2)) * 2 + 1 : std::sin(phase);
            path.lineTo(x, level - amplitude * crest);
        }
        path.lineTo(w, h);
        path.closeSubpath();
        g.fillPath(path, sea.lighter(100 + band * 12));
        if (state > 0) {
            g.setPen(QPen(QColor(235, 240, 245, 170), state == 2 ? 2.0 : 1.2));
            g.drawPath(path);
        }
    }
    return p;
}

}   // namespace radaricons
