#pragma once
// The controls that lie over the scope's picture and over the true view's, placed in the
// picture's scale (nm): what the drawing (plotwake/model/RadarPicture.h) moves instead of
// drawing, so that they move without erasing the picture. The windows implement them (frmRadar,
// frmTrueView); tests and benchmarks give stand-ins.

#include <QSizeF>
#include <QString>

#include <cstdint>

namespace modRadar {

// The labels over the scope: the readouts round it and the bearing figures at its top, right,
// bottom and left.
enum class ScopeLabel {
    Mode,
    CRTRange,
    RR,
    CRTEBL,
    CRTVRM,
    Range,
    Bearing,
    Plot,
    PlotTime,
    VesselData,
    Figure000,
    Figure090,
    Figure180,
    Figure270,
};
// Its lines: the heading line, the EBL and the two lines of the cursor cross.
enum class ScopeLine { SHL, EBL, HCursor, VCursor };

class ScopeOverlays {
public:
    virtual ~ScopeOverlays() = default;

    // A label's width and height in the picture's units (magnitudes), as the label is now.
    virtual QSizeF labelSize(ScopeLabel label) const = 0;
    virtual void setLabelText(ScopeLabel label, const QString &text) = 0;
    // Its top-left corner.
    virtual void placeLabel(ScopeLabel label, double left, double top) = 0;
    virtual void placeLine(ScopeLine line, double x1, double y1, double x2, double y2) = 0;
    // The VRM circle, inscribed in a box; it is placed only while it is shown.
    virtual bool vrmShown() const = 0;
    virtual void placeVRM(double left, double top, double width, double height) = 0;

    // A vessel's echo line (0 to 5): its width in pixels, its ends as it is shown, hidden.
    virtual void setEchoWidth(std::int16_t vessel, std::int16_t pixels) = 0;
    virtual void showEcho(std::int16_t vessel, double x1, double y1, double x2, double y2) = 0;
    virtual void hideEcho(std::int16_t vessel) = 0;
    virtual bool echoShown(std::int16_t vessel) const = 0;
    // Its identification letter, by its top-left corner.
    virtual void placeLetter(std::int16_t vessel, double left, double top) = 0;
    virtual void showLetter(std::int16_t vessel, bool show) = 0;

    // The scope's background was painted anew (the radar window then lets the next press of VRM
    // in cursor mode show the VRM rather than switch it).
    virtual void backgroundPainted() = 0;
};

// The true view's vessel letters, each placed over its vessel's track.
class PlanLetters {
public:
    virtual ~PlanLetters() = default;
    // A letter's width and height in the plan's units (magnitudes).
    virtual QSizeF letterSize(std::int16_t vessel) const = 0;
    virtual void placeLetter(std::int16_t vessel, double left, double top) = 0;
};

}   // namespace modRadar
