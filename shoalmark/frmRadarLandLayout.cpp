// The main window's layout: the two views (Chart View, Screen View), the placing of the radar
// screen, the chart's frame and the panels in each, and the chart's place inside its frame.
#include "shoalmark/frmRadarLand.h"

#include "shoalmark/modShoalmarkLand.h"

#include "platform/widgets/WidgetTwips.h"

#include <QGuiApplication>
#include <QLayout>
#include <QResizeEvent>
#include <QScreen>

#include <algorithm>
#include <cmath>

using namespace modShoalmarkLand;
using namespace platform;

void frmRadarLand::SetupCHARTVIEW()
{
    ViewMode = 0;
    // The echo width belongs to the view, however it was chosen (button, menu, Repeat).
    RadarScale = 1.0f;
    LayoutForView();
    DisplayMyPositionOnChart();
}

void frmRadarLand::SetupSCREENVIEW()
{
    ViewMode = 1;
    RadarScale = 2.0f;
    LayoutForView();
}

QPointF frmRadarLand::chartPlaceTw() const
{
    // Moved by other means since it was placed here: its place as it now stands.
    if (picChart->pos() != m_chartPlacePixels)
        return QPointF(leftTw(picChart), topTw(picChart));
    return m_chartPlaceTw;
}

void frmRadarLand::setChartPlaceTw(double left, double top)
{
    m_chartPlaceTw = QPointF(left, top);
    m_chartPlacePixels = QPoint(twipsToPixels(left), twipsToPixels(top));
    picChart->move(m_chartPlacePixels);
}

QPointF frmRadarLand::lowestChartPlaceTw() const
{
    return QPointF(widthTw(picFrame) - widthTw(picChart), heightTw(picFrame) - heightTw(picChart));
}

QPointF frmRadarLand::chartPlaceInFrameTw(double left, double top) const
{
    const QPointF lowest = lowestChartPlaceTw();
    if (lowest.x() <= 0)
        left = std::clamp(left, lowest.x(), 0.0);
    if (lowest.y() <= 0)
        top = std::clamp(top, lowest.y(), 0.0);
    return QPointF(left, top);
}

void frmRadarLand::keepChartInFrame()
{
    const QPointF at = chartPlaceTw();
    const QPointF kept = chartPlaceInFrameTw(at.x(), at.y());
    if (kept != at)
        setChartPlaceTw(kept.x(), kept.y());
}

void frmRadarLand::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

QSizeF frmRadarLand::clientSizeTw() const
{
    // Qt lays out a hidden window only when it is shown; the client area is needed before.
    if (layout())
        layout()->activate();
    return QSizeF(widthTw(centralWidget()), heightTw(centralWidget()));
}

void frmRadarLand::Form_Resize()
{
    if (isMinimized())
        return;
    const double clientW = clientSizeTw().width();
    const double clientH = clientSizeTw().height();
    setWidthTw(picFrame, clientW - widthTw(pnlControls1) - 300);
    setHeightTw(picFrame, clientH - heightTw(pnlControls2) - 300);
    LayoutForView();
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))) {
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect s = screen->geometry();
            move(s.left() + (s.width() - frameGeometry().width()) / 2, s.top());
        }
    }
}

void frmRadarLand::LayoutForView()
{
    if (LayoutSuspended)
        return;
    const double clientW = clientSizeTw().width();
    const double clientH = clientSizeTw().height();
    pnlControls2->hide();
    if (ViewMode == 0) {
        picChart->setAutoRedraw(false);
        pnlPan->setVisible(true);
        cmdChartScan->setVisible(true);
        setWidthTw(pnlControls1, SavedControlsWidth);
        setWidthTw(pnlControls2, SavedControls2Width);
        setHeightTw(pnlControls2, heightTw(fraScenario) + heightTw(fraTime) + 100);
        picFrame->setVisible(true);
        setGeometryTw(picFrame, 100, 100, clientW - SavedControlsWidth - 300, clientH - heightTw(pnlControls2) - 300);
        keepChartInFrame();
        const double screenLeft = widthTw(picFrame) + 200;
        const double screenWidth = clientW - screenLeft - 100;
        setGeometryTw(picScreen, screenLeft, 100, screenWidth, screenWidth);
        // Through the widget: its canvas takes the new size now, so a revolution under way goes
        // on drawing at it.
        picScreen->clear();
        SetupRadarScreen();
        PositionScreen();
        pnlControls1->setVisible(true);
        setGeometryTw(pnlControls1, leftTw(picScreen), heightTw(picScreen) + 200, widthTw(picScreen),
                      heightTw(fraEBLVRM) + 200);
        fraVessels->setParent(pnlControls1);
        setLeftTw(fraVessels, leftTw(fraRRSHL) + widthTw(fraRRSHL) + 100);
        setTopTw(fraVessels, topTw(fraRRSHL));
        fraVessels->show();
        fraView->setParent(pnlView);
        pnlView->setVisible(true);
        setLeftTw(fraView, 100);
        setTopTw(fraView, 50);
        fraView->show();
        setLeftTw(pnlPan, 100);
        setTopTw(pnlPan, heightTw(picFrame) + 200);
        setLeftTw(pnlControls2, widthTw(pnlPan) + 200);
        setTopTw(pnlControls2, heightTw(picFrame) + 200);
        setHeightTw(pnlControls2, heightTw(fraScenario) + heightTw(fraTime) + 100);
        setHeightTw(pnlPan, heightTw(pnlControls2));
        setLeftTw(pnlView, leftTw(pnlControls2) + widthTw(pnlControls2) + 100);
        setTopTw(pnlView, topTw(pnlControls2));
        setHeightTw(pnlView, heightTw(pnlControls2));
    } else {
        pnlPan->setVisible(false);
        cmdChartScan->setVisible(false);
        picChart->setAutoRedraw(true);
        picFrame->setVisible(false);
        setWidthTw(pnlControls1, widthTw(fraRRSHL) + widthTw(fraEBLVRM) + widthTw(fraHeading) + 300);
        double side = clientW - widthTw(pnlControls1) - 300;
        if (clientH - 200 < side)
            side = clientH - 200;
        setGeometryTw(picScreen, 100, 100, side, side);
        picScreen->clear();
        SetupRadarScreen();
        PositionScreen();
        setLeftTw(pnlControls1, widthTw(picScreen) + 200);
        setTopTw(pnlControls1, 100);
        setHeightTw(pnlControls1, heightTw(fraEBLVRM) + 200);
        fraVessels->setParent(pnlControls2);
        fraView->setParent(pnlControls2);
        fraVessels->show();
        fraView->show();
        pnlView->setVisible(false);
        setLeftTw(fraVessels, leftTw(fraScenario));
        setTopTw(fraVessels, topTw(fraScenario) + heightTw(fraScenario) + 100);
        setLeftTw(fraView, widthTw(pnlControls1) - widthTw(fraView) - 200);
        setTopTw(fraView, topTw(fraVessels));
        setGeometryTw(pnlControls2, leftTw(pnlControls1), topTw(pnlControls1) + heightTw(pnlControls1) + 100,
                      widthTw(pnlControls1), heightTw(fraScenario) + heightTw(fraTime) + heightTw(fraVessels) + 400);
        setLeftTw(pnlPan, widthTw(picScreen) + 200);
        setTopTw(pnlPan, clientH - heightTw(pnlPan) - 100);
    }
    pnlControls2->show();
}

void frmRadarLand::picScreen_Resize()
{
    const double left = picScreen->scaleLeft(), width = picScreen->scaleWidth();
    const double top = picScreen->scaleTop(), height = picScreen->scaleHeight();
    for (SurfaceLabel *l : {lblRadarMode, lblRange, lblRR})
        l->setLeft(left + ReadoutMargin * width);
    lblEBL->setPosition(left + ReadoutMargin * width, top + 0.90 * height);
    lblVRM->setPosition(left + ReadoutMargin * width, top + 0.95 * height);
    // Flush right, as far in from the right edge as the others from the left; on a small screen
    // the two lines would reach past the bottom at 0.95, so they rise to stay inside.
    const double bottomMost = top + height + std::fabs(ReadoutMargin * height) + lblCourseSpeed->heightInScale();
    lblCourseSpeed->setPosition(left + (1 - ReadoutMargin) * width - lblCourseSpeed->widthInScale(),
                                std::max(top + 0.95 * height, bottomMost));
}
