// The typed-in exercise: the number of targets, the checks of the rows in their order, and the
// vessels built from the rows.
#include "plotwake/model/TypedTargets.h"

#include "platform/RuntimeError.h"

#include "support/ErrorNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

using namespace modRadar;

// Readable failure messages for Qt texts.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// The own ship and two targets, every box valid.
std::vector<TypedTargetRow> validRows()
{
    return {
        {1, QStringLiteral("45.5"), QStringLiteral("12"), {}, {}},
        {2, QStringLiteral("120.5"), QStringLiteral("15"), QStringLiteral("45"), QStringLiteral("6")},
        {0, QStringLiteral("270"), QStringLiteral("20.5"), QStringLiteral("180"), QStringLiteral("3.25")},
    };
}

}   // namespace

TEST(TargetCount, MessagesAndCounts)
{
    struct Case {
        const char *text;
        int count;
        const char *message;
        bool resetToOne;
    };
    const Case cases[] = {
        {"1", 1, "", false},
        {" 3", 3, "", false},
        {"5", 5, "", false},
        {"6", 0, "May not have more than five targets", true},
        {"5.1", 0, "May not have more than five targets", true},
        {"0", 0, "Must have at least one target.", true},
        // Pasted, as the key filter lets through no sign and no point.
        {"0.4", 0, "Must have at least one target.", true},
        {"-1", 0, "Must have at least one target.", true},
        {"2.5", 2, "", false},
        {"", 0, "Must enter a number!", false},
        {"x", 0, "Must enter a number!", false},
    };
    for (const Case &c : cases) {
        const TargetCountCheck check = CheckTargetCount(QString::fromLatin1(c.text));
        EXPECT_EQ(check.count, c.count) << '"' << c.text << '"';
        EXPECT_EQ(check.message, QString::fromLatin1(c.message)) << '"' << c.text << '"';
        EXPECT_EQ(check.resetToOne, c.resetToOne) << '"' << c.text << '"';
    }
}

TEST(TargetRows, EachBoxByItsBounds)
{
    struct Case {
        int row;
        TargetField field;
        const char *text;
        const char *message;   // empty: accepted
    };
    const Case cases[] = {
        {0, TargetField::Heading, "360", "Invalid heading"},
        {0, TargetField::Heading, "0", ""},
        {0, TargetField::Heading, "359.9", ""},
        {1, TargetField::Heading, "360", "Invalid heading"},
        {0, TargetField::Speed, "100", "Invalid speed"},
        {0, TargetField::Speed, "99.9", ""},
        {2, TargetField::Speed, "100", "Invalid speed"},
        {1, TargetField::Range, "0", "Invalid range"},
        {1, TargetField::Range, "250", ""},
        {1, TargetField::Range, "250.1", "Invalid range"},
        {1, TargetField::Range, "", "Invalid range"},
        {2, TargetField::Bearing, "360", "Invalid bearing"},
        {2, TargetField::Bearing, "359.5", ""},
        // An empty box, or one without a leading number, reads as 0 here.
        {0, TargetField::Heading, "", ""},
        {1, TargetField::Speed, "", ""},
        {2, TargetField::Bearing, "abc", ""},
    };
    for (const Case &c : cases) {
        std::vector<TypedTargetRow> rows = validRows();
        TypedTargetRow &r = rows[static_cast<std::size_t>(c.row)];
        QString &box = c.field == TargetField::Heading ? r.heading
                       : c.field == TargetField::Speed ? r.speed
                       : c.field == TargetField::Range ? r.range
                                                       : r.bearing;
        box = QString::fromLatin1(c.text);
        const std::optional<TargetRowFault> fault = CheckTargetRows(rows, 2);
        const QString where = QStringLiteral("row %1 \"%2\"").arg(c.row).arg(QString::fromLatin1(c.text));
        if (*c.message == '\0') {
            EXPECT_FALSE(fault.has_value()) << where.toStdString();
            continue;
        }
        ASSERT_TRUE(fault.has_value()) << where.toStdString();
        EXPECT_EQ(fault->row, c.row) << where.toStdString();
        EXPECT_EQ(fault->field, c.field) << where.toStdString();
        EXPECT_EQ(fault->message, QString::fromLatin1(c.message)) << where.toStdString();
    }
}

TEST(TargetRows, TheFirstFailingBoxInRowOrderAndOnlyRowsInUse)
{
    std::vector<TypedTargetRow> rows = validRows();
    rows[1].heading = QStringLiteral("400");
    rows[1].speed = QStringLiteral("200");
    rows[1].range = QStringLiteral("0");
    rows[1].bearing = QStringLiteral("400");
    rows[2].heading = QStringLiteral("400");
    EXPECT_EQ(CheckTargetRows(rows, 2)->field, TargetField::Heading);
    rows[1].heading = QStringLiteral("10");
    EXPECT_EQ(CheckTargetRows(rows, 2)->field, TargetField::Speed);
    rows[1].speed = QStringLiteral("10");
    EXPECT_EQ(CheckTargetRows(rows, 2)->field, TargetField::Range);
    rows[1].range = QStringLiteral("10");
    EXPECT_EQ(CheckTargetRows(rows, 2)->field, TargetField::Bearing);
    rows[1].bearing = QStringLiteral("10");
    EXPECT_EQ(CheckTargetRows(rows, 2)->row, 2);
    // Row 2 is not in use with one target; the own ship's row has no range to check.
    EXPECT_FALSE(CheckTargetRows(rows, 1).has_value());
    rows[0].range = QStringLiteral("0");
    EXPECT_FALSE(CheckTargetRows(rows, 1).has_value());
}

TEST(TypedTargets, TheVesselsAsTheyStart)
{
    const TypedExercise e = BuildTypedTargets(validRows());
    ASSERT_EQ(e.motions.size(), 3u);
    ASSERT_EQ(e.positions.size(), 3u);
    // The own ship keeps its heading as typed and orders it rounded, halves to even.
    EXPECT_EQ(e.motions[0].VesselType, 0.1);
    EXPECT_EQ(e.motions[0].ActualCourse, 45.5f);
    EXPECT_EQ(e.motions[0].IntendedCourse, 46);
    EXPECT_EQ(e.motions[0].ActualSpeed, 12.0f);
    EXPECT_EQ(e.motions[0].IntendedSpeed, 12.0f);
    EXPECT_EQ(e.positions[0].Lat, 0.0);
    EXPECT_EQ(e.positions[0].Lon, 0.0);
    // A target steers its heading taken whole.
    EXPECT_EQ(e.motions[1].VesselType, 0.15);
    EXPECT_EQ(e.motions[1].IntendedCourse, 120);
    EXPECT_EQ(e.motions[1].ActualCourse, 120.0f);
    EXPECT_EQ(e.motions[1].ActualSpeed, 15.0f);
    EXPECT_NEAR(e.positions[1].Lat, 6 * std::cos(M_PI / 4), 1e-6);
    EXPECT_NEAR(e.positions[1].Lon, 6 * std::sin(M_PI / 4), 1e-6);
    EXPECT_EQ(e.motions[2].VesselType, 0.05);
    EXPECT_EQ(e.motions[2].IntendedSpeed, 20.5f);
    EXPECT_NEAR(e.positions[2].Lat, -3.25, 1e-9);
    EXPECT_NEAR(e.positions[2].Lon, 0.0, 1e-9);
}

TEST(TypedTargets, AHeadingThatRoundsTo360IsOrderedAs000)
{
    std::vector<TypedTargetRow> rows = validRows();
    rows[0].heading = QStringLiteral("359.6");
    rows[1].heading = QStringLiteral("359.5");
    const TypedExercise e = BuildTypedTargets(rows);
    EXPECT_EQ(e.motions[0].IntendedCourse, 0);
    EXPECT_EQ(e.motions[0].ActualCourse, 359.6f);
    EXPECT_EQ(e.motions[1].IntendedCourse, 0);
    EXPECT_EQ(e.motions[1].ActualCourse, 0.0f);

    // Single precision makes 359.99999 360: the own ship steers north.
    rows[0].heading = QStringLiteral("359.99999");
    EXPECT_EQ(BuildTypedTargets(rows).motions[0].ActualCourse, 0.0f);
}

TEST(TypedTargets, ABoxThatIsNoNumberStopsTheBuild)
{
    using testsupport::errorOf;
    const auto withBox = [](int row, QString TypedTargetRow::*box, const char *text) {
        std::vector<TypedTargetRow> rows = validRows();
        rows[static_cast<std::size_t>(row)].*box = QString::fromLatin1(text);
        return [rows] { BuildTypedTargets(rows); };
    };
    EXPECT_EQ(errorOf(withBox(0, &TypedTargetRow::heading, "")), platform::err::TypeMismatch);
    EXPECT_EQ(errorOf(withBox(0, &TypedTargetRow::speed, "")), platform::err::TypeMismatch);
    EXPECT_EQ(errorOf(withBox(1, &TypedTargetRow::range, "6x")), platform::err::TypeMismatch);
    EXPECT_EQ(errorOf(withBox(2, &TypedTargetRow::bearing, "")), platform::err::TypeMismatch);
    EXPECT_EQ(errorOf(withBox(2, &TypedTargetRow::speed, "1e39")), platform::err::Overflow);
    EXPECT_EQ(errorOf(withBox(1, &TypedTargetRow::heading, " 12 ")), 0);
}
