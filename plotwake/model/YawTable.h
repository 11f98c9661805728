#pragma once
// The sea's yaw on the own ship's heading: the table read from "Yaw.txt" and the step that the
// simulation tick takes with it.
//
// "Yaw.txt" holds list-input values (separated by commas or line ends): the period M, a whole
// number of at least 1, then four runs of M values in degrees: small vessel in a moderate sea,
// small vessel in a heavy sea, medium vessel in a moderate sea, medium vessel in a heavy sea.
// Value k of a run is taken off the heading on the tick that uses row k.

#include "common/VesselRecords.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace modRadar {

inline constexpr int YawColumns = 4;

class YawValues {
public:
    YawValues() = default;
    // period rows of the four columns; values holds column 0 first, then 1, 2 and 3.
    YawValues(std::int16_t period, std::vector<float> values);

    std::int16_t period() const { return m_period; }
    bool empty() const { return m_period < 1; }
    // The degrees of row k (0 to period - 1) of a column (0 to 3); error 9 outside.
    float at(int row, int column) const;

private:
    std::int16_t m_period = 0;
    std::vector<float> m_values;
};

// Reads "Yaw.txt" from folder (found as a file system that ignores case would). Every fault is
// a platform::RuntimeError whose description names it: 53 no such file, 62 fewer values than
// the period asks for, 13 a value that is not a number, 9 a period below 1, 6 a period beyond a
// whole number or a value of a full turn or more (either way).
YawValues ReadYawFile(const QString &folder);

// The column of the table that yaws a vessel of a size factor in a sea state (0 calm, 1
// moderate, 2 heavy): none in a calm sea and for a large vessel (exactly 0.15), which do not
// yaw; 0 or 1 for a small vessel (exactly 0.05), 2 or 3 for any other size.
std::optional<int> YawColumn(std::int16_t seaState, double vesselType);

// One tick's yaw: the next row (yawStep + 1, wrapped into the period) of the column taken off
// the actual course in single precision, then the course brought back into 0..<360 by one
// correction each way. The ordered course is never touched. An empty table yaws nothing.
// Returns the degrees taken off (0 for an empty table).
float ApplyYaw(VesselMotion &motion, int column, std::int16_t &yawStep, const YawValues &table);

// The yaw a sea has taken off a vessel's heading and not yet given back: the degrees, the vessel
// (-1: none) and the table column they came from. A whole period of a column takes off nothing
// in all, so the heading wanders about the course it steers; cut short, the rows taken so far
// would stay on the heading for good unless they are given back.
struct HeadingYaw {
    float degrees = 0.0f;
    int vessel = -1;
    int column = -1;
};

// One tick of the sea on the own ship's heading (`own`, an index of `motions`; `column` as
// YawColumn gives it, none for a calm sea or a ship that does not yaw). The yaw left on a heading
// by another column, or on a vessel that is no longer the own ship or no longer yaws, is given
// back first: that heading is again on the course it steers. Then the column's next row is
// taken off the own ship and kept in `taken`.
void SeaYaw(std::vector<VesselMotion> &motions, int own, std::optional<int> column, std::int16_t &yawStep,
            HeadingYaw &taken, const YawValues &table);

}   // namespace modRadar
