#include "plotwake/frmTrueView.h"

#include "plotwake/frmRadar.h"
#include "plotwake/frmRadarMDI.h"
#include "plotwake/modRadar.h"

#include "platform/Colour.h"
#include "platform/widgets/ControlBuilders.h"
#include "platform/widgets/WidgetTwips.h"

#include <QCloseEvent>
#include <QResizeEvent>

using namespace modRadar;
using namespace platform;

frmTrueView::frmTrueView()
{
    setWindowTitle(QStringLiteral("True View"));
    setWindowFlags(Qt::Tool);
    pnlToolBar = newPanel(this, 0, 0, 6000, 450);
    cmdDecreaseTrueRange =
        newButton(pnlToolBar, QStringLiteral("-"), 60, 40, 500, 370, QStringLiteral("Closer: a smaller range"));
    cmdIncreaseTrueRange =
        newButton(pnlToolBar, QStringLiteral("+"), 600, 40, 500, 370, QStringLiteral("Farther: a larger range"));
    cmdCenter = newButton(pnlToolBar, QStringLiteral("Center"), 1200, 40, 1000, 370,
                          QStringLiteral("Centre the view on your vessel (the tracks start again)"));
    cmdGrid = newButton(pnlToolBar, QStringLiteral("Grid"), 2300, 40, 900, 370, QStringLiteral("Grid on/off"));
    Command1 = newButton(pnlToolBar, QStringLiteral("Repeat"), 3300, 40, 1000, 370,
                         QStringLiteral("Restart the exercise from its start"));

    picTrueCRT = new DrawingSurface(this);
    picTrueCRT->setBackColour(colour::Black);
    picTrueCRT->setAutoRedraw(true);
    setGeometryTw(picTrueCRT, 0, 450, 6000, 5550);

    const auto makeLabel = [this] {
        auto *l = new SurfaceLabel(picTrueCRT);
        l->setForeColour(colour::Green);
        l->hide();
        return l;
    };
    lblVessel.set(0, makeLabel());
    lblVessel[0]->setText(QStringLiteral("A"));
    lblVessel.setFactory([makeLabel](int) { return makeLabel(); });
    resize(400, 400);

    connect(cmdDecreaseTrueRange, &QPushButton::clicked, this, [this] { cmdDecreaseTrueRange_Click(); });
    connect(cmdIncreaseTrueRange, &QPushButton::clicked, this, [this] { cmdIncreaseTrueRange_Click(); });
    connect(cmdCenter, &QPushButton::clicked, this, [this] { cmdCenter_Click(); });
    connect(cmdGrid, &QPushButton::clicked, this, [this] { cmdGrid_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void frmTrueView::Form_Load()
{
    TrueViewGridOn = false;
}

void frmTrueView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmTrueView::Form_Resize()
{
    setWidthTw(pnlToolBar, widthTw(this));
    setGeometryTw(picTrueCRT, 0, heightTw(pnlToolBar), widthTw(this), heightTw(this) - heightTw(pnlToolBar));
    if (TrueViewShown && picTrueCRT->width() > 0 && picTrueCRT->height() > 0)
        SetTrueViewScale();
}

void frmTrueView::closeEvent(QCloseEvent *event)
{
    event->ignore();
    Form_QueryUnload();
}

void frmTrueView::Form_QueryUnload()
{
    if (TrueViewShown)
        ShowTrueView();
}

void frmTrueView::Command1_Click()
{
    frmRadar::instance().cmdRepeat->click();
}

void frmTrueView::cmdDecreaseTrueRange_Click()
{
    if (TrueViewRangeIndex > 0) {
        --TrueViewRangeIndex;
        TrueViewRange = RangeTable[static_cast<std::size_t>(TrueViewRangeIndex)];
        drawAtNewScale();
    }
}

void frmTrueView::cmdIncreaseTrueRange_Click()
{
    if (TrueViewRangeIndex < 9) {
        ++TrueViewRangeIndex;
        TrueViewRange = RangeTable[static_cast<std::size_t>(TrueViewRangeIndex)];
        drawAtNewScale();
    }
}

void frmTrueView::cmdGrid_Click()
{
    TrueViewGridOn = !TrueViewGridOn;
    if (!TrueViewGridOn)
        setWindowTitle(QStringLiteral("True View"));
    SetTrueViewScale();
}

void frmTrueView::cmdCenter_Click()
{
    drawAtNewScale();
}

void frmTrueView::drawAtNewScale()
{
    frmRadarMDI &mdi = frmRadarMDI::instance();
    SetTrueViewScale();
    // Drawn once without moving a vessel, so that the letters stand at their vessels on the new
    // scale also during a pause; a pause stays a pause.
    const bool running = mdi.simEnabled();
    mdi.setSimEnabled(false);
    RefreshRadarPicture(TargetSteps::Never);
    mdi.setSimEnabled(running);
}

void frmTrueView::refreshPicture()
{
    picTrueCRT->refresh();
    picTrueCRT_Paint();
}

void frmTrueView::picTrueCRT_Paint()
{
    if (TrueViewShown)
        MarkPresentPositions(picTrueCRT->canvas(), VesselPositions, VesselCount);
}

QSizeF frmTrueView::letterSize(std::int16_t vessel) const
{
    const SurfaceLabel *l = lblVessel[vessel];
    return {l->widthInScale(), l->heightInScale()};
}

void frmTrueView::placeLetter(std::int16_t vessel, double left, double top)
{
    lblVessel[vessel]->setPosition(left, top);
}
