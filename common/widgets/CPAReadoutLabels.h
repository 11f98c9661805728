#pragma once
// The nine rows of a CPA data window, and the CPA readout's texts (common/CPAReadout.h) written
// onto their value labels. frmCPAInfo and frmManeuver's CPA data panel hold the same labels under
// the same names, so these helpers serve both without either knowing the other.

#include "common/CPAReadout.h"

#include <QLabel>

namespace modShoalmarkCommon {

// Calls add(caption, value) for each row from the top, value being the window's member that is to
// hold the row's value label; each window makes and places the labels in its own style.
template <class Window, class Add>
void AddCPAReadoutRows(Window &window, Add &&add)
{
    add(QStringLiteral("Target Course ="), window.lblTargetCourse);
    add(QStringLiteral("Target Speed ="), window.lblTargetSpeed);
    add(QStringLiteral("Your course ="), window.lblYourCourse);
    add(QStringLiteral("Your speed ="), window.lblYourSpeed);
    add(QStringLiteral("CPA ="), window.lblCPA);
    add(QStringLiteral("BCPA ="), window.lblBCPA);
    add(QStringLiteral("SRM ="), window.lblSRM);
    add(QStringLiteral("DRM ="), window.lblDRM);
    add(QStringLiteral("MCPA ="), window.lblTCPA);
}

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
