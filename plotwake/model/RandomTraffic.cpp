#include "plotwake/model/RandomTraffic.h"

#include "common/modShoalmarkCommon.h"
#include "platform/RuntimeError.h"
#include "platform/WholeNumber.h"

#include <algorithm>
#include <cmath>

namespace modRadar {

namespace {

// Degrees to radians as the generator has always converted them, in single precision.
constexpr float K = 0.017453292f;

// The bounds of the retries. Each is far beyond what a working geometry needs (a start pair is
// accepted every second draw, a collision course within a few dozen), so they change nothing
// but the rare geometry that has no answer at all.
constexpr int StartPasses = 20;
constexpr int MaxStartDraws = 1000;
constexpr int MaxCourseDraws = 10000;
constexpr int MaxSpeedSteps = 1000;
constexpr int MaxGeometries = 100;
// Speeds stay below this, the largest speed a typed-in target may have, so that a random
// exercise can be opened and stored as a demonstration.
constexpr float SpeedLimit = 100.0f;

float wrapCourse(float c)
{
    if (c < 0.0f)
        c += 360.0f;
    if (c >= 360.0f)
        c -= 360.0f;
    // A sum just below 360 can round up to it in single precision.
    return c >= 360.0f ? 0.0f : c;
}

bool isOddHalf(double value)
{
    return value - platform::roundHalfEven(value) > 0.0;
}

// Step 2 of the generator for one target: twenty passes, each drawing pairs until the range
// lies within 6 to 16 nm; the last pass's pair is kept.
void drawStartGeometry(const RandomDraw &draw, RandomTarget &t)
{
    float r = 0.0f, b = 0.0f;
    for (int pass = 0; pass < StartPasses; ++pass) {
        int tries = 0;
        do {
            r = draw() * 20.0f;
            b = draw() * 360.0f;
        } while (!(r >= 6.0f && r <= 16.0f) && ++tries < MaxStartDraws);
        r = std::clamp(r, 6.0f, 16.0f);
    }
    t.StartRange = r;
    t.StartBearing = wrapCourse(b);
}

// Step 4.2 and 4.3: a course and speed that meet the own ship (000 at 5 kt) within three hours at
// no more than 30 kt. False when the draws found none.
bool drawCollisionCourse(const RandomDraw &draw, RandomTarget &t, float &collisionSpeed)
{
    const float b = t.StartBearing, r = t.StartRange;
    const float bp = b >= 180.0f ? 360.0f - b : b;
    const double sinB = std::sin(bp * K);
    for (int tries = 0; tries < MaxCourseDraws; ++tries) {
        const float A = draw() * 180.0f;
        const double opposite = std::sin(A * K - bp * K);
        if (!(sinB * 5.0 / 30.0 < opposite))
            continue;   // also keeps the division below away from zero
        const auto V = static_cast<float>(5.0 * sinB / opposite);
        const double W = std::sqrt(double(V) * V + 25.0 + 2.0 * 5.0 * V * std::cos(A * K));
        if (V <= 30.0f && r / 3.0f <= W) {
            t.TrueCourse = wrapCourse(b <= 180.0f ? A + 180.0f : 180.0f - A);
            t.TrueSpeed = V;
            collisionSpeed = V;
            return true;
        }
    }
    return false;
}

// Raises the speed in steps until the target passes at least `clearance` clear; false when the
// bound or the speed limit comes first.
bool raiseSpeedToClear(RandomTarget &t, float step, float clearance)
{
    float m = TriangleDistance(t.TrueCourse, t.TrueSpeed, RandomOwnSpeed, t.StartBearing, t.StartRange);
    for (int steps = 0; m < clearance; ++steps) {
        const auto next = static_cast<float>(t.TrueSpeed + step);
        if (steps >= MaxSpeedSteps || !(next < SpeedLimit))
            return false;
        t.TrueSpeed = next;
        m = TriangleDistance(t.TrueCourse, t.TrueSpeed, RandomOwnSpeed, t.StartBearing, t.StartRange);
    }
    return true;
}

// Step 4.4 for a target that is not a threat; false when its speed loop found no clearing speed.
bool clearTarget(const RandomDraw &draw, std::int16_t level, RandomTarget &t, float V)
{
    if (level == 1) {
        t.TrueCourse = draw() * 360.0f;
        t.TrueSpeed = draw() * 20.0f;
        return true;
    }
    if (level == 2) {
        t.TrueCourse = wrapCourse(t.TrueCourse - 15.0f);
        t.TrueSpeed = V;
        return raiseSpeedToClear(t, static_cast<float>(0.3 * V), ClearanceOfLevel(2));
    }
    const double R3 = platform::roundHalfEven(draw() * 100.0f);
    const double x = isOddHalf(R3 / 2.0) ? 1.0 / t.StartRange : 0.5 / t.StartRange;
    const double d = std::atan(x);
    const float r1 = draw();
    const float r2 = draw();
    // As it has always been: r1 / 2 rounds to 0, so the course turns right unless r2 is 0.
    const double turn = r2 / 2.0 - platform::roundHalfEven(r1 / 2.0) > 0.0 ? d / K : -d / K;
    t.TrueCourse = wrapCourse(static_cast<float>(t.TrueCourse + turn));
    return raiseSpeedToClear(t, static_cast<float>(0.1 * V), ClearanceOfLevel(3));
}

void stop(RandomTarget &t)
{
    t.TrueSpeed = 0.0f;
    t.TrueCourse = 0.0f;
    if (t.IsThreat)
        t.StartBearing = 0.0f;   // dead ahead of the own ship
}

// Step 4 for one target, with a new start geometry whenever its courses or speeds run out.
void settleTarget(const RandomDraw &draw, std::int16_t level, RandomTarget &t)
{
    const float clearance = ClearanceOfLevel(level);
    for (int geometry = 0; geometry < MaxGeometries; ++geometry) {
        if (geometry > 0)
            drawStartGeometry(draw, t);
        float V = 0.0f;
        if (!drawCollisionCourse(draw, t, V))
            continue;
        if (!t.IsThreat && !clearTarget(draw, level, t, V))
            continue;
        // Step 4.5. A stopped target passes at its distance abeam of the own ship's track; one
        // that is not a threat is stopped only where that keeps the level's clearance.
        const float P = draw() * 100.0f;
        if (P < 13.0f
            && (t.IsThreat || TriangleDistance(0.0f, 0.0f, RandomOwnSpeed, t.StartBearing, t.StartRange) >= clearance))
            stop(t);
        return;
    }
    // No geometry worked out: the target lies stopped, a threat dead ahead, any other abeam.
    stop(t);
    if (!t.IsThreat && TriangleDistance(0.0f, 0.0f, RandomOwnSpeed, t.StartBearing, t.StartRange) < clearance)
        t.StartBearing = 90.0f;
}

}   // namespace

float ClearanceOfLevel(std::int16_t level)
{
    switch (level) {
    case 2: return 1.1f;
    case 3: return 0.5f;
    default: return 0.0f;
    }
}

std::array<bool, RandomTargetCount> ThreatTargetsOf(int R)
{
    const bool odd = R / 2.0 - std::floor(R / 2.0) > 0.0;
    auto targets = [](std::initializer_list<int> js) {
        std::array<bool, RandomTargetCount> t{};
        for (int j : js)
            t[static_cast<std::size_t>(j - 1)] = true;
        return t;
    };
    if (R >= 1 && R <= 16)
        return targets({1});
    if (R >= 17 && R <= 32)
        return targets({2});
    if (R >= 33 && R <= 48)
        return odd ? targets({4}) : targets({3});
    if (R >= 49 && R <= 56)
        return odd ? targets({2, 4}) : targets({1, 4});
    if (R >= 57 && R <= 64)
        return targets({2, 3});
    if (R >= 65 && R <= 72)
        return targets({1, 3});
    if (R >= 73 && R <= 86)
        return targets({1, 2, 3});
    return {};
}

float TriangleDistance(float A0, float A1, float A2, float A3, float A4)
{
    const double F = A0 > 180.0f ? 360.0 - A0 : A0;
    const double S2 = double(A2) * A2 + double(A1) * A1 - 2.0 * A2 * A1 * std::cos(A0 * K);
    if (!(S2 > 0.0))
        return 0.0f;
    const double S = std::sqrt(S2);
    double D = A0;   // without own speed the relative motion is the target's own
    if (A2 != 0.0f) {
        const auto c = static_cast<float>((double(A2) * A2 - double(A1) * A1 + S2) / (2.0 * A2 * S));
        // Rounding can carry c a hair beyond 1 or -1; those are the end values.
        double B;
        if (c >= 1.0f)
            B = 0.0;
        else if (c <= -1.0f)
            B = 3.1415927;
        else
            B = 3.14159265359 - (std::atan(c / std::sqrt(1.0 - double(c) * c)) + 1.5708);
        const double G = 180.0 - F - B / K;
        D = A0 < 180.0f ? A0 + G : A0 - G;
        if (D >= 360.0)
            D -= 360.0;
        if (D < 0.0)
            D += 360.0;
    }
    return static_cast<float>(std::abs(A4 * std::sin((D - (A3 + 180.0)) * K)));
}

RandomTraffic GenerateRandomTraffic(std::int16_t level, const RandomDraw &draw)
{
    if (level < 1 || level > 3)
        platform::raiseError(platform::err::InvalidProcedureCall);
    RandomTraffic traffic;
    auto &targets = traffic.targets;
    for (RandomTarget &t : targets)
        drawStartGeometry(draw, t);
    for (RandomTarget &t : targets)
        t.IsThreat = false;

    const auto threats = ThreatTargetsOf(static_cast<int>(platform::roundHalfEven(draw() * 100.0f)));
    for (std::size_t j = 0; j < targets.size(); ++j)
        targets[j].IsThreat = threats[j];

    for (RandomTarget &t : targets)
        settleTarget(draw, level, t);

    VesselMotion &own = traffic.motions[0];
    own.IntendedSpeed = own.ActualSpeed = RandomOwnSpeed;
    own.IntendedCourse = 0;
    own.ActualCourse = 0.0f;
    own.VesselType = 0.1;
    traffic.positions[0] = VesselPosition{RandomOwnNorth, RandomOwnEast};
    for (std::size_t j = 1; j <= targets.size(); ++j) {
        const RandomTarget &t = targets[j - 1];
        VesselMotion &m = traffic.motions[j];
        // A course that rounds to 360 is ordered as 000.
        const std::int16_t ordered = platform::toInt16(t.TrueCourse);
        m.IntendedCourse = ordered >= 360 ? std::int16_t{0} : ordered;
        m.IntendedSpeed = t.TrueSpeed;
        m.ActualCourse = t.TrueCourse;
        m.ActualSpeed = t.TrueSpeed;
        m.VesselType = 0.1;
        modShoalmarkCommon::VectorEndPoint(traffic.positions[0], traffic.positions[j], t.StartBearing, t.StartRange);
    }
    return traffic;
}

}   // namespace modRadar
