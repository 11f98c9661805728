#pragma once
// The exercise an instructor types in: the own ship (row 0) and one to five targets (rows 1 to
// 5), each row a size and the texts of its heading, speed, bearing and range boxes. Here are the
// checks of those texts and the vessels built from them; the window that holds the boxes and
// the vessel tables they go into are the caller's.

#include "common/VesselRecords.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace modRadar {

inline constexpr int MaxTypedTargets = 5;

// One row as typed. The own ship's row has no bearing or range.
struct TypedTargetRow {
    std::int16_t sizeIndex = 0;   // the size list's index: 0 small, 1 medium, 2 large
    QString heading, speed, bearing, range;
};

// What the number-of-targets box's text gives: a number of targets (1 to 5), or a message and
// whether the box then goes back to "1".
struct TargetCountCheck {
    int count = 0;     // 0 when refused
    QString message;   // empty when accepted
    bool resetToOne = false;
};
// A text that is not a number: "Must enter a number!", the box left as it is. Above 5: "May not
// have more than five targets". Below one target once rounded (ties to even), 0 among them:
// "Must have at least one target."; both go back to "1". Otherwise the rounded value.
TargetCountCheck CheckTargetCount(const QString &text);

// The box of a row that failed a check, and its message.
enum class TargetField { Heading, Speed, Range, Bearing };
struct TargetRowFault {
    int row = 0;
    TargetField field = TargetField::Heading;
    QString message;
};
// Checks rows 0 to targetCount in order, each by heading, speed, then (targets) range and
// bearing, reading each text's leading number (0 when there is none): heading 0 to <360
// ("Invalid heading"), speed 0 to <100 ("Invalid speed"), range above 0 up to 250 ("Invalid
// range"), bearing 0 to <360 ("Invalid bearing"). The first failing box, or nothing.
std::optional<TargetRowFault> CheckTargetRows(const std::vector<TypedTargetRow> &rows, int targetCount);

// The vessels of rows 0 to rows.size() - 1 as they start: the own ship at the origin with the
// typed heading as its course, each target along its bearing over its range from it on its
// heading taken whole; ordered and actual speed the typed speed. A box whose whole text is not a
// number (an empty one among them) is error 13, one too large for its field error 6. A heading
// that rounds to 360 is ordered as 000, and the own ship steers 000 for one that single
// precision makes 360.
struct TypedExercise {
    std::vector<VesselMotion> motions;
    std::vector<VesselPosition> positions;
};
TypedExercise BuildTypedTargets(const std::vector<TypedTargetRow> &rows);

}   // namespace modRadar
