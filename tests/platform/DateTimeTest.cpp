#include "platform/DateTime.h"
#include "platform/RuntimeError.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;

TEST(DateTime, DaysFromTheEpochWithTimeInTheFraction)
{
    const struct {
        QDateTime when;
        double value;
    } cases[] = {
        {QDateTime(QDate(1899, 12, 30), QTime(0, 0)), 0.0},   {QDateTime(QDate(1899, 12, 30), QTime(12, 0)), 0.5},
        {QDateTime(QDate(1900, 1, 1), QTime(6, 0)), 2.25},    {QDateTime(QDate(2026, 12, 27), QTime(18, 0)), 46383.75},
        {QDateTime(QDate(1899, 12, 29), QTime(6, 0)), -1.25},
    };
    for (const auto &c : cases) {
        EXPECT_DOUBLE_EQ(toDateTimeValue(c.when), c.value) << c.when.toString().toStdString();
        EXPECT_EQ(fromDateTimeValue(c.value), c.when) << c.value;
    }
}

TEST(DateTime, PartsRoundToTheNearestSecond)
{
    const auto at = [](int h, int m, double s) { return (h * 3600 + m * 60 + s) / SecondsPerDay; };
    const struct {
        double value;
        int hour, minute, second;
        QDate date;
    } cases[] = {
        {0.5, 12, 0, 0, QDate(1899, 12, 30)},
        {2 + at(13, 45, 30.2), 13, 45, 30, QDate(1900, 1, 1)},
        {2 + at(13, 45, 30.6), 13, 45, 31, QDate(1900, 1, 1)},
        {2 + at(13, 59, 59.7), 14, 0, 0, QDate(1900, 1, 1)},
        {2 + at(23, 59, 59.6), 0, 0, 0, QDate(1900, 1, 2)},
        {-1.25, 6, 0, 0, QDate(1899, 12, 29)},
        {-1.0 - at(23, 59, 59.6), 0, 0, 0, QDate(1899, 12, 30)},
        {46383.75, 18, 0, 0, QDate(2026, 12, 27)},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(hourOf(c.value), c.hour) << c.value;
        EXPECT_EQ(minuteOf(c.value), c.minute) << c.value;
        EXPECT_EQ(secondOf(c.value), c.second) << c.value;
        EXPECT_EQ(secondsIntoDay(c.value), c.hour * 3600 + c.minute * 60 + c.second) << c.value;
        EXPECT_EQ(dateOf(c.value), c.date) << c.value;
    }
}

TEST(DateTime, PartsOfValuesOutsideTheCalendarOverflow)
{
    for (double v : {std::nan(""), 1e300, -1e300, 2958466.0, -657435.0}) {
        try {
            hourOf(v);
            ADD_FAILURE() << v;
        } catch (const RuntimeError &e) {
            EXPECT_EQ(e.number(), err::Overflow) << v;
        }
    }
    EXPECT_EQ(dateOf(2958465.0), QDate(9999, 12, 31));
    EXPECT_EQ(dateOf(-657434.0), QDate(100, 1, 1));
}

TEST(DateTime, FractionRoundedUpToMidnightIsTheNextCalendarDay)
{
    EXPECT_EQ(fromDateTimeValue(0.9999999999), QDateTime(QDate(1899, 12, 31), QTime(0, 0)));
    EXPECT_EQ(fromDateTimeValue(-1.9999999999), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
}
