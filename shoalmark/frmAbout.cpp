#include "shoalmark/frmAbout.h"

#include "common/modShoalmarkCommon.h"
#include "common/widgets/modShoalmarkCommonWindows.h"
#include "platform/DateTime.h"
#include "platform/Format.h"
#include "platform/TimeFormat.h"
#include "platform/widgets/ControlBuilders.h"
#include "platform/widgets/WidgetTwips.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>

#if !defined(SHOALMARK_VERSION_MAJOR) || !defined(SHOALMARK_VERSION_MINOR) || !defined(SHOALMARK_VERSION_PATCH)
#error "the build gives the program's version (SHOALMARK_VERSION_MAJOR, _MINOR, _PATCH)"
#endif

namespace {

// A small radar scope with the sweep and three echoes.
QPixmap scopePicture()
{
    QPixmap p(96, 96);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QPointF c(48, 48);
    g.setPen(QPen(QColor(90, 90, 90), 4));
    g.setBrush(Qt::black);
    g.drawEllipse(c, 44, 44);
    g.setPen(QPen(QColor(0, 150, 0), 1));
    g.setBrush(Qt::NoBrush);
    for (int r = 14; r < 42; r += 14)
        g.drawEllipse(c, r, r);
    QConicalGradient beam(c, 50);
    beam.setColorAt(0, QColor(0, 255, 0, 190));
    beam.setColorAt(0.15, QColor(0, 255, 0, 0));
    g.setPen(Qt::NoPen);
    g.setBrush(beam);
    g.drawEllipse(c, 41, 41);
    g.setBrush(QColor(0, 255, 0));
    for (const QPointF &echo : {QPointF(66, 32), QPointF(30, 62), QPointF(60, 68)})
        g.drawEllipse(echo, 2.5, 2.5);
    return p;
}

}   // namespace

frmAbout::frmAbout()
{
    setWindowTitle(QStringLiteral("About Tessaran"));
    Image1 = new QLabel(this);
    Image1->setPixmap(scopePicture());
    platform::setGeometryTw(Image1, 240, 240, 1440, 1440);
    lblProduct = platform::newLabel(this, QStringLiteral("Quorvel Tessaran"), 1920, 240, 4800, 480);
    QFont big = lblProduct->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    lblProduct->setFont(big);
    lblCredits1 = platform::newLabel(
        this, QStringLiteral("Land radar simulator for the training of small-craft and ship navigators."), 1920, 780,
        4800, 480);
    lblCredits2 =
        platform::newLabel(this, QStringLiteral("Radar picture, charts and exercises by the Quorvel training team."),
                           1920, 1290, 4800, 480);
    lblCredits3 =
        platform::newLabel(this,
                           QStringLiteral("Chart pictures derived from GSHHG 2.3.7 (P. Wessel and W. H. F. Smith), "
                                          "LGPL 3 or later. Training charts, not for navigation."),
                           1920, 1800, 4800, 720);
    for (QLabel *l : {lblCredits1, lblCredits2, lblCredits3})
        l->setWordWrap(true);
    lblVersion = platform::newLabel(this, QString(), 1920, 2640, 4800, 300);
    cmdClose = platform::newButton(this, QStringLiteral("OK"), 5280, 3120, 1440, 420);
    cmdClose->setFocusPolicy(Qt::StrongFocus);
    cmdClose->setDefault(true);
    resize(platform::twipsToPixels(6960), platform::twipsToPixels(3780));
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

QString frmAbout::VersionLine(int major, int minor, int revision, const QDateTime &modified)
{
    return QStringLiteral("Version ") + QString::number(major) + QLatin1Char('.')
           + platform::formatNumber(minor, QStringLiteral("00")) + QLatin1Char('.')
           + platform::formatNumber(revision, QStringLiteral("000")) + QStringLiteral(" - ")
           + platform::formatDate(platform::toDateTimeValue(modified));
}

QString frmAbout::ExecutablePath()
{
    const QString running = QCoreApplication::applicationFilePath();
    const QString inFolder = modShoalmarkCommon::AppFolder() + QFileInfo(running).fileName();
    return QFileInfo::exists(inFolder) ? inFolder : running;
}

void frmAbout::Form_Load()
{
    modShoalmarkCommon::CenterForm(*this);
    lblVersion->setText(VersionLine(SHOALMARK_VERSION_MAJOR, SHOALMARK_VERSION_MINOR, SHOALMARK_VERSION_PATCH,
                                    QFileInfo(ExecutablePath()).lastModified()));
}

void frmAbout::cmdClose_Click()
{
    unload();
}

void frmAbout::reject()
{
    cmdClose_Click();
}
