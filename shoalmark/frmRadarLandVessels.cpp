// The main window's vessel buttons: manoeuvre a vessel, read a target's CPA data or take the
// place of a vessel as own ship, as the option beside them says; and the two EBL/VRM mode options.
#include "shoalmark/frmRadarLand.h"

#include "shoalmark/LandManeuver.h"
#include "shoalmark/frmCPAInfo.h"
#include "shoalmark/frmVesselControls.h"
#include "shoalmark/model/LandGlobals.h"

#include "common/modShoalmarkCommon.h"
#include "common/widgets/frmManeuver.h"

#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/NumberText.h"

using namespace modShoalmarkLand;
using namespace platform;

void frmRadarLand::connectVesselHandlers()
{
    installLandManeuver();
    for (int i = 1; i <= 6; ++i)
        connect(cmdVessel[i], &QPushButton::clicked, this, [this, i] { cmdVessel_Click(i); });
    // An option's click handler runs when it becomes selected, also from code.
    const struct {
        QRadioButton *option;
        void (frmRadarLand::*handler)();
    } options[] = {
        {optManeuver, &frmRadarLand::optManeuver_Click}, {optCPAInfo, &frmRadarLand::optCPAInfo_Click},
        {optJumpTo, &frmRadarLand::optJumpTo_Click},     {optCursorMode, &frmRadarLand::optCursorMode_Click},
        {optKeysMode, &frmRadarLand::optKeysMode_Click},
    };
    for (const auto &o : options) {
        const auto handler = o.handler;
        connect(o.option, &QRadioButton::toggled, this, [this, handler](bool on) {
            if (on)
                (this->*handler)();
        });
    }
}

void frmRadarLand::cmdVessel_Click(int index)
{
    if (index < 1 || index > Vessels.Count())
        return;
    const QString letter = cmdVessel[index]->text();
    if (optManeuver->isChecked()) {
        frmManeuver &m = frmManeuver::instance();
        m.setWindowTitle(QStringLiteral("Maneuver"));
        m.showManeuverPanel();
        m.lblIndex->setText(signPositionText(index));
        const clsVessel &vessel = Vessels(index);
        m.lblVessel->setText((index == OwnVesselIndex ? QStringLiteral("Maneuver your vessel ")
                                                      : QStringLiteral("Maneuver target vessel "))
                             + letter);
        const QString course = modShoalmarkCommon::AngleText(vessel.IntendedCourse());
        m.lblCourse->setText(course);
        m.txtCourse->setText(course);
        const QString speed = formatNumber(vessel.IntendedSpeed(), QStringLiteral("0.0"));
        m.lblSpeed->setText(speed);
        m.txtSpeed->setText(speed);
        m.lblType->setText(frmManeuver::TypeCaption(vessel.VesselType()));
        // The run loop below this handler waits until the window closes; that time counts as
        // paused.
        const double t = now();
        showModal(m);
        PausedTotal += now() - t;
    } else if (optCPAInfo->isChecked()) {
        frmCPAInfo &c = frmCPAInfo::instance();
        c.setWindowTitle(QStringLiteral("CPA Info"));
        c.lblCPAtitle->setText(QStringLiteral("CPA data for target vessel ") + letter);
        c.m_iIndex = static_cast<std::int16_t>(index);
        c.DoCPA();
        showModal(c);
    } else {
        if (index == OwnVesselIndex) {
            msgBox(QStringLiteral("Can't jump to own vessel"), MsgButtons::OK, MsgIcon::Exclamation,
                   QStringLiteral("Tessaran"));
            return;
        }
        // The new own ship must not stay painted into the chart as a target; the run loop paints
        // the targets again on its next pass.
        picChart->setAutoRedraw(true);
        picChart->clear();
        picChart->setAutoRedraw(false);
        if (cmdVessel.isLoaded(OwnVesselIndex))
            setVesselButtonOwnShip(OwnVesselIndex, false);
        OwnVesselIndex = static_cast<std::int16_t>(index);
        OwnVessel = &Vessels(index);
        setVesselButtonOwnShip(index, true);
        frmVesselControls::instance().SetVessel(OwnVessel->IntendedCourse(), OwnVessel->IntendedSpeed());
    }
    picScreen->setFocus();
}

void frmRadarLand::optManeuver_Click()
{
    if (cmdVessel.isLoaded(OwnVesselIndex))
        cmdVessel[OwnVesselIndex]->setEnabled(true);
}

void frmRadarLand::optJumpTo_Click()
{
    if (cmdVessel.isLoaded(OwnVesselIndex))
        cmdVessel[OwnVesselIndex]->setEnabled(true);
}

void frmRadarLand::optCPAInfo_Click()
{
    // No CPA data for the own ship.
    if (cmdVessel.isLoaded(OwnVesselIndex))
        cmdVessel[OwnVesselIndex]->setEnabled(false);
}

void frmRadarLand::optCursorMode_Click()
{
    pnlCursorMode->raise();
}

void frmRadarLand::optKeysMode_Click()
{
    pnlKeysMode->raise();
}
