#include "support/ErrorNumber.h"
#include "platform/DateTime.h"
#include "platform/RuntimeError.h"
#include "platform/TimeFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace platform;
using testsupport::errorOf;

namespace {

double at(int h, int m, double s)
{
    return (h * 3600 + m * 60 + s) / SecondsPerDay;
}

}   // namespace

TEST(TimeFormat, TimeOfDayToTheNearestSecond)
{
    const struct {
        double value;
        const char *text;
    } cases[] = {
        {0.5, "12:00:00"},
        {0.0, "00:00:00"},
        {at(12, 1, 30), "12:01:30"},
        {at(23, 59, 59), "23:59:59"},
        {at(23, 59, 59.6), "00:00:00"},
        {at(23, 59, 59.4), "23:59:59"},
        {at(9, 5, 7.5), "09:05:08"},
        {46383.75, "18:00:00"},
        {-1.25, "06:00:00"},
        {1.0 + at(0, 0, 0.4), "00:00:00"},
        {0.5 + 0.25 / 1440.0, "12:00:15"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(formatTimeOfDay(c.value), QString::fromLatin1(c.text)) << c.value;

    // A clock advanced in small steps keeps showing whole seconds despite the binary sums.
    double clock = 0.5;
    for (int i = 0; i < 90; ++i)
        clock += 1.0 / SecondsPerDay;
    EXPECT_EQ(formatTimeOfDay(clock), "12:01:30");
}

TEST(TimeFormat, Date)
{
    const struct {
        double value;
        const char *text;
    } cases[] = {
        {0.0, "12/30/1899"},
        {2.25, "01/01/1900"},
        {46383.75, "12/27/2026"},
        {-1.25, "12/29/1899"},
        {-0.5, "12/30/1899"},
        {45000 + at(23, 59, 59.4), "03/15/2023"},
        {45000 + at(23, 59, 59.6), "03/16/2023"},
        {-1.0 - at(23, 59, 59.6), "12/30/1899"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(formatDate(c.value, u'/'), QString::fromLatin1(c.text)) << c.value;
    EXPECT_EQ(formatDate(46383.75, u'.'), "12.27.2026");
    const QChar s = systemDateSeparator();
    EXPECT_EQ(formatDate(46383.75), QStringLiteral("12") + s + QStringLiteral("27") + s + QStringLiteral("2026"));
}

TEST(TimeFormat, DateSeparatorOfTheLocale)
{
    EXPECT_EQ(dateSeparatorOf(QLocale(QLocale::English, QLocale::UnitedStates)), u'/');
    EXPECT_EQ(dateSeparatorOf(QLocale(QLocale::German, QLocale::Germany)), u'.');
    EXPECT_EQ(dateSeparatorOf(QLocale(QLocale::Swedish, QLocale::Sweden)), u'-');
    EXPECT_EQ(systemDateSeparator(), dateSeparatorOf(QLocale::system()));
}

TEST(TimeFormat, ValuesOutsideTheCalendarOverflow)
{
    for (double v : {std::nan(""), HUGE_VAL, -HUGE_VAL, 3e6, -7e5, 1e300})
        EXPECT_EQ(errorOf([v] { formatTimeOfDay(v); }), err::Overflow) << v;
    EXPECT_EQ(errorOf([] { formatDate(2958466.0, u'/'); }), err::Overflow);
    EXPECT_EQ(formatDate(2958465.5, u'/'), "12/31/9999");
    EXPECT_EQ(formatDate(-657434.5, u'/'), "01/01/0100");
}

TEST(TimeFormat, ClockTextToDayFraction)
{
    const struct {
        const char *text;
        double value;
    } cases[] = {
        {"12:00:00", 0.5},      {"00:00:01", 1 / SecondsPerDay}, {"23:59:59", at(23, 59, 59)},
        {"6:5:4", at(6, 5, 4)}, {" 12:01:30 ", at(12, 1, 30)},   {"007:00:00", at(7, 0, 0)},
        {"00:00:00", 0.0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(timeFromText(QString::fromLatin1(c.text)), c.value) << c.text;
    EXPECT_EQ(formatTimeOfDay(timeFromText("12:01:30")), "12:01:30");

    for (const char *text : {"24:00:00", "12:60:00", "12:00:60", "12::00", ":00:00", "12:00", "12:00:00:00", "",
                             "ab:cd:ef", "1 2:00:00", "-1:00:00", "12:00:00pm", "99999999999999999999:00:00"})
        EXPECT_EQ(errorOf([text] { timeFromText(QString::fromLatin1(text)); }), err::TypeMismatch) << text;
}
