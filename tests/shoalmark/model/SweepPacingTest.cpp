// The beam's pacing over one revolution: when it waits, and until when. Every wait is a wakeup of
// the program and a repaint of the radar, so their number is what the program costs while it runs.
#include "shoalmark/model/SweepPacing.h"

#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <vector>

using modShoalmarkLand::SweepPacing;

namespace {

// A manual clock that remembers the deadline of every wait that had to wait.
class WaitLog : public platform::ManualClock {
public:
    void waitUntilTick(std::int64_t deadline) override
    {
        deadlines.push_back(deadline - start);
        ManualClock::waitUntilTick(deadline);
    }
    std::int64_t start = tickCount();
    std::vector<std::int64_t> deadlines;
};

class SweepPacingTest : public ::testing::Test {
protected:
    void SetUp() override { platform::setClock(&clock); }
    void TearDown() override { platform::setClock(nullptr); }

    // The beams of one revolution as the sweep steps them, each taking `beamMs` to draw.
    void revolve(std::int64_t beamMs)
    {
        const SweepPacing pacing;
        for (float b = 0; b < 360;) {
            clock.advance(beamMs);
            b += 1.0f;
            pacing.holdBeam(b);
        }
    }

    WaitLog clock;
};

}   // namespace

TEST_F(SweepPacingTest, ARevolutionWaitsEveryFifthDegreeAndEndsAt3060Milliseconds)
{
    revolve(0);
    ASSERT_EQ(clock.deadlines.size(), 72u);   // 72 wakeups in 3.06 s: about 24 a second
    for (std::size_t i = 0; i < clock.deadlines.size(); ++i) {
        // 8.5 ms a degree from the revolution's start, to the next whole millisecond.
        const double due = 42.5 * static_cast<double>(i + 1);
        EXPECT_GE(static_cast<double>(clock.deadlines[i]), due) << "wait " << i;
        EXPECT_LT(static_cast<double>(clock.deadlines[i]), due + 1.0) << "wait " << i;
    }
    EXPECT_EQ(clock.deadlines.back(), 3060);
    EXPECT_EQ(clock.tickCount() - clock.start, 3060);
}

TEST_F(SweepPacingTest, BeamsThatTakeLongerThanTheirTimeAreNotHeldBack)
{
    // 10 ms a beam: always behind the 8.5 ms a degree, so the revolution never waits and simply
    // takes as long as its drawing.
    revolve(10);
    EXPECT_TRUE(clock.deadlines.empty());
    EXPECT_EQ(clock.tickCount() - clock.start, 3600);
}
