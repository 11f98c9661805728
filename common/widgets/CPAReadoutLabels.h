#pragma once
// Writes the CPA readout's texts (common/CPAReadout.h) onto the nine value labels of a CPA data
// window. frmCPAInfo and frmManeuver's CPA data panel hold the same labels under the same names,
// so one helper serves both without either knowing the other.

#include "common/CPAReadout.h"

#include <QLabel>

namespace modShoalmarkCommon {

template <class Window>
void ShowCPAReadout(Window &window, const CPAReadoutTexts &texts)
{
    window.lblTargetCourse->setText(texts.TargetCourse);
    window.lblTargetSpeed->setText(texts.TargetSpeed);
    window.lblYourCourse->setText(texts.YourCourse);
    window.lblYourSpeed->setText(texts.YourSpeed);
    window.lblCPA->setText(texts.CPA);
    window.lblBCPA->setText(texts.BCPA);
    window.lblSRM->setText(texts.SRM);
    window.lblDRM->setText(texts.DRM);
    window.lblTCPA->setText(texts.TCPA);
}

}   // namespace modShoalmarkCommon
