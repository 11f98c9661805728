#pragma once
// Date-time values as the programs keep them: a double counted in days from 30 December 1899,
// the time of day in its fraction (0.5 is noon).

#include <QDateTime>

namespace platform {

constexpr double SecondsPerDay = 86400.0;

// Local date-time to a date-time value and back (to the millisecond).
double toDateTimeValue(const QDateTime &dateTime);
QDateTime fromDateTimeValue(double value);

} // namespace platform
