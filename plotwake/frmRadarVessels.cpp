// The radar window's vessel panel: manoeuvre a vessel, read a target's CPA data, or jump aboard
// a vessel, as the option beside the vessel buttons says.
#include "plotwake/frmRadar.h"

#include "plotwake/PlotManeuver.h"
#include "plotwake/frmRadarMDI.h"
#include "plotwake/frmTrueView.h"
#include "plotwake/modRadar.h"

#include "common/modShoalmarkCommon.h"
#include "common/widgets/frmManeuver.h"

#include "platform/Colour.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/NumberText.h"
#include "platform/widgets/OwnerWindow.h"

#include <QPalette>

using namespace modRadar;
using platform::formatNumber;
namespace colour = platform::colour;

void frmRadar::connectVesselHandlers()
{
    installPlotManeuver();
    for (int i = 0; i <= 5; ++i)
        connect(cmdVessel[i], &QPushButton::clicked, this, [this, i] { cmdVessel_Click(i); });
}

void frmRadar::setVesselButtonColour(int index, platform::ColourValue c)
{
    QPushButton *button = cmdVessel[index];
    // A disabled button keeps the greyed text that says so.
    QPalette p = button->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        p.setColor(group, QPalette::ButtonText, platform::toQColor(c));
    button->setPalette(p);
}

void frmRadar::cmdVessel_Click(int index)
{
    if (index < 0 || index >= VesselCount || static_cast<std::size_t>(index) >= VesselMotions.size())
        return;
    const QString letter = cmdVessel[index]->text();
    const VesselMotion &m = VesselMotions[static_cast<std::size_t>(index)];
    frmRadarMDI &mdi = frmRadarMDI::instance();
    frmTrueView &trueView = frmTrueView::instance();

    if (optManeuver->isChecked() || optCPA->isChecked()) {
        frmManeuver &w = frmManeuver::instance();
        const bool cpa = optCPA->isChecked();
        w.setWindowTitle(cpa ? QStringLiteral("CPA Data") : QStringLiteral("Maneuver"));
        w.setProperty("HelpContextID", cpa ? 32062 : 32061);
        // The true view gets back the owner it had before it was shown, while the window is open.
        if (TrueViewShown)
            platform::exchangeOwner(trueView, TrueViewOwner);
        w.lblIndex->setText(platform::signPositionText(index));
        if (!cpa) {
            w.showManeuverPanel();
            w.lblVessel->setText((index == OwnVesselIndex ? QStringLiteral("Maneuver your vessel ")
                                                          : QStringLiteral("Maneuver target vessel "))
                                 + letter);
            const QString course = modShoalmarkCommon::AngleText(m.IntendedCourse);
            w.lblCourse->setText(course);
            w.txtCourse->setText(course);
            const QString speed = formatNumber(m.ActualSpeed, QStringLiteral("##.0"));
            w.lblSpeed->setText(speed);
            w.txtSpeed->setText(speed);
            w.lblType->setText(frmManeuver::TypeCaption(m.VesselType));
        } else {
            w.showCPADataPanel();
            w.lblCPAtitle->setText(QStringLiteral("CPA data for target vessel ") + letter);
            w.DoCPA();
        }
        // The simulation timer keeps running while the window is open.
        platform::showModal(w);
        return;
    }

    // Jump aboard: the old own ship becomes a target again.
    const int old = OwnVesselIndex;
    if (lneVessel.isLoaded(old))
        lneVessel[old]->setVisible(true);
    if (mdi.mnuJumptoVessel.isLoaded(old)) {
        mdi.mnuJumptoVessel[old]->setEnabled(true);
        mdi.mnuCPAVessel[old]->setEnabled(true);
    }
    if (trueView.lblVessel.isLoaded(old))
        trueView.lblVessel[old]->setForeColour(colour::Green);
    if (cmdVessel.isLoaded(old))
        setVesselButtonColour(old, colour::Black);

    OwnVesselIndex = static_cast<std::int16_t>(index);
    mdi.mnuJumptoVessel[index]->setEnabled(false);
    mdi.mnuCPAVessel[index]->setEnabled(false);
    if (trueView.lblVessel.isLoaded(index))
        trueView.lblVessel[index]->setForeColour(colour::Red);
    lneVessel[index]->setVisible(false);

    const VesselPosition own = VesselPositions[static_cast<std::size_t>(index)];
    DrawRadarScreen(own);
    SetRadarScale();
    SetTrueViewScale();
    // The echoes drawn round the new own ship at once, also during a pause; nothing moves.
    RefreshRadarPicture(TargetSteps::Never);

    setVesselButtonColour(index, colour::Blue);
    ShowVesselData();
}
