#include "shoalmark/LandIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace landicons {

namespace {
constexpr int Size = 32;

QPixmap canvas()
{
    QPixmap p(Size, Size);
    p.fill(Qt::transparent);
    return p;
}
}   // namespace

QIcon lamp(bool green)
{
    QPixmap p = canvas();
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QColor c = green ? QColor(0, 200, 0) : QColor(210, 0, 0);
    QRadialGradient grad(QPointF(12, 12), 14);
    grad.setColorAt(0, c.lighter(170));
    grad.setColorAt(1, c);
    g.setBrush(grad);
    g.setPen(QPen(QColor(60, 60, 60), 1.5));
    g.drawEllipse(QRectF(4, 4, 24, 24));
    return QIcon(p);
}

QIcon radarView()
{
    QPixmap p = canvas();
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(Qt::black);
    g.setPen(QPen(QColor(0, 255, 0), 1.5));
    g.drawEllipse(QRectF(2, 2, 28, 28));
    g.drawEllipse(QRectF(9, 9, 14, 14));
    g.drawLine(QPointF(16, 16), QPointF(26, 7));
    g.setBrush(QColor(0, 255, 0));
    g.drawEllipse(QRectF(19, 17, 3, 3));
    return QIcon(p);
}

QIcon chartView()
{
    QPixmap p = canvas();
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(90, 90, 90), 1));
    g.setBrush(QColor(168, 208, 232));
    g.drawRect(QRectF(2, 4, 28, 24));
    QPainterPath land;
    land.moveTo(2, 4);
    land.lineTo(14, 4);
    land.cubicTo(12, 12, 20, 14, 10, 28);
    land.lineTo(2, 28);
    land.closeSubpath();
    g.setBrush(QColor(248, 224, 168));
    g.drawPath(land);
    g.setBrush(QColor(240, 232, 192));
    g.drawEllipse(QRectF(20, 10, 5, 4));
    return QIcon(p);
}

QIcon scan(bool on)
{
    QPixmap p = canvas();
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(QColor(168, 208, 232));
    g.setPen(QPen(QColor(90, 90, 90), 1));
    g.drawRect(QRectF(2, 2, 28, 28));
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0, 200, 0));
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j <= i; ++j)
            g.drawEllipse(QRectF(5 + i * 4, 26 - j * 4, 2.5, 2.5));
    if (!on) {
        g.setPen(QPen(QColor(200, 0, 0), 3));
        g.drawLine(QPointF(5, 5), QPointF(27, 27));
    }
    return QIcon(p);
}

QIcon arrow(int degrees)
{
    QPixmap p = canvas();
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.translate(16, 16);
    g.rotate(degrees);
    QPolygonF head;
    head << QPointF(0, -12) << QPointF(10, 2) << QPointF(4, 2) << QPointF(4, 12) << QPointF(-4, 12) << QPointF(-4, 2)
         << QPointF(-10, 2);
    g.setBrush(QColor(40, 70, 140));
    g.setPen(QPen(QColor(20, 30, 60), 1));
    g.drawPolygon(head);
    return QIcon(p);
}

QIcon centre()
{
    QPixmap p = canvas();
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0, 0, 255), 2));
    g.setBrush(Qt::NoBrush);
    g.drawEllipse(QRectF(8, 8, 16, 16));
    g.drawLine(QPointF(16, 2), QPointF(16, 30));
    g.drawLine(QPointF(2, 16), QPointF(30, 16));
    return QIcon(p);
}

QIcon chartsHelp()
{
    QIcon base = chartView();
    QPixmap p = base.pixmap(Size, Size);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(QColor(255, 255, 220));
    g.setPen(QPen(Qt::black, 1));
    g.drawEllipse(QRectF(15, 15, 16, 16));
    QFont f = g.font();
    f.setBold(true);
    f.setPixelSize(13);
    g.setFont(f);
    g.drawText(QRectF(15, 15, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
    return QIcon(p);
}

QIcon tutorial()
{
    QPixmap p = canvas();
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(60, 40, 20), 1.5));
    g.setBrush(QColor(250, 245, 230));
    g.drawRect(QRectF(4, 5, 11, 22));
    g.drawRect(QRectF(17, 5, 11, 22));
    for (int y = 10; y < 25; y += 4) {
        g.drawLine(QPointF(6, y), QPointF(13, y));
        g.drawLine(QPointF(19, y), QPointF(26, y));
    }
    return QIcon(p);
}

}   // namespace landicons
