#pragma once
// Date-time values as clock and calendar texts, and clock texts read back. Values outside the
// years 100 to 9999, and NaN, are error 6 (Overflow), as for the parts in DateTime.h.

#include <QChar>
#include <QLocale>
#include <QString>

namespace platform {

// The time of day of a date-time value as "hh:mm:ss" (the patterns "hh:mm:ss" and "hh:nn:ss"
// both mean this): two-digit hours 00 to 23, minutes and seconds, rounded to the nearest second.
QString formatTimeOfDay(double value);

// The date separator of a locale's short date format ("/", ".", "-"); "/" when it has none.
QChar dateSeparatorOf(const QLocale &locale);
QChar systemDateSeparator();   // of the user's locale

// The date of a date-time value as "mm/dd/yyyy" (two-digit month and day, four-digit year),
// with the given separator in place of "/".
QString formatDate(double value, QChar separator = systemDateSeparator());

// The day fraction of a clock text "h:m:s" (one or more digits each, blanks around the text
// allowed): hours 0 to 23, minutes and seconds 0 to 59. Any other text is error 13
// (Type mismatch), so "24:00:00" and "12::00" are refused.
double timeFromText(const QString &text);

}   // namespace platform
