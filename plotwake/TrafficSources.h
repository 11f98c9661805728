#pragma once
// The exercise sources besides the demonstrations: the targets typed into frmSetTargets and the
// random traffic. Each replaces the whole exercise and starts it from 12:00:00.

#include <cstdint>

namespace modRadar {

// Builds the exercise from the rows of frmSetTargets: 0 once it runs, else the number of the
// error that stopped it (a box whose text is not a number), after its message (exclamation
// icon, title "LoadOwnTargets"); a failed build leaves the running exercise as it was.
std::int16_t LoadOwnTargets();

// A random exercise at a level (1 easy, 2 moderate, 3 difficult), drawn from the random source
// seeded by the clock, with the simulation timer started.
void SetupRandomTargets(std::int16_t level);

}   // namespace modRadar
