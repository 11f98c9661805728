#include "platform/DateTime.h"

#include "platform/RuntimeError.h"

#include <cmath>

namespace platform {

namespace {
const QDate &epoch()
{
    static const QDate d(1899, 12, 30);
    return d;
}

// The range a date-time value may take: 1 January 100 to 31 December 9999.
constexpr double FirstDay = -657434.0;
constexpr double DayAfterLast = 2958466.0;

struct DayAndSecond {
    qint64 day;   // days from the epoch of the calendar date
    int second;   // rounded seconds into that date
};

DayAndSecond splitRounded(double value)
{
    // Written so that NaN fails the test too; the fraction of a negative value counts forward.
    if (!(value > FirstDay - 1.0 && value < DayAfterLast))
        raiseError(err::Overflow);
    const double whole = std::trunc(value);
    const double fraction = std::fabs(value - whole);
    qint64 day = static_cast<qint64>(whole);
    qint64 second = std::llround(fraction * SecondsPerDay);
    if (second >= 86400) {   // rounded up to the next midnight: the next calendar day
        second -= 86400;
        ++day;
    }
    return {day, static_cast<int>(second)};
}

}   // namespace

double toDateTimeValue(const QDateTime &dateTime)
{
    const double days = static_cast<double>(epoch().daysTo(dateTime.date()));
    const double fraction = dateTime.time().msecsSinceStartOfDay() / (SecondsPerDay * 1000.0);
    // Before the epoch the fraction still counts forward from midnight (the classic encoding).
    return days >= 0 ? days + fraction : days - fraction;
}

QDateTime fromDateTimeValue(double value)
{
    const double whole = std::trunc(value);
    const double fraction = std::fabs(value - whole);
    qint64 ms = std::llround(fraction * SecondsPerDay * 1000.0);
    qint64 days = static_cast<qint64>(whole);
    if (ms >= 86400000) {   // rounding reached the next midnight: the next calendar day
        ms -= 86400000;
        days += 1;
    }
    return QDateTime(epoch().addDays(days), QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
}

int secondsIntoDay(double value)
{
    return splitRounded(value).second;
}

int hourOf(double value)
{
    return secondsIntoDay(value) / 3600;
}

int minuteOf(double value)
{
    return secondsIntoDay(value) / 60 % 60;
}

int secondOf(double value)
{
    return secondsIntoDay(value) % 60;
}

QDate dateOf(double value)
{
    return epoch().addDays(splitRounded(value).day);
}

}   // namespace platform
