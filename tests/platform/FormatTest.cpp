#include "platform/Format.h"
#include "platform/RuntimeError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

using namespace platform;

TEST(Format, DoublesByPattern)
{
    const struct {
        double value;
        const char *pattern;
        const char *text;
    } cases[] = {
        // Leading zeros and every whole digit shown.
        {5, "000", "005"},
        {359, "000", "359"},
        {1234, "000", "1234"},
        {0, "000", "000"},
        {7, "00", "07"},
        {45, "0", "45"},
        // One or two decimals with a whole digit always shown.
        {0.5, "0.0", "0.5"},
        {12.25, "0.0", "12.3"},
        {0, "0.0", "0.0"},
        {0.5, "#0.0", "0.5"},
        {12.3, "#0.0", "12.3"},
        {123.4, "#0.0", "123.4"},
        {0.05, "0.00", "0.05"},
        {1.5, "#0.00", "1.50"},
        {0.05, "##0.00", "0.05"},
        {123.45, "##0.00", "123.45"},
        {1234.5, "##0.00", "1234.50"},
        {7.25, "##0.0", "7.3"},
        // No whole digit below 1 when the pattern has only "#" left of the point.
        {0.5, "##.0", ".5"},
        {12.3, "##.0", "12.3"},
        {0.04, "##.0", ".0"},
        {0, "##.0", ".0"},
        {0.25, "###.0", ".3"},
        {250, "###.0", "250.0"},
        {0.125, "##.00", ".13"},
        // A "0" after a "#" forces the places from there on.
        {5, "#00", "05"},
        // Halves away from zero, on the 15-digit decimal of the Double.
        {0.5, "000", "001"},
        {1.5, "000", "002"},
        {2.5, "000", "003"},
        {0.125, "0.00", "0.13"},
        {2.675, "0.00", "2.68"},
        {1.005, "0.00", "1.01"},
        {359.5, "000", "360"},
        {9.95, "0.0", "10.0"},
        {99.96, "##.0", "100.0"},
        {0.95, "##.0", "1.0"},
        {0.049, "0.0", "0.0"},
        {0.0049, "0.00", "0.00"},
        {0.005, "0.00", "0.01"},
        // "#" decimals drop trailing zeros.
        {1.5, "0.0#", "1.5"},
        {1.25, "0.0#", "1.25"},
        // Negative values; a value that rounds to zero has no sign.
        {-5, "000", "-005"},
        {-0.5, "0.0", "-0.5"},
        {-0.5, "##.0", "-.5"},
        {-2.5, "000", "-003"},
        {-0.04, "0.0", "0.0"},
        {-0.4, "000", "000"},
        {-0.0, "0.00", "0.00"},
        // Large and tiny values.
        {1e20, "000", "100000000000000000000"},
        {123456789012.345, "0.00", "123456789012.35"},
        {1e-20, "0.00", "0.00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(formatNumber(c.value, c.pattern), QString::fromLatin1(c.text)) << c.value << " " << c.pattern;
}

TEST(Format, SinglesRoundOnTheirSevenDigitDecimal)
{
    const struct {
        float value;
        const char *pattern;
        const char *text;
    } cases[] = {
        {2.675f, "0.00", "2.68"},   // the float is 2.67499995..., seen as 2.675
        {0.125f, "0.00", "0.13"},   {1.005f, "0.00", "1.01"}, {0.05f, "##.00", ".05"},
        {12.35f, "#0.0", "12.4"},   {0.1f, "0.0", "0.1"},     {359.5f, "000", "360"},
        {-12.35f, "#0.0", "-12.4"}, {45.0f, "000", "045"},    {16777216.0f, "000", "16777220"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(formatNumber(c.value, c.pattern), QString::fromLatin1(c.text)) << c.value << " " << c.pattern;
}

TEST(Format, WholeNumbersExactly)
{
    EXPECT_EQ(formatNumber(std::int16_t{7}, "000"), "007");
    EXPECT_EQ(formatNumber(-7, "000"), "-007");
    EXPECT_EQ(formatNumber(0, "##.0"), ".0");
    EXPECT_EQ(formatNumber(12, "#0.00"), "12.00");
    EXPECT_EQ(formatNumber(std::numeric_limits<long long>::max(), "0"), "9223372036854775807");
    EXPECT_EQ(formatNumber(std::numeric_limits<long long>::min(), "0"), "-9223372036854775808");
}

TEST(Format, NotANumberAndInfinitiesDoNotFail)
{
    EXPECT_EQ(formatNumber(std::nan(""), "000"), "NaN");
    EXPECT_EQ(formatNumber(std::numeric_limits<double>::infinity(), "0.0"), "Inf");
    EXPECT_EQ(formatNumber(-std::numeric_limits<float>::infinity(), "##.0"), "-Inf");
    EXPECT_EQ(formatNumber(std::numeric_limits<double>::max(), "0").size(), 309);
    EXPECT_EQ(formatNumber(std::numeric_limits<double>::denorm_min(), "0.00"), "0.00");
}

TEST(Format, OtherPatternsAreRefused)
{
    for (const char *pattern : {"", ".", "0.0 kt", "hh:mm:ss", "0,0", "0.0.0"}) {
        try {
            formatNumber(1.0, pattern);
            ADD_FAILURE() << "accepted " << pattern;
        } catch (const RuntimeError &e) {
            EXPECT_EQ(e.number(), err::InvalidProcedureCall) << pattern;
        }
    }
}
