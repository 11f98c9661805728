// The true-motion view: its scale round the own ship, its grid, and showing and hiding it.
#include "plotwake/modRadar.h"

#include "plotwake/frmRadar.h"
#include "plotwake/frmRadarMDI.h"
#include "plotwake/frmTrueView.h"

#include "platform/Colour.h"
#include "platform/NumberText.h"
#include "platform/widgets/OwnerWindow.h"

namespace modRadar {

QPointer<QWidget> TrueViewOwner;

namespace {

constexpr platform::ColourValue GridGrey = 0x808080;

} // namespace

void SetTrueViewScale()
{
    frmTrueView &tv = frmTrueView::instance();
    platform::DrawingSurface *p = tv.picTrueCRT;
    p->clear();
    const PlanFrame plan = TrueViewFrame(OwnPosition(), TrueViewRange, p->width(), p->height());
    p->setScale(plan.left, plan.top, plan.width, -plan.height);
    if (TrueViewGridOn)
        DrawTrueViewGrid();
}

void DrawTrueViewGrid()
{
    frmTrueView &tv = frmTrueView::instance();
    platform::DrawingSurface *p = tv.picTrueCRT;
    const float spacing = TrueViewGridSpacing(TrueViewRange);
    const double left = p->scaleLeft(), top = p->scaleTop();
    const double right = left + p->scaleWidth(), bottom = top + p->scaleHeight();
    const GridLines grid = TrueViewGridLines(PlanFrame{left, top, p->scaleWidth(), -p->scaleHeight()}, TrueViewRange,
                                             spacing);
    for (double y : grid.northings)
        p->drawLine(left, y, right, y, GridGrey);
    for (double x : grid.eastings)
        p->drawLine(x, top, x, bottom, GridGrey);
    tv.setWindowTitle(QStringLiteral("True View   Grid=") + platform::signPositionText(spacing) + QStringLiteral(" nm."));
}

void ClearTrueViewTracks()
{
    frmTrueView::instance().picTrueCRT->clear();
    // The caption still names the grid: it stays on the picture.
    if (TrueViewGridOn)
        DrawTrueViewGrid();
}

void ShowTrueView()
{
    frmTrueView &tv = frmTrueView::instance();
    frmRadarMDI &mdi = frmRadarMDI::instance();
    TrueViewShown = !TrueViewShown;
    if (!TrueViewShown) {
        platform::exchangeOwner(tv, TrueViewOwner);
        tv.hide();
        mdi.mnuTrueView->setChecked(false);
        return;
    }

    SetTrueViewScale();
    // Owned by the main window: it stays above it and goes with it.
    TrueViewOwner = platform::exchangeOwner(tv, &mdi);
    tv.show();
    // Its bottom-right corner on the main window's inner bottom-right corner.
    const QRect inner(mdi.mdiArea->mapToGlobal(QPoint(0, 0)), mdi.mdiArea->size());
    const QSize outer = tv.frameGeometry().size();
    tv.move(inner.right() + 1 - outer.width(), inner.bottom() + 1 - outer.height());
    mdi.mnuTrueView->setChecked(true);

    // Drawn once without moving a vessel; a pause stays a pause.
    const bool running = mdi.simEnabled();
    mdi.setSimEnabled(false);
    RefreshRadarPicture(TargetSteps::Never);
    mdi.setSimEnabled(running);
}

} // namespace modRadar
