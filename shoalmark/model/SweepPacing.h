#pragma once
// When a revolution of the sweep waits and lets the window system in: all of its pacing is here.
// The beam holds to 8.5 ms a degree by the tick count, tested every fifth degree, so that one
// revolution lasts at least 360 x 8.5 = 3060 ms (a slower machine simply runs slower); the wait
// sleeps in the event loop. Each wait is one wakeup of the program and one repaint of the beam's
// new part: every 42.5 ms, about 24 pictures a second, enough for the eye to see the beam turn,
// and each further wakeup costs more processor time than the drawing itself. Window events are
// also let in after every eighth sample along a beam and after every beam, so button handlers
// run in the middle of a revolution (a sample takes far less than a microsecond; the yield reads
// the clock, which would cost more than the sample itself).

#include "platform/Clock.h"
#include "platform/EventPump.h"
#include "platform/WholeNumber.h"

#include <cmath>
#include <cstdint>

namespace modShoalmarkLand {

class SweepPacing {
public:
    static constexpr double MillisecondsPerDegree = 8.5;
    static constexpr int DegreesPerWait = 5;   // 360 is a whole number of them
    static constexpr int SamplesPerYield = 8;

    // The revolution's clock starts now.
    SweepPacing() : m_start(platform::tickCount()) {}

    // After each sample along a beam.
    void afterSample()
    {
        if (++m_samples % SamplesPerYield == 0)
            platform::yield();
    }

    // Once the beam has moved on to bearing b: waits until the beam's time has come.
    void holdBeam(float b) const
    {
        if (static_cast<int>(platform::roundHalfEven(b)) % DegreesPerWait != 0)
            return;
        const auto deadline = m_start + static_cast<std::int64_t>(std::ceil(b * MillisecondsPerDegree));
        if (platform::tickCount() < deadline)
            platform::waitUntilTick(deadline);
    }

    // Last of each beam.
    void afterBeam() const { platform::yield(); }

private:
    std::int64_t m_start;
    unsigned m_samples = 0;
};

}   // namespace modShoalmarkLand
