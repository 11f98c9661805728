#include "shoalmark/frmSetTargets.h"

#include "shoalmark/frmRadarLand.h"
#include "shoalmark/frmVesselControls.h"
#include "shoalmark/modShoalmarkLand.h"

#include "platform/Dialogs.h"
#include "platform/widgets/DragAndDrop.h"
#include "platform/Twips.h"
#include "platform/widgets/WindowSize.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QVBoxLayout>

using namespace modShoalmarkLand;
using namespace platform;

namespace {

constexpr int PictureSize = 72;   // pixels, each picture's square

// A vessel seen from the side, bow to the right, its length a share of the picture: the larger
// the vessel, the longer and higher its hull and the more it carries.
QPixmap vesselPicture(double lengthShare, int decks)
{
    QPixmap p(PictureSize, PictureSize);
    p.fill(QColor(168, 208, 232));
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const double length = lengthShare * (PictureSize - 8);
    const double left = (PictureSize - length) / 2;
    const double waterline = PictureSize * 0.66;
    const double freeboard = 4 + 6 * lengthShare;

    // The sea, and the hull with a raked bow and a square stern.
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(60, 110, 170));
    g.drawRect(QRectF(0, waterline, PictureSize, PictureSize - waterline));
    QPainterPath hull;
    hull.moveTo(left, waterline - freeboard);
    hull.lineTo(left + length, waterline - freeboard - 2);
    hull.lineTo(left + length - freeboard * 0.9, waterline + 3);
    hull.lineTo(left + 2, waterline + 3);
    hull.closeSubpath();
    g.setPen(QPen(QColor(30, 30, 30), 1));
    g.setBrush(QColor(200, 40, 40));
    g.drawPath(hull);

    // The superstructure: one deck more for each size, set aft; a funnel on top.
    const double deckHeight = 5;
    const double houseWidth = std::max(8.0, length * 0.28);
    const double houseLeft = left + length * 0.12;
    double top = waterline - freeboard;
    g.setBrush(QColor(245, 245, 245));
    for (int d = 0; d < decks; ++d) {
        const double w = houseWidth - d * 2.5;
        top -= deckHeight;
        g.drawRect(QRectF(houseLeft + d * 1.0, top, w, deckHeight));
    }
    g.setBrush(QColor(40, 40, 40));
    g.drawRect(QRectF(houseLeft + 2, top - 5, 4, 5));
    // A long vessel carries cargo forward of its house.
    if (decks >= 2) {
        const double cargoLeft = houseLeft + houseWidth + 3;
        const double cargoRight = left + length * 0.85;
        g.setBrush(decks >= 3 ? QColor(230, 150, 40) : QColor(90, 140, 90));
        for (double x = cargoLeft; x + 6 <= cargoRight; x += 7)
            g.drawRect(QRectF(x, waterline - freeboard - 5, 6, 5));
    }
    return p;
}

QLabel *pictureLabel(QWidget *parent, const QPixmap &picture)
{
    auto *l = new QLabel(parent);
    l->setPixmap(picture);
    l->setFixedSize(picture.size());
    l->setFrameShape(QFrame::NoFrame);
    l->setCursor(Qt::OpenHandCursor);
    return l;
}

}   // namespace

frmSetTargets::frmSetTargets()
{
    setWindowTitle(QStringLiteral("Set Vessels"));
    setWindowFlag(Qt::Tool);
    auto *layout = new QVBoxLayout(this);
    auto *pictures = new QHBoxLayout;
    imgSmallTarget = pictureLabel(this, vesselPicture(0.45, 1));
    imgMediumTarget = pictureLabel(this, vesselPicture(0.72, 2));
    imgLargeTarget = pictureLabel(this, vesselPicture(1.0, 3));
    pictures->addStretch();
    for (QLabel *image : {imgSmallTarget, imgMediumTarget, imgLargeTarget}) {
        pictures->addWidget(image);
        pictures->addStretch();
        image->installEventFilter(this);
    }
    layout->addLayout(pictures);
    lblDrag = new QLabel(QStringLiteral("Drag a vessel to the chart to set a target."), this);
    lblRightClick = new QLabel(QStringLiteral("Then right-click it on the chart to set its properties."), this);
    layout->addWidget(lblDrag);
    layout->addWidget(lblRightClick);
    auto *buttons = new QHBoxLayout;
    cmdRemoveAll = new QPushButton(QStringLiteral("Remove All Vessels"), this);
    cmdDone = new QPushButton(QStringLiteral("Done"), this);
    cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    for (QPushButton *b : {cmdRemoveAll, cmdDone, cmdHelp}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);

    connect(cmdRemoveAll, &QPushButton::clicked, this, [this] { cmdRemoveAll_Click(); });
    connect(cmdDone, &QPushButton::clicked, this, [this] { cmdDone_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
}

void frmSetTargets::Form_Load()
{
    platform::settleSize(*this);
    // Its place as designed: near the top of the screen; opening moves it to the main window's
    // right.
    move(x(), twipsToPixels(1800));
}

bool frmSetTargets::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return QWidget::eventFilter(watched, event);
    if (watched == imgSmallTarget)
        imgSmallTarget_MouseDown();
    else if (watched == imgMediumTarget)
        imgMediumTarget_MouseDown();
    else if (watched == imgLargeTarget)
        imgLargeTarget_MouseDown();
    else
        return QWidget::eventFilter(watched, event);
    return true;
}

void frmSetTargets::startDrag(QLabel &image, void (frmSetTargets::*startDragHandler)(QString &, int &))
{
    QString data;
    int allowedEffects = dropEffect::None;
    (this->*startDragHandler)(data, allowedEffects);
    dragText(image, data, allowedEffects);
}

void frmSetTargets::imgSmallTarget_MouseDown()
{
    startDrag(*imgSmallTarget, &frmSetTargets::imgSmallTarget_OLEStartDrag);
}

void frmSetTargets::imgMediumTarget_MouseDown()
{
    startDrag(*imgMediumTarget, &frmSetTargets::imgMediumTarget_OLEStartDrag);
}

void frmSetTargets::imgLargeTarget_MouseDown()
{
    startDrag(*imgLargeTarget, &frmSetTargets::imgLargeTarget_OLEStartDrag);
}

void frmSetTargets::imgSmallTarget_OLEStartDrag(QString &data, int &allowedEffects)
{
    allowedEffects = dropEffect::Copy;
    data = QStringLiteral("S");
}

void frmSetTargets::imgMediumTarget_OLEStartDrag(QString &data, int &allowedEffects)
{
    allowedEffects = dropEffect::Copy;
    data = QStringLiteral("M");
}

void frmSetTargets::imgLargeTarget_OLEStartDrag(QString &data, int &allowedEffects)
{
    allowedEffects = dropEffect::Copy;
    data = QStringLiteral("L");
}

void frmSetTargets::cmdRemoveAll_Click()
{
    frmRadarLand &w = frmRadarLand::instance();
    for (int i = w.lblVessel.upper(); i >= 2; --i)
        w.unloadVesselLabel(i);
    w.lblVessel[1]->hide();
    for (int i = w.lblVesselChart.upper(); i >= 1; --i)
        w.unloadVesselMarker(i);
    // No own ship until the next drop.
    OwnVessel = nullptr;
    OwnVesselIndex = 0;
    while (Vessels.Count() > 0)
        Vessels.Remove(Vessels.Count());
    w.VesselsPlaced = 0;
}

void frmSetTargets::cmdDone_Click()
{
    if (Vessels.Count() == 0) {
        msgBox(QStringLiteral("You have no vessels - please add at least one."), MsgButtons::OK, MsgIcon::Exclamation,
               QStringLiteral("Set Vessels"));
        return;
    }
    frmRadarLand &w = frmRadarLand::instance();
    unload();
    for (clsVessel &v : Vessels)
        v.SetStartToCurrent();
    for (int i = 1; i <= w.cmdVessel.upper(); ++i) {
        w.cmdVessel[i]->setEnabled(false);
        w.setVesselButtonOwnShip(i, i == OwnVesselIndex);
    }
    w.picChart->setAutoRedraw(false);
    for (int i = w.lblVesselChart.upper(); i >= 1; --i)
        w.unloadVesselMarker(i);
    for (int i = w.lblVessel.upper(); i >= 2; --i)
        w.unloadVesselLabel(i);
    for (int i = 1; i <= Vessels.Count(); ++i) {
        const clsVessel &v = Vessels(i);
        SurfaceLabel *label = w.loadVesselLabel(i);
        label->setPosition(v.Lon(), v.Lat());
        label->setText(QString(QChar(64 + i)));
        if (i != OwnVesselIndex)
            DisplayTargetonChart(static_cast<std::int16_t>(i));
        w.cmdVessel[i]->setEnabled(true);
    }
    // With "CPA info" selected the own ship's button stays disabled, as after a scenario load.
    if (w.optCPAInfo->isChecked())
        w.cmdVessel[OwnVesselIndex]->setEnabled(false);
    frmVesselControls::instance().SetVessel(OwnVessel->IntendedCourse(), OwnVessel->IntendedSpeed());
    PositionScreen();
    // The run loop goes on from here, inside this handler, until the next pause.
    w.cmdPause->setEnabled(true);
    w.cmdPause_Click();
}

void frmSetTargets::cmdHelp_Click()
{
    frmRadarLand::instance().OpenHelpfile(QStringLiteral("shoalmarkhelp.chm"), QStringLiteral("set_vessels.htm"));
}

void frmSetTargets::closeEvent(QCloseEvent *event)
{
    event->ignore();
    cmdDone->click();
}
