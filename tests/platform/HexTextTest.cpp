#include "platform/HexText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using namespace platform;

TEST(HexText, UpperCaseWithoutLeadingZeros)
{
    const struct {
        std::int32_t value;
        const char *text;
    } cases[] = {
        {0xC0E8F0, "C0E8F0"},
        {255, "FF"},
        {0, "0"},
        {1, "1"},
        {0x00FF00, "FF00"},
        {0xA8E0F8, "A8E0F8"},
        {-1, "FFFFFFFF"},
        {-256, "FFFFFF00"},
        {std::numeric_limits<std::int32_t>::min(), "80000000"},
        {std::numeric_limits<std::int32_t>::max(), "7FFFFFFF"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(hexText(c.value), QString::fromLatin1(c.text)) << c.value;
    EXPECT_EQ(hexText(std::uint32_t{0xC0D8D0}), "C0D8D0");
    EXPECT_EQ(hexText(std::uint32_t{0xFFFFFFFF}), "FFFFFFFF");
    EXPECT_EQ(hexText(std::int16_t{-1}), "FFFF");
    EXPECT_EQ(hexText(std::int16_t{0x7FFF}), "7FFF");
    EXPECT_EQ(hexText(std::int16_t{10}), "A");
}
