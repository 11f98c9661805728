#pragma once
// Date-time values as the programs keep them: a double counted in days from 30 December 1899,
// the time of day in its fraction (0.5 is noon).

#include <QDateTime>

namespace platform {

constexpr double SecondsPerDay = 86400.0;

// Local date-time to a date-time value and back (to the millisecond).
double toDateTimeValue(const QDateTime &dateTime);
QDateTime fromDateTimeValue(double value);

// The parts of a date-time value, rounded to the nearest second as the clock texts show them
// (23:59:59.6 is 00:00:00 of the next day). Values outside the years 100 to 9999, and NaN,
// are error 6 (Overflow).
int secondsIntoDay(double value);   // 0 to 86399
int hourOf(double value);           // 0 to 23
int minuteOf(double value);         // 0 to 59
int secondOf(double value);         // 0 to 59
QDate dateOf(double value);

}   // namespace platform
