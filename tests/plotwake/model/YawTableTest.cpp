// The yaw table: reading "Yaw.txt", choosing its column by sea and size, one tick's yaw, and
// the table that ships with the program.
#include "plotwake/model/YawTable.h"

#include "support/ErrorNumber.h"

#include "platform/RuntimeError.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>

using namespace modRadar;
using testsupport::errorOf;

namespace {

class YawFolder : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString folder() const { return dir.path() + u'/'; }
    void write(const QByteArray &content, const QString &name = QStringLiteral("Yaw.txt"))
    {
        QFile f(folder() + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    QTemporaryDir dir;
};

}   // namespace

TEST_F(YawFolder, ReadsThePeriodAndFourColumnsOfValuesByCommasOrLineEnds)
{
    write("3\r\n1, 2.5, -3.5\r\n4\r\n5\r\n6\r\n0.25,0.5,-0.75,-1,-2,3\r\n");
    const YawValues t = ReadYawFile(folder());
    ASSERT_EQ(t.period(), 3);
    const float expected[4][3] = {{1, 2.5f, -3.5f}, {4, 5, 6}, {0.25f, 0.5f, -0.75f}, {-1, -2, 3}};
    for (int c = 0; c < 4; ++c)
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(t.at(k, c), expected[c][k]) << "row " << k << " column " << c;
    EXPECT_EQ(errorOf([&] { t.at(3, 0); }), platform::err::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { t.at(0, 4); }), platform::err::SubscriptOutOfRange);
}

TEST_F(YawFolder, IsFoundWithoutRegardToCase)
{
    write("1\r\n1\r\n2\r\n3\r\n4\r\n", QStringLiteral("YAW.TXT"));
    EXPECT_EQ(ReadYawFile(folder()).at(0, 3), 4.0f);
}

struct DamagedYaw {
    const char *name;
    const char *content;   // nullptr: no file
    int error;
    const char *says;   // a part of the description
};
void PrintTo(const DamagedYaw &d, std::ostream *os)
{
    *os << d.name;
}

class DamagedYawTest : public YawFolder, public ::testing::WithParamInterface<DamagedYaw> {};

TEST_P(DamagedYawTest, IsRefusedWithAnErrorThatSaysWhy)
{
    const DamagedYaw &d = GetParam();
    if (d.content)
        write(d.content);
    try {
        ReadYawFile(folder());
        FAIL() << "read";
    } catch (const platform::RuntimeError &e) {
        EXPECT_EQ(e.number(), d.error);
        EXPECT_TRUE(e.description().contains(QString::fromLatin1(d.says))) << e.description().toStdString();
        EXPECT_TRUE(e.description().contains(QStringLiteral("Yaw.txt"))) << e.description().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedYawTest,
    ::testing::Values(DamagedYaw{"Missing", nullptr, 53, "File not found"}, DamagedYaw{"Empty", "", 62, "the period"},
                      DamagedYaw{"PeriodNotANumber", "four\r\n1,2,3,4\r\n", 13, "the period"},
                      DamagedYaw{"PeriodZero", "0\r\n", 9, "below 1"},
                      DamagedYaw{"PeriodNegative", "-2\r\n1,2\r\n", 9, "below 1"},
                      DamagedYaw{"PeriodTooLarge", "40000\r\n", 6, "whole number"},
                      DamagedYaw{"TooFewValues", "2\r\n1,2\r\n3,4\r\n5,6\r\n7\r\n", 62,
                                 "value 2 of 2 (medium vessel, heavy sea)"},
                      DamagedYaw{"ValueNotANumber", "1\r\n1\r\nx\r\n3\r\n4\r\n", 13,
                                 "value 1 of 1 (small vessel, heavy sea) on line 3"},
                      DamagedYaw{"FullTurn", "1\r\n1\r\n2\r\n360\r\n4\r\n", 6,
                                 "(medium vessel, moderate sea) on line 4 of \"Yaw.txt\" is 360, a full turn"},
                      DamagedYaw{"FullTurnBack", "1\r\n1\r\n2\r\n3\r\n-400\r\n", 6, "full turn"}),
    [](const auto &info) { return std::string(info.param.name); });

struct ColumnCase {
    std::int16_t seaState;
    double vesselType;
    std::optional<int> column;
};

TEST(YawColumnTest, ChoosesTheColumnBySeaAndSizeAndNoneForCalmOrLarge)
{
    const ColumnCase cases[] = {
        {0, 0.05, std::nullopt},
        {0, 0.1, std::nullopt},
        {1, 0.15, std::nullopt},
        {2, 0.15, std::nullopt},
        {1, 0.05, 0},
        {2, 0.05, 1},
        {1, 0.1, 2},
        {2, 0.1, 3},
        {1, 0.0, 2},
        {2, 0.07, 3},
    };
    for (const ColumnCase &c : cases)
        EXPECT_EQ(YawColumn(c.seaState, c.vesselType), c.column) << "sea " << c.seaState << " size " << c.vesselType;
}

TEST(ApplyYawTest, TakesRowsOneToTheLastThenRowZeroOffTheHeadingAndNeverTheOrderedCourse)
{
    const YawValues t(3, {1, 2, 4, /*column 1*/ 10, 20, 40, /*2*/ 0, 0, 0, /*3*/ 0, 0, 0});
    VesselMotion m;
    m.ActualCourse = 100;
    m.IntendedCourse = 100;
    std::int16_t step = 0;
    const float expected[] = {98, 94, 93, 91, 87, 86};   // rows 1, 2, 0, 1, 2, 0
    const std::int16_t rows[] = {1, 2, 0, 1, 2, 0};
    for (int i = 0; i < 6; ++i) {
        ApplyYaw(m, 0, step, t);
        EXPECT_EQ(m.ActualCourse, expected[i]) << "tick " << i + 1;
        EXPECT_EQ(step, rows[i]) << "tick " << i + 1;
    }
    EXPECT_EQ(m.IntendedCourse, 100);

    // A step left beyond the period (a new table after a longer one) comes back into it.
    step = 7;
    ApplyYaw(m, 1, step, t);
    EXPECT_EQ(step, 2);
    EXPECT_EQ(m.ActualCourse, 46);
}

TEST(ApplyYawTest, KeepsTheHeadingWithinZeroToUnder360)
{
    const YawValues t(2, {3, -3, 0, 0, 0, 0, 0, 0});
    VesselMotion m;
    m.ActualCourse = 358.5f;
    std::int16_t step = 0;
    ApplyYaw(m, 0, step, t);   // row 1: -3
    EXPECT_EQ(m.ActualCourse, 1.5f);
    ApplyYaw(m, 0, step, t);   // row 0: 3
    EXPECT_EQ(m.ActualCourse, 358.5f);
    m.ActualCourse = 359.0f;
    ApplyYaw(m, 0, step, t);   // row 1: -3, 362 becomes 2
    EXPECT_EQ(m.ActualCourse, 2.0f);
}

TEST(ApplyYawTest, AnEmptyTableYawsNothing)
{
    VesselMotion m;
    m.ActualCourse = 10;
    std::int16_t step = 0;
    ApplyYaw(m, 0, step, YawValues());
    EXPECT_EQ(m.ActualCourse, 10);
    EXPECT_EQ(step, 0);
}

// The shipped table: realistic, and the heading wanders about the ordered course without ever
// drifting away from it.
TEST(ShippedYawTableTest, EachColumnSumsToZeroSoTheHeadingComesBackEveryPeriod)
{
    const YawValues t = ReadYawFile(QStringLiteral(TEST_SOURCE_DIR "/data/"));
    ASSERT_GE(t.period(), 4);
    double largest[4] = {};
    for (int c = 0; c < 4; ++c) {
        double sum = 0, offset = 0;
        for (int k = 0; k < t.period(); ++k) {
            sum += t.at(k, c);
            offset += t.at((k + 1) % t.period(), c);   // the order the ticks take the rows in
            largest[c] = std::max(largest[c], std::fabs(offset));
        }
        EXPECT_EQ(sum, 0.0) << "column " << c;
        // Many hours of ticks in single precision, as the tick does: back on course exactly.
        VesselMotion m;
        m.ActualCourse = 1.0f;
        std::int16_t step = 0;
        for (int i = 0; i < 1000 * t.period(); ++i)
            ApplyYaw(m, c, step, t);
        EXPECT_EQ(m.ActualCourse, 1.0f) << "column " << c;
    }
    // A few degrees in a moderate sea, more in a heavy one; a small vessel more than a medium one.
    EXPECT_GE(largest[2], 1.0);
    EXPECT_LE(largest[0], 5.0);
    EXPECT_GT(largest[1], largest[0]);
    EXPECT_GT(largest[3], largest[2]);
    EXPECT_GT(largest[0], largest[2]);
    EXPECT_GT(largest[1], largest[3]);
    EXPECT_LE(largest[1], 12.0);
}

// The sea's yaw over ticks, cut short: given back to the heading it was taken off, so that no
// course error stays behind when the sea calms, changes, or the user jumps aboard another ship.
TEST(SeaYawTest, GivesBackWhatItTookWhenTheSeaOrTheOwnShipChanges)
{
    // Period 3; column 0 takes 1, 2, 4 by row, column 1 takes 10, 20, 40; each tick's row is the
    // next one (1, 2, 0, ...).
    const YawValues t(3, {1, 2, 4, /*column 1*/ 10, 20, 40, /*2*/ 0, 0, 0, /*3*/ 0, 0, 0});
    struct Tick {
        int own;
        std::optional<int> column;
        float course0, course1;   // the headings of vessels 0 and 1 after the tick
    };
    const struct {
        const char *name;
        std::vector<Tick> ticks;
    } cases[] = {
        {"a calm after two rows",
         {{0, 0, 94, 50}, {0, 0, 90, 50}, {0, std::nullopt, 96, 50}, {0, std::nullopt, 96, 50}}},
        {"another column after two rows", {{0, 0, 94, 50}, {0, 0, 90, 50}, {0, 1, 86, 50}}},
        {"another own ship after two rows",
         {{0, 0, 94, 50}, {0, 0, 90, 50}, {1, 0, 96, 49}, {1, std::nullopt, 96, 50}}},
        {"a whole period, then calm", {{0, 0, 94, 50}, {0, 0, 90, 50}, {0, 0, 89, 50}, {0, std::nullopt, 96, 50}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<VesselMotion> motions(2);
        motions[0].ActualCourse = 96;
        motions[1].ActualCourse = 50;
        std::int16_t step = 0;
        HeadingYaw taken;
        int n = 0;
        for (const Tick &k : c.ticks) {
            SeaYaw(motions, k.own, k.column, step, taken, t);
            ++n;
            EXPECT_EQ(motions[0].ActualCourse, k.course0) << "tick " << n;
            EXPECT_EQ(motions[1].ActualCourse, k.course1) << "tick " << n;
        }
    }
}

TEST(SeaYawTest, GivesBackAcrossNorthAndNothingToAVesselThatIsGone)
{
    const YawValues t(2, {-3, 3, 0, 0, 0, 0, 0, 0});
    std::vector<VesselMotion> motions(2);
    motions[1].ActualCourse = 358.5f;
    std::int16_t step = 0;
    HeadingYaw taken;
    SeaYaw(motions, 1, 0, step, taken, t);   // row 1 takes 3
    EXPECT_EQ(motions[1].ActualCourse, 355.5f);
    SeaYaw(motions, 1, 0, step, taken, t);   // row 0 takes -3
    SeaYaw(motions, 1, 0, step, taken, t);   // row 1 takes 3 again
    EXPECT_EQ(motions[1].ActualCourse, 355.5f);
    // Given back over north, 355.5 and 3.
    SeaYaw(motions, 1, std::nullopt, step, taken, t);
    EXPECT_EQ(motions[1].ActualCourse, 358.5f);
    EXPECT_EQ(taken.vessel, -1);

    // A yaw taken off a vessel the tables no longer hold is dropped; an empty table yaws nothing.
    taken = HeadingYaw{5.0f, 4, 0};
    SeaYaw(motions, 0, 0, step, taken, YawValues());
    EXPECT_EQ(taken.vessel, -1);
    EXPECT_EQ(motions[0].ActualCourse, 0.0f);
    EXPECT_EQ(motions[1].ActualCourse, 358.5f);
}
