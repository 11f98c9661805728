#include "plotwake/frmTrueView.h"

#include "plotwake/modRadar.h"

#include "platform/Colour.h"
#include "platform/widgets/ControlBuilders.h"
#include "platform/widgets/WidgetTwips.h"

#include <QResizeEvent>

using namespace platform;

frmTrueView::frmTrueView()
{
    setWindowTitle(QStringLiteral("True View"));
    setWindowFlags(Qt::Tool);
    pnlToolBar = newPanel(this, 0, 0, 6000, 450);
    cmdDecreaseTrueRange = newButton(pnlToolBar, QStringLiteral("-"), 60, 40, 500, 370);
    cmdIncreaseTrueRange = newButton(pnlToolBar, QStringLiteral("+"), 600, 40, 500, 370);
    cmdCenter = newButton(pnlToolBar, QStringLiteral("Center"), 1200, 40, 1000, 370);
    cmdGrid = newButton(pnlToolBar, QStringLiteral("Grid"), 2300, 40, 900, 370);
    Command1 = newButton(pnlToolBar, QStringLiteral("Repeat"), 3300, 40, 1000, 370);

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
}

void frmTrueView::Form_Load()
{
    modRadar::TrueViewGridOn = false;
}

void frmTrueView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    setWidthTw(pnlToolBar, widthTw(this));
    setGeometryTw(picTrueCRT, 0, heightTw(pnlToolBar), widthTw(this), heightTw(this) - heightTw(pnlToolBar));
}
