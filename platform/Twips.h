#pragma once
// Window placements are designed in twips; the screen has 15 twips to a pixel.

#include <cmath>

namespace platform {

constexpr int TwipsPerPixel = 15;

inline int twipsToPixels(double twips)
{
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}
constexpr double pixelsToTwips(double pixels)
{
    return pixels * TwipsPerPixel;
}

}   // namespace platform
