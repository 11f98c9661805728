#include "platform/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

using namespace platform;

TEST(NumberText, PlainSingles)
{
    const struct {
        float value;
        const char *text;
    } cases[] = {
        {0.1f, "0.1"},
        {1.0f / 3.0f, "0.3333333"},
        {0.25f, "0.25"},
        {24.0f, "24"},
        {0.05f, "0.05"},
        {4.0f, "4"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {-1.5f, "-1.5"},
        {100.0f, "100"},
        {2.0f / 3.0f, "0.6666667"},
        {12.1f, "12.1"},
        {359.9f, "359.9"},
        // Exponent form from 10^7 up and below 10^-4.
        {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"},
        {10000000.0f, "1E+07"},
        {9999999.0f, "9999999"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {0.000012345f, "1.2345E-05"},
        {-0.00001f, "-1E-05"},
        {3.0e38f, "3E+38"},
        {1.0e-30f, "1E-30"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(plainNumberText(c.value, "."), QString::fromLatin1(c.text)) << c.value;
}

TEST(NumberText, PlainDoubles)
{
    const struct {
        double value;
        const char *text;
    } cases[] = {
        {0.1, "0.1"},
        {1.0 / 3.0, "0.333333333333333"},
        {0.25, "0.25"},
        {24, "24"},
        {-1.5, "-1.5"},
        {0.1 + 0.2, "0.3"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1234567890123456.0, "1.23456789012346E+15"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {1e100, "1E+100"},
        {1e-300, "1E-300"},
        {0.0, "0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(plainNumberText(c.value, "."), QString::fromLatin1(c.text)) << c.value;
}

TEST(NumberText, PlainFormUsesTheGivenDecimalPoint)
{
    EXPECT_EQ(plainNumberText(0.25f, ","), "0,25");
    EXPECT_EQ(plainNumberText(-12.5, ","), "-12,5");
    EXPECT_EQ(plainNumberText(12345678.0f, ","), "1,234568E+07");
    EXPECT_EQ(plainNumberText(24.0f, ","), "24");
    EXPECT_EQ(plainNumberText(0.5), QStringLiteral("0") + systemDecimalPoint() + u'5');
}

TEST(NumberText, SignPosition)
{
    const struct {
        double value;
        const char *text;
    } doubles[] = {
        {0.25, " .25"}, {-1.5, "-1.5"}, {12, " 12"},      {-0.25, "-.25"},   {0, " 0"},
        {-0.0, " 0"},   {0.5, " .5"},   {1e-5, " 1E-05"}, {-1e15, "-1E+15"}, {0.0001, " .0001"},
    };
    for (const auto &c : doubles)
        EXPECT_EQ(signPositionText(c.value), QString::fromLatin1(c.text)) << c.value;
    const struct {
        float value;
        const char *text;
    } singles[] = {
        {0.1f, " .1"}, {1.0f / 3.0f, " .3333333"}, {-0.05f, "-.05"}, {24.0f, " 24"}, {12345678.0f, " 1.234568E+07"},
    };
    for (const auto &c : singles)
        EXPECT_EQ(signPositionText(c.value), QString::fromLatin1(c.text)) << c.value;
}

TEST(NumberText, WholeNumbers)
{
    EXPECT_EQ(plainNumberText(30), "30");
    EXPECT_EQ(plainNumberText(std::int16_t{-4}), "-4");
    EXPECT_EQ(signPositionText(3), " 3");
    EXPECT_EQ(signPositionText(std::int16_t{0}), " 0");
    EXPECT_EQ(signPositionText(-2), "-2");
    EXPECT_EQ(signPositionText(std::numeric_limits<long long>::min()), "-9223372036854775808");
}

TEST(NumberText, NotANumberAndInfinitiesDoNotFail)
{
    EXPECT_EQ(plainNumberText(std::nanf(""), "."), "NaN");
    EXPECT_EQ(plainNumberText(-std::numeric_limits<double>::infinity(), "."), "-Inf");
    EXPECT_EQ(signPositionText(std::numeric_limits<double>::infinity()), " Inf");
    EXPECT_EQ(plainNumberText(std::numeric_limits<double>::denorm_min(), "."), "4.94065645841247E-324");
}
