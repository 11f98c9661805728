// The descriptions of the shipped demonstrations tell the student where each target's closest
// approach lies. Each paragraph that begins "Target X" is checked against the vessels of its
// file, worked out here on the flat plane: the CPA distance, the minutes to it, and where it
// lies from the own ship's heading.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace {

struct Approach {
    double distance;          // nm
    double minutes;           // from the start
    double relativeBearing;   // degrees from the own heading, clockwise, 0 to 360
};

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// A vessel line's fields after the size word: course, speed, and for a target bearing, range.
std::vector<double> numbers(const QString &line)
{
    std::vector<double> values;
    const QStringList fields = line.split(QLatin1Char(','));
    for (qsizetype i = 1; i < fields.size(); ++i)
        values.push_back(fields[i].trimmed().toDouble());
    return values;
}

// The closest approach of a target (course, speed, true bearing, range from the own ship at the
// origin) to an own ship on its course and speed.
Approach closestApproach(double ownCourse, double ownSpeed, const std::vector<double> &target)
{
    const double east = target[3] * std::sin(radians(target[2]));
    const double north = target[3] * std::cos(radians(target[2]));
    const double vEast = target[1] * std::sin(radians(target[0])) - ownSpeed * std::sin(radians(ownCourse));
    const double vNorth = target[1] * std::cos(radians(target[0])) - ownSpeed * std::cos(radians(ownCourse));
    const double hours = -(east * vEast + north * vNorth) / (vEast * vEast + vNorth * vNorth);
    const double e = east + vEast * hours;
    const double n = north + vNorth * hours;
    double bearing = std::atan2(e, n) * 180.0 / std::numbers::pi - ownCourse;
    bearing = std::fmod(bearing + 720.0, 360.0);
    return {std::hypot(e, n), hours * 60.0, bearing};
}

// Where the text puts the CPA, as a relative bearing and how far off it may be.
struct Place {
    double bearing;
    double tolerance;
};

std::optional<Place> placeIn(const QString &text)
{
    const QRegularExpression degrees(QStringLiteral("^\\W*(\\d+) degrees on your (port|starboard) bow"));
    const QRegularExpression beam(QStringLiteral("^\\W*on your (port|starboard) beam"));
    const QRegularExpression ahead(QStringLiteral("^\\W*ahead of you"));
    if (const auto m = degrees.match(text); m.hasMatch()) {
        const double n = m.captured(1).toDouble();
        return Place{m.captured(2) == QLatin1String("port") ? 360.0 - n : n, 1.0};
    }
    if (const auto m = beam.match(text); m.hasMatch())
        return Place{m.captured(1) == QLatin1String("port") ? 270.0 : 90.0, 22.5};
    if (ahead.match(text).hasMatch())
        return Place{0.0, 22.5};
    return std::nullopt;
}

double bearingDifference(double a, double b)
{
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180.0 ? 360.0 - d : d;
}

}   // namespace

TEST(ShippedDemonstrations, DescriptionsPlaceEachTargetsClosestApproachAsItsVesselsDo)
{
    const QDir data(QStringLiteral(TEST_SOURCE_DIR "/data"));
    int checked = 0;
    for (const QString &name : data.entryList({QStringLiteral("*.dem")}, QDir::Files)) {
        SCOPED_TRACE(name.toStdString());
        QFile file(data.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QStringList lines =
            QString::fromLatin1(file.readAll()).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
        ASSERT_GE(lines.size(), 3);
        const int count = lines[1].trimmed().toInt();
        ASSERT_GE(lines.size(), count + 2);
        const std::vector<double> own = numbers(lines[2]);
        ASSERT_EQ(own.size(), 2u);

        // The paragraphs of the description, each on one line.
        QStringList paragraphs{QString()};
        for (qsizetype i = count + 2; i < lines.size(); ++i) {
            if (lines[i].trimmed().isEmpty())
                paragraphs << QString();
            else
                paragraphs.last() += lines[i].trimmed() + QLatin1Char(' ');
        }

        for (const QString &paragraph : paragraphs) {
            const QRegularExpressionMatch target =
                QRegularExpression(QStringLiteral("^Target ([B-F])\\b")).match(paragraph);
            if (!target.hasMatch())
                continue;
            SCOPED_TRACE(paragraph.toStdString());
            const int index = target.captured(1).at(0).unicode() - 'A';
            ASSERT_LT(index, count);
            const std::vector<double> vessel = numbers(lines[2 + index]);
            ASSERT_EQ(vessel.size(), 4u);
            const Approach cpa = closestApproach(own[0], own[1], vessel);

            const QRegularExpressionMatch distance =
                QRegularExpression(QStringLiteral("(?:CPA is|passes) (\\d+\\.\\d) nm")).match(paragraph);
            ASSERT_TRUE(distance.hasMatch()) << "no CPA distance";
            EXPECT_EQ(distance.captured(1), QString::number(cpa.distance, 'f', 1));
            const QRegularExpressionMatch minutes =
                QRegularExpression(QStringLiteral("about (\\d+) minutes")).match(paragraph);
            ASSERT_TRUE(minutes.hasMatch()) << "no time of the CPA";
            EXPECT_LE(std::fabs(minutes.captured(1).toDouble() - cpa.minutes), 1.0) << cpa.minutes;
            // Where the text says the CPA lies, right after its distance ("off" allowed).
            const QString after = paragraph.mid(distance.capturedEnd()).replace(QStringLiteral(" off"), QString());
            if (const std::optional<Place> place = placeIn(after)) {
                EXPECT_LE(bearingDifference(place->bearing, cpa.relativeBearing), place->tolerance)
                    << "the CPA lies " << cpa.relativeBearing << " degrees from the heading";
            }
            ++checked;
        }
    }
    EXPECT_GE(checked, 3) << "Default.dem describes three targets";
}
