#include "platform/Random.h"

#include <gtest/gtest.h>
#include <cstdint>
#include <set>

using namespace platform;

// The classic run-time's sequence: x(n+1) = (x(n) * 0x43FD43FD + 0xC39EC3) mod 2^24 from
// x(0) = 0x50000, each number x(n) / 2^24. Any other generator, however uniform, fails here.
TEST(Random, FirstNumbersAreThoseOfTheClassicSequence)
{
    resetRandom();
    // The first five, worked out from the recurrence beforehand.
    const std::uint32_t first[] = {11837123, 8949370, 9722709, 4858052, 5065847};
    for (const std::uint32_t x : first)
        EXPECT_EQ(rnd(), static_cast<float>(x) / 16777216.0f) << x;
    EXPECT_NEAR(static_cast<double>(first[0]) / 16777216.0, 0.7055475, 1e-7);

    // Further on, against the recurrence in 64-bit arithmetic with an explicit modulus.
    resetRandom();
    std::uint64_t x = 0x50000;
    for (int i = 0; i < 100000; ++i) {
        x = (x * 0x43FD43FDull + 0xC39EC3ull) % (1ull << 24);
        const float u = rnd();
        ASSERT_EQ(u * 16777216.0f, static_cast<float>(x)) << "number " << i + 1;
    }
}

TEST(Random, SameSequenceFromEveryStartAndUniformInTheUnitInterval)
{
    resetRandom();
    std::vector<float> first;
    for (int i = 0; i < 1000; ++i)
        first.push_back(rnd());
    resetRandom();
    for (int i = 0; i < 1000; ++i)
        EXPECT_EQ(rnd(), first[static_cast<std::size_t>(i)]);

    resetRandom();
    int counts[40] = {};
    for (int i = 0; i < 40000; ++i) {
        const float u = rnd();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
        ++counts[static_cast<int>(u * 40)];
    }
    for (int c : counts) {
        EXPECT_GT(c, 800);
        EXPECT_LT(c, 1200);
    }
}

TEST(Random, ReseedingGivesAnotherSequence)
{
    resetRandom();
    const float a = rnd();
    randomize(12345.678);
    std::set<float> seen;
    for (int i = 0; i < 5; ++i)
        seen.insert(rnd());
    resetRandom();
    EXPECT_EQ(rnd(), a);
    EXPECT_EQ(seen.size(), 5u);
}
