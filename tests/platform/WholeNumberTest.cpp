#include "support/ErrorNumber.h"
#include "platform/RuntimeError.h"
#include "platform/WholeNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace platform;
using testsupport::errorOf;

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();

}   // namespace

TEST(WholeNumber, RoundsTiesToEven)
{
    const struct {
        double value;
        double whole;
    } cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {3.5, 4},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {0.49999999999999994, 0},
        {0.5000000000000001, 1},
        {2.4, 2},
        {2.6, 3},
        {-2.6, -3},
        {90.5, 90},
        {91.5, 92},
        {359.5, 360},
        {0, 0},
        {4503599627370497.0, 4503599627370497.0},
        {1e300, 1e300},
    };
    for (const auto &c : cases)
        EXPECT_EQ(roundHalfEven(c.value), c.whole) << c.value;
    EXPECT_EQ(roundHalfEven(static_cast<double>(2.5f)), 2);
    EXPECT_TRUE(std::isnan(roundHalfEven(std::nan(""))));
    EXPECT_EQ(roundHalfEven(-Inf), -Inf);
}

TEST(WholeNumber, SixteenBitInteger)
{
    const struct {
        double value;
        int whole;
    } cases[] = {
        {0.5, 0},         {1.5, 2},         {2.5, 2},           {-0.5, 0},        {-1.5, -2},
        {32767.4, 32767}, {32766.5, 32766}, {-32768.5, -32768}, {-32768, -32768}, {359.5, 360},
    };
    for (const auto &c : cases)
        EXPECT_EQ(toInt16(c.value), c.whole) << c.value;
    for (double v : {32767.5, 32768.0, -32769.0, -32768.6, 1e10, Inf, -Inf, std::nan("")})
        EXPECT_EQ(errorOf([v] { toInt16(v); }), err::Overflow) << v;
}

TEST(WholeNumber, ThirtyTwoBitLong)
{
    const struct {
        double value;
        long long whole;
    } cases[] = {
        {2.5, 2}, {-2.5, -2}, {2147483647.4, 2147483647}, {-2147483648.5, -2147483648LL}, {65536.5, 65536},
    };
    for (const auto &c : cases)
        EXPECT_EQ(toInt32(c.value), c.whole) << c.value;
    for (double v : {2147483647.5, 2147483648.0, -2147483649.0, Inf, std::nan("")})
        EXPECT_EQ(errorOf([v] { toInt32(v); }), err::Overflow) << v;
}

TEST(WholeNumber, Floor)
{
    const struct {
        double value;
        int whole;
    } cases[] = {
        {0.99, 0}, {1.0, 1}, {-0.5, -1}, {-1.0, -1}, {40.99, 40}, {32767.9, 32767}, {-32768.0, -32768},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(floorToInt16(c.value), c.whole) << c.value;
        EXPECT_EQ(floorToInt32(c.value), c.whole) << c.value;
    }
    EXPECT_EQ(floorToInt32(32768.5), 32768);
    EXPECT_EQ(errorOf([] { floorToInt16(32768.0); }), err::Overflow);
    EXPECT_EQ(errorOf([] { floorToInt16(-32768.1); }), err::Overflow);
    EXPECT_EQ(errorOf([] { floorToInt32(2147483648.0); }), err::Overflow);
    EXPECT_EQ(errorOf([] { floorToInt32(std::nan("")); }), err::Overflow);
}
