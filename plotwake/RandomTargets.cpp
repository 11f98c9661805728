// The random exercise, put into the vessel tables and started.
#include "plotwake/TrafficSources.h"

#include "plotwake/modRadar.h"
#include "plotwake/model/RandomTraffic.h"

#include "platform/Clock.h"
#include "platform/Random.h"

#include <cmath>

namespace modRadar {

namespace {

// Seconds since midnight, as the random source has always been seeded.
double secondsSinceMidnight()
{
    const double t = platform::now();
    return static_cast<float>((t - std::floor(t)) * 86400.0);
}

}   // namespace

void SetupRandomTargets(std::int16_t level)
{
    platform::randomize(secondsSinceMidnight());
    const RandomTraffic traffic = GenerateRandomTraffic(level, [] { return platform::rnd(); });
    NewExercise exercise;
    exercise.motions.assign(traffic.motions.begin(), traffic.motions.end());
    exercise.positions.assign(traffic.positions.begin(), traffic.positions.end());
    exercise.range = StartRange::InUse;
    StartExercise(exercise);
}

}   // namespace modRadar
