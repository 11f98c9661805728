#pragma once
// The run-time's random numbers: a fixed sequence from program start unless reseeded, so that
// what depends on it repeats from one start to the next.

namespace platform {

// The next number of the sequence, uniform in [0, 1).
float rnd();
// Puts the sequence back to its start (tests), or starts it from a seed.
void resetRandom();
void randomize(double seed);

}   // namespace platform
