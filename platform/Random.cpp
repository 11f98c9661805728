#include "platform/Random.h"

#include <cstdint>
#include <cstring>

namespace platform {

namespace {
// A 24-bit linear congruential generator, as the classic run-time's.
constexpr std::uint32_t Start = 0x50000;
std::uint32_t g_state = Start;
}   // namespace

float rnd()
{
    g_state = (g_state * 1140671485u + 12820163u) & 0xFFFFFFu;
    return static_cast<float>(g_state) / 16777216.0f;
}

void resetRandom()
{
    g_state = Start;
}

void randomize(double seed)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &seed, sizeof bits);
    const std::uint32_t mixed = static_cast<std::uint32_t>(bits >> 32) ^ static_cast<std::uint32_t>(bits);
    g_state = ((mixed & 0xFFFFu) << 8 ^ (mixed >> 16)) & 0xFFFFFFu;
}

}   // namespace platform
