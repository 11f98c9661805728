#pragma once
// The pixels of one colour in an image, for exact comparisons of drawings.

#include "platform/Colour.h"

#include <QImage>
#include <set>
#include <utility>

namespace testsupport {

inline std::set<std::pair<int, int>> pixelsOf(const QImage &image, platform::ColourValue colour)
{
    std::set<std::pair<int, int>> set;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (platform::fromQRgb(image.pixel(x, y)) == colour)
                set.insert({x, y});
    return set;
}

}   // namespace testsupport
