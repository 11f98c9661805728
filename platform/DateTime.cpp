#include "platform/DateTime.h"

#include <cmath>

namespace platform {

namespace {
const QDate &epoch()
{
    static const QDate d(1899, 12, 30);
    return d;
}
} // namespace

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
    if (ms >= 86400000) {   // rounding reached the next midnight
        ms -= 86400000;
        days += value >= 0 ? 1 : -1;
    }
    return QDateTime(epoch().addDays(days), QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
}

} // namespace platform
