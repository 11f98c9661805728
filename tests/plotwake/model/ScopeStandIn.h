#pragma once
// A stand-in for the radar window's controls over the scope: it keeps what the drawing gives
// them (texts, places, ends, widths, shown or hidden) to be read back, and lays its lines over
// the picture as the window shows them. A label measures 7 x 13 pixels a character in the
// picture's scale, about what a label of the window measures.
//
//   platform::Canvas picture;
//   ScopeStandIn overlays(picture);
//   RadarScope scope{picture, overlays, ...};
//   DrawRadarScreen(scope, own);
//   overlays.label(ScopeLabel::RR).text   // "RR  2"

#include "plotwake/model/ScopeOverlays.h"

#include "platform/Canvas.h"
#include "platform/Colour.h"

#include <QImage>
#include <QSizeF>
#include <QString>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace plottest {

class ScopeStandIn : public modRadar::ScopeOverlays {
public:
    struct Label {
        QString text;
        double left = 0.0;
        double top = 0.0;
    };
    struct Line {
        double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
        int width = 1;
        bool shown = false;   // echoes: as the drawing says; other lines: once placed
    };
    struct Letter {
        double left = 0.0;
        double top = 0.0;
        bool shown = false;
    };
    struct Circle {
        double left = 0.0, top = 0.0, width = 0.0, height = 0.0;
    };

    explicit ScopeStandIn(const platform::Canvas &picture) : m_picture(picture) {}

    const Label &label(modRadar::ScopeLabel l) const { return m_labels[static_cast<std::size_t>(l)]; }
    const Line &line(modRadar::ScopeLine l) const { return m_lines[static_cast<std::size_t>(l)]; }
    const Line &echo(int vessel) const { return m_echoes.at(static_cast<std::size_t>(vessel)); }
    const Letter &letter(int vessel) const { return m_letters.at(static_cast<std::size_t>(vessel)); }
    const Circle &vrm() const { return m_vrm; }
    // Shows or hides the VRM circle, as its button does.
    void setVRMShown(bool shown) { m_vrmShown = shown; }
    // How often the background was painted anew.
    int paintings() const { return m_paintings; }

    // What the radar window shows: the picture with the lines that are shown over it, in green
    // at their widths (labels are not drawn).
    QImage shownImage() const
    {
        platform::Canvas screen;
        screen.loadPicture(m_picture.seenImage());
        screen.setScale(m_picture.scaleLeft(), m_picture.scaleTop(), m_picture.scaleWidth(), m_picture.scaleHeight());
        const auto draw = [&screen](const Line &l) {
            if (!l.shown)
                return;
            screen.setDrawWidth(l.width);
            screen.drawLine(l.x1, l.y1, l.x2, l.y2, platform::colour::Green);
        };
        for (const Line &l : m_lines)
            draw(l);
        for (const Line &l : m_echoes)
            draw(l);
        return screen.seenImage();
    }

    QSizeF labelSize(modRadar::ScopeLabel l) const override
    {
        const QString &text = label(l).text;
        return {7.0 * text.size() * std::fabs(m_picture.unitsPerPixelX()),
                13.0 * std::fabs(m_picture.unitsPerPixelY())};
    }
    void setLabelText(modRadar::ScopeLabel l, const QString &text) override { labelOf(l).text = text; }
    void placeLabel(modRadar::ScopeLabel l, double left, double top) override
    {
        labelOf(l).left = left;
        labelOf(l).top = top;
    }
    void placeLine(modRadar::ScopeLine l, double x1, double y1, double x2, double y2) override
    {
        Line &line = m_lines[static_cast<std::size_t>(l)];
        line.x1 = x1;
        line.y1 = y1;
        line.x2 = x2;
        line.y2 = y2;
        line.shown = true;
    }
    bool vrmShown() const override { return m_vrmShown; }
    void placeVRM(double left, double top, double width, double height) override { m_vrm = {left, top, width, height}; }
    void setEchoWidth(std::int16_t vessel, std::int16_t pixels) override { m_echoes.at(index(vessel)).width = pixels; }
    void showEcho(std::int16_t vessel, double x1, double y1, double x2, double y2) override
    {
        Line &e = m_echoes.at(index(vessel));
        e.x1 = x1;
        e.y1 = y1;
        e.x2 = x2;
        e.y2 = y2;
        e.shown = true;
    }
    void hideEcho(std::int16_t vessel) override { m_echoes.at(index(vessel)).shown = false; }
    bool echoShown(std::int16_t vessel) const override { return m_echoes.at(index(vessel)).shown; }
    void placeLetter(std::int16_t vessel, double left, double top) override
    {
        m_letters.at(index(vessel)).left = left;
        m_letters.at(index(vessel)).top = top;
    }
    void showLetter(std::int16_t vessel, bool show) override { m_letters.at(index(vessel)).shown = show; }
    void backgroundPainted() override { ++m_paintings; }

private:
    static std::size_t index(std::int16_t vessel) { return static_cast<std::size_t>(vessel); }
    Label &labelOf(modRadar::ScopeLabel l) { return m_labels[static_cast<std::size_t>(l)]; }

    const platform::Canvas &m_picture;
    std::array<Label, 14> m_labels{};
    std::array<Line, 4> m_lines{};
    std::array<Line, 6> m_echoes{};
    std::array<Letter, 6> m_letters{};
    Circle m_vrm;
    bool m_vrmShown = false;
    int m_paintings = 0;
};

}   // namespace plottest
