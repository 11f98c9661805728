#pragma once
// Colour values as the programs store them: 24 bits with red in the low byte (0xBBGGRR).

#include <QColor>
#include <QRgb>
#include <cstdint>

namespace platform {

using ColourValue = std::uint32_t;   // 0x00BBGGRR

constexpr ColourValue rgbValue(int red, int green, int blue)
{
    return static_cast<ColourValue>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}

// The opaque Qt pixel value of a colour value, and back (alpha is dropped).
constexpr QRgb toQRgb(ColourValue c)
{
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}
constexpr ColourValue fromQRgb(QRgb p)
{
    return ((p >> 16) & 0xFFu) | (p & 0xFF00u) | ((p & 0xFFu) << 16);
}
inline QColor toQColor(ColourValue c)
{
    return QColor::fromRgb(toQRgb(c));
}
inline ColourValue fromQColor(const QColor &c)
{
    return fromQRgb(c.rgb());
}

namespace colour {
constexpr ColourValue Black = 0x000000;
constexpr ColourValue White = 0xFFFFFF;
constexpr ColourValue Red = 0x0000FF;
constexpr ColourValue Green = 0x00FF00;
constexpr ColourValue Blue = 0xFF0000;
constexpr ColourValue Magenta = 0xFF00FF;
}   // namespace colour

}   // namespace platform
