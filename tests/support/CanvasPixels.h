#pragma once
// Reading a canvas's picture in its own user scale (nautical miles): single pixels, boxes and
// lines, by colour. The picture is taken once; later drawing does not change it. For what a
// drawing surface shows on the screen, overlays included, see widgets/ScreenPixels.h.

#include "platform/Canvas.h"
#include "platform/Colour.h"

#include <QImage>
#include <QPointF>

#include <algorithm>
#include <cmath>
#include <utility>

namespace testsupport {

// The point at a bearing (degrees clockwise from north) and a distance from (east, north).
inline QPointF polar(double east, double north, double bearing, double distance)
{
    const double a = bearing * M_PI / 180.0;
    return {east + distance * std::sin(a), north + distance * std::cos(a)};
}

class SeenPicture {
public:
    explicit SeenPicture(const platform::Canvas &canvas) : SeenPicture(canvas, canvas.seenImage()) {}
    // Another picture of the canvas's size in its scale (e.g. what the screen shows).
    SeenPicture(const platform::Canvas &canvas, QImage image)
        : m_image(std::move(image)), m_left(canvas.scaleLeft()), m_top(canvas.scaleTop()),
          m_xPerUnit(m_image.width() / canvas.scaleWidth()), m_yPerUnit(m_image.height() / canvas.scaleHeight())
    {}
    // The canvas of a drawing surface, or what the screen shows of it: the picture with the
    // overlay lines, shapes and labels over it (widgets/ScreenPixels.h brings the surface in).
    template <class Surface, class = decltype(std::declval<const Surface &>().canvas())>
    explicit SeenPicture(const Surface &surface) : SeenPicture(surface.canvas())
    {}
    template <class Surface>
    static SeenPicture shown(Surface &surface)
    {
        return SeenPicture(surface.canvas(), surface.grab().toImage().convertToFormat(QImage::Format_RGB32));
    }

    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }
    // The pixel a user point falls in (may lie outside the picture).
    int column(double x) const { return static_cast<int>(std::floor((x - m_left) * m_xPerUnit)); }
    int row(double y) const { return static_cast<int>(std::floor((y - m_top) * m_yPerUnit)); }
    double pixelsPerUnit() const { return std::fabs(m_xPerUnit); }

    platform::ColourValue pixel(int c, int r) const
    {
        if (c < 0 || r < 0 || c >= m_image.width() || r >= m_image.height())
            return platform::NoColour;
        return platform::fromQRgb(m_image.pixel(c, r));
    }
    platform::ColourValue at(double x, double y) const { return pixel(column(x), row(y)); }
    platform::ColourValue at(const QPointF &p) const { return at(p.x(), p.y()); }

    // Whether the colour lies within `reach` pixels of the point (drawn points and lines may fall
    // a pixel beside the exact spot).
    bool near(const QPointF &p, platform::ColourValue colour, int reach = 1) const
    {
        const int c = column(p.x()), r = row(p.y());
        for (int dr = -reach; dr <= reach; ++dr)
            for (int dc = -reach; dc <= reach; ++dc)
                if (pixel(c + dc, r + dr) == colour)
                    return true;
        return false;
    }

    // The pixels of a colour in the box between two user points, and all pixels of the box.
    int count(const QPointF &a, const QPointF &b, platform::ColourValue colour) const
    {
        int n = 0;
        forBox(a, b, [&](platform::ColourValue c) { n += c == colour ? 1 : 0; });
        return n;
    }
    int area(const QPointF &a, const QPointF &b) const
    {
        int n = 0;
        forBox(a, b, [&](platform::ColourValue) { ++n; });
        return n;
    }
    double fraction(const QPointF &a, const QPointF &b, platform::ColourValue colour) const
    {
        const int all = area(a, b);
        return all == 0 ? 0.0 : static_cast<double>(count(a, b, colour)) / all;
    }
    // The same for a square of half side h around a point.
    int countAround(const QPointF &p, double h, platform::ColourValue colour) const
    {
        return count(p - QPointF(h, h), p + QPointF(h, h), colour);
    }
    double fractionAround(const QPointF &p, double h, platform::ColourValue colour) const
    {
        return fraction(p - QPointF(h, h), p + QPointF(h, h), colour);
    }

    // The share of the steps along a line (one step a pixel of its longer extent) that find the
    // colour on the line or one pixel across it: about 1 for a solid line, about one half for
    // a dotted one.
    double lineCoverage(const QPointF &from, const QPointF &to, platform::ColourValue colour) const
    {
        const double c0 = (from.x() - m_left) * m_xPerUnit, r0 = (from.y() - m_top) * m_yPerUnit;
        const double c1 = (to.x() - m_left) * m_xPerUnit, r1 = (to.y() - m_top) * m_yPerUnit;
        const bool alongColumns = std::fabs(c1 - c0) >= std::fabs(r1 - r0);
        const int steps = static_cast<int>(std::max(std::fabs(c1 - c0), std::fabs(r1 - r0)));
        if (steps == 0)
            return 0.0;
        int hits = 0;
        for (int i = 0; i <= steps; ++i) {
            const double t = static_cast<double>(i) / steps;
            const int c = static_cast<int>(std::floor(c0 + t * (c1 - c0)));
            const int r = static_cast<int>(std::floor(r0 + t * (r1 - r0)));
            bool hit = false;
            for (int d = -1; d <= 1 && !hit; ++d)
                hit = alongColumns ? pixel(c, r + d) == colour : pixel(c + d, r) == colour;
            hits += hit ? 1 : 0;
        }
        return static_cast<double>(hits) / (steps + 1);
    }

private:
    template <class F>
    void forBox(const QPointF &a, const QPointF &b, F &&f) const
    {
        const int c0 = std::max(0, std::min(column(a.x()), column(b.x())));
        const int c1 = std::min(m_image.width() - 1, std::max(column(a.x()), column(b.x())));
        const int r0 = std::max(0, std::min(row(a.y()), row(b.y())));
        const int r1 = std::min(m_image.height() - 1, std::max(row(a.y()), row(b.y())));
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                f(platform::fromQRgb(m_image.pixel(c, r)));
    }

    QImage m_image;
    double m_left, m_top, m_xPerUnit, m_yPerUnit;
};

}   // namespace testsupport
