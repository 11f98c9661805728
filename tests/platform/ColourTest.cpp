#include "platform/Colour.h"
#include "platform/Twips.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Colour, RedInTheLowByte)
{
    const struct {
        ColourValue value;
        int r, g, b;
    } cases[] = {
        {0x00FF00, 0, 255, 0},     {0x0000FF, 255, 0, 0},     {0xFF0000, 0, 0, 255},
        {0xC0E8F0, 240, 232, 192}, {0xA8E0F8, 248, 224, 168}, {0xC0D8D0, 208, 216, 192},
    };
    for (const auto &c : cases) {
        const QColor q = toQColor(c.value);
        EXPECT_EQ(q.red(), c.r) << std::hex << c.value;
        EXPECT_EQ(q.green(), c.g) << std::hex << c.value;
        EXPECT_EQ(q.blue(), c.b) << std::hex << c.value;
        EXPECT_EQ(rgbValue(c.r, c.g, c.b), c.value);
        EXPECT_EQ(fromQRgb(toQRgb(c.value)), c.value);
        EXPECT_EQ(fromQColor(q), c.value);
    }
    EXPECT_EQ(rgbValue(110, 118, 226), 14841454u);   // the vessel button's colour as designed
}

TEST(Twips, FifteenToAPixel)
{
    EXPECT_EQ(twipsToPixels(1500), 100);
    EXPECT_EQ(twipsToPixels(100), 7);
    EXPECT_EQ(twipsToPixels(-1500), -100);
    EXPECT_DOUBLE_EQ(pixelsToTwips(64), 960.0);
}
