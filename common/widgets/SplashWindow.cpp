#include "common/widgets/SplashWindow.h"

#include "common/widgets/modShoalmarkCommonWindows.h"

#include <QPainter>
#include <QShowEvent>

namespace modShoalmarkCommon {

QPixmap SplashPicture(const QString &programLine)
{
    QPixmap p(520, 320);
    p.fill(QColor(10, 24, 40));
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(150, 160);
    g.setBrush(Qt::black);
    g.setPen(QPen(QColor(0, 255, 0), 2));
    g.drawEllipse(centre, 120, 120);
    g.setPen(QPen(QColor(0, 160, 0), 1));
    for (int r = 30; r < 120; r += 30)
        g.drawEllipse(centre, r, r);
    QConicalGradient beam(centre, 60);
    beam.setColorAt(0, QColor(0, 255, 0, 170));
    beam.setColorAt(0.12, QColor(0, 255, 0, 0));
    g.setPen(Qt::NoPen);
    g.setBrush(beam);
    g.drawEllipse(centre, 118, 118);
    g.setPen(QColor(0, 255, 0));
    g.setBrush(QColor(0, 255, 0));
    for (const QPointF &echo : {QPointF(190, 110), QPointF(95, 200), QPointF(210, 190)})
        g.drawEllipse(echo, 3, 3);
    g.setPen(QColor(230, 240, 255));
    QFont title = g.font();
    title.setPointSize(26);
    title.setBold(true);
    g.setFont(title);
    g.drawText(QRectF(290, 90, 220, 50), Qt::AlignLeft, QStringLiteral("Quorvel"));
    g.drawText(QRectF(290, 135, 220, 50), Qt::AlignLeft, QStringLiteral("Tessaran"));
    QFont sub = g.font();
    sub.setPointSize(12);
    sub.setBold(false);
    g.setFont(sub);
    g.drawText(QRectF(290, 195, 220, 60), Qt::AlignLeft | Qt::TextWordWrap, programLine);
    return p;
}

SplashWindow::SplashWindow(const QString &programLine)
{
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    imgSplash = new QLabel(this);
    imgSplash->setPixmap(SplashPicture(programLine));
    imgSplash->adjustSize();
    resize(imgSplash->width() + 40, imgSplash->height() + 40);
    CenterForm(*this);
}

void SplashWindow::CentrePicture()
{
    imgSplash->move(width() / 2 - imgSplash->width() / 2, height() / 2 - imgSplash->height() / 2);
}

void SplashWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    activated();
}

}   // namespace modShoalmarkCommon
