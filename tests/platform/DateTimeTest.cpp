#include "platform/DateTime.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(DateTime, DaysFromTheEpochWithTimeInTheFraction)
{
    const struct { QDateTime when; double value; } cases[] = {
        {QDateTime(QDate(1899, 12, 30), QTime(0, 0)), 0.0},
        {QDateTime(QDate(1899, 12, 30), QTime(12, 0)), 0.5},
        {QDateTime(QDate(1900, 1, 1), QTime(6, 0)), 2.25},
        {QDateTime(QDate(2026, 12, 27), QTime(18, 0)), 46383.75},
        {QDateTime(QDate(1899, 12, 29), QTime(6, 0)), -1.25},
    };
    for (const auto &c : cases) {
        EXPECT_DOUBLE_EQ(toDateTimeValue(c.when), c.value) << c.when.toString().toStdString();
        EXPECT_EQ(fromDateTimeValue(c.value), c.when) << c.value;
    }
}
