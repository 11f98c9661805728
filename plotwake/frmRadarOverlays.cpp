// The radar window's controls over its scope, as the scope's drawing moves them: the readout
// labels and bearing figures, the heading line, EBL and cursor cross, the VRM circle, and each
// vessel's echo line and letter.
#include "plotwake/frmRadar.h"

using modRadar::ScopeLabel;
using modRadar::ScopeLine;

platform::SurfaceLabel *frmRadar::overlayLabel(ScopeLabel label) const
{
    switch (label) {
    case ScopeLabel::Mode: return lblMode;
    case ScopeLabel::CRTRange: return lblCRTRange;
    case ScopeLabel::RR: return lblRR;
    case ScopeLabel::CRTEBL: return lblCRTEBL;
    case ScopeLabel::CRTVRM: return lblCRTVRM;
    case ScopeLabel::Range: return lblRange;
    case ScopeLabel::Bearing: return lblBearing;
    case ScopeLabel::Plot: return lblPlot;
    case ScopeLabel::PlotTime: return lblPlotTime;
    case ScopeLabel::VesselData: return lblVesselData;
    case ScopeLabel::Figure000: return lbl000;
    case ScopeLabel::Figure090: return lbl090;
    case ScopeLabel::Figure180: return lbl180;
    case ScopeLabel::Figure270: return lbl270;
    }
    return lblMode;
}

platform::SurfaceLine *frmRadar::overlayLine(ScopeLine line) const
{
    switch (line) {
    case ScopeLine::SHL: return lneSHL;
    case ScopeLine::EBL: return lneEBL;
    case ScopeLine::HCursor: return lneHCursor;
    case ScopeLine::VCursor: return lneVCursor;
    }
    return lneSHL;
}

QSizeF frmRadar::labelSize(ScopeLabel label) const
{
    const platform::SurfaceLabel *l = overlayLabel(label);
    return {l->widthInScale(), l->heightInScale()};
}

void frmRadar::setLabelText(ScopeLabel label, const QString &text)
{
    overlayLabel(label)->setText(text);
}

void frmRadar::placeLabel(ScopeLabel label, double left, double top)
{
    overlayLabel(label)->setPosition(left, top);
}

void frmRadar::placeLine(ScopeLine line, double x1, double y1, double x2, double y2)
{
    overlayLine(line)->setEnds(x1, y1, x2, y2);
}

bool frmRadar::vrmShown() const
{
    return shpVRM->isVisible();
}

void frmRadar::placeVRM(double left, double top, double width, double height)
{
    shpVRM->setBounds(left, top, width, height);
}

void frmRadar::setEchoWidth(std::int16_t vessel, std::int16_t pixels)
{
    if (lneVessel.isLoaded(vessel))
        lneVessel[vessel]->setBorderWidth(pixels);
}

void frmRadar::showEcho(std::int16_t vessel, double x1, double y1, double x2, double y2)
{
    lneVessel[vessel]->setEnds(x1, y1, x2, y2);
    lneVessel[vessel]->setVisible(true);
}

void frmRadar::hideEcho(std::int16_t vessel)
{
    lneVessel[vessel]->setVisible(false);
}

bool frmRadar::echoShown(std::int16_t vessel) const
{
    return lneVessel[vessel]->isVisible();
}

void frmRadar::placeLetter(std::int16_t vessel, double left, double top)
{
    lblVessel[vessel]->setPosition(left, top);
}

void frmRadar::showLetter(std::int16_t vessel, bool show)
{
    lblVessel[vessel]->setVisible(show);
}

void frmRadar::backgroundPainted()
{
    VRMForceOn = true;
}
