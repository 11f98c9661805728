#include "platform/Random.h"

#include <gtest/gtest.h>
#include <set>

using namespace platform;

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
