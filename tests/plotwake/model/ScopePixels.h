#pragma once
// Reading the scope's picture in the plotting simulator's tests, with a window or without: the
// pixels of the plot marks, and points about the own ship (vessel 0 of the tables).

#include "support/CanvasPixels.h"

#include "plotwake/model/RadarGlobals.h"

#include "platform/Canvas.h"
#include "platform/Colour.h"

#include <QImage>
#include <QPointF>

namespace plottest {

// The grey pixels of the plot marks in the scope's picture.
inline int greyPixels(const platform::Canvas &scope)
{
    const QImage seen = scope.seenImage();
    int n = 0;
    for (int y = 0; y < seen.height(); ++y)
        for (int x = 0; x < seen.width(); ++x)
            n += platform::fromQRgb(seen.pixel(x, y)) == 0x808080 ? 1 : 0;
    return n;
}

// The point at a bearing and distance from the own ship.
inline QPointF fromOwn(double bearing, double distance)
{
    const VesselPosition &own = modRadar::VesselPositions.at(0);
    return testsupport::polar(own.Lon, own.Lat, bearing, distance);
}

}   // namespace plottest
