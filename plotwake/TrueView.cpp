// The true-motion view with the globals and its window: its scale round the own ship, its grid
// with the grid caption, and showing and hiding it. The plan's drawing is the model's
// (plotwake/model/TrueViewPicture.h).
#include "plotwake/modRadar.h"

#include "plotwake/frmRadar.h"
#include "plotwake/frmRadarMDI.h"
#include "plotwake/frmTrueView.h"

#include "platform/NumberText.h"
#include "platform/widgets/OwnerWindow.h"

namespace modRadar {

QPointer<QWidget> TrueViewOwner;

void SetTrueViewScale()
{
    SetTrueViewScale(frmTrueView::instance().picTrueCRT->canvas(), OwnPosition(), TrueViewRange);
    if (TrueViewGridOn)
        DrawTrueViewGrid();
}

void DrawTrueViewGrid()
{
    frmTrueView &tv = frmTrueView::instance();
    const float spacing = DrawTrueViewGrid(tv.picTrueCRT->canvas(), TrueViewRange);
    tv.setWindowTitle(QStringLiteral("True View   Grid=") + platform::signPositionText(spacing)
                      + QStringLiteral(" nm."));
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

}   // namespace modRadar
