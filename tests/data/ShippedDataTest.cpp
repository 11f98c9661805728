// Checks of the sample data that ships in the program folder: scenarios, their discussions,
// their charts and blips.txt.
#include "platform/Colour.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <vector>

using platform::ColourValue;

namespace {

constexpr ColourValue LandEchoGoOn = 0xC0E8F0;
constexpr ColourValue LandEchoStop = 0xA8E0F8;
constexpr ColourValue Drying = 0xC0D8D0;
// Colours the programs paint into the chart or onto the radar; a chart's water must be none of them.
constexpr ColourValue Painted[] = {0x0000FF, 0xC0C0C0, 0x00FF00, 0xFF0000, 0xFFFFFF};
constexpr double RangeScales[] = {0.25, 0.5, 0.75, 1.5, 3, 6, 12, 24};

QString dataFolder() { return QStringLiteral(TEST_SOURCE_DIR "/data/"); }
QString programFolder() { return QStringLiteral(TEST_PROGRAM_FOLDER "/"); }

QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Every line ends in CR LF, no bare LF or CR anywhere.
bool hasCrLfLineEnds(const QByteArray &text)
{
    if (!text.endsWith("\r\n"))
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            return false;
        if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))
            return false;
    }
    return true;
}

bool isPlainNumber(const QString &field)
{
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    return number.match(field).hasMatch();
}

// The one file of a folder whose name matches without regard to case, as the program finds it.
QString findIgnoringCase(const QString &folder, const QString &name, int *matches)
{
    QString found;
    *matches = 0;
    for (const QString &entry : QDir(folder).entryList(QDir::Files)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) {
            found = folder + entry;
            ++*matches;
        }
    }
    return found;
}

// TEMPORARY: a tiny stand-in for the scenario reader until the program has its own; then these
// checks read the scenarios through that reader instead. It takes what the checks need and no more.
struct TinyVessel {
    double east = 0, north = 0, course = 0, speed = 0;
    QString size;
};
struct TinyScenario {
    QString file, firstLine, chart;
    double refX = 0, refY = 0, width = 0;
    std::vector<TinyVessel> vessels;
    QStringList rangesFields;
    QStringList problems;   // fields that are not what the format asks for
};

TinyScenario readTinyScenario(const QString &file)
{
    TinyScenario s;
    s.file = file;
    const QStringList lines = QString::fromLatin1(readAll(dataFolder() + file)).split(QStringLiteral("\r\n"));
    s.firstLine = lines.value(0);
    int chartLines = 0;
    for (const QString &raw : lines) {
        const QString line = raw.trimmed().toUpper();
        if (line.isEmpty() || line.startsWith('\''))
            continue;
        const QString keyword = line.section(' ', 0, 0);
        QStringList fields = line.section(' ', 1).split(',');
        for (QString &f : fields)
            f = f.trimmed();
        if (keyword == "CHART") {
            ++chartLines;
            if (fields.size() != 4 || !isPlainNumber(fields[1]) || !isPlainNumber(fields[2]) || !isPlainNumber(fields[3])) {
                s.problems << "CHART line: " + raw;
                continue;
            }
            s.chart = fields[0];
            s.refX = fields[1].toDouble();
            s.refY = fields[2].toDouble();
            s.width = fields[3].toDouble();
        } else if (keyword == "VESSEL") {
            if (fields.size() != 5 || !isPlainNumber(fields[0]) || !isPlainNumber(fields[1]) || !isPlainNumber(fields[2])
                || !isPlainNumber(fields[3])) {
                s.problems << "VESSEL line: " + raw;
                continue;
            }
            s.vessels.push_back({fields[0].toDouble(), fields[1].toDouble(), fields[2].toDouble(), fields[3].toDouble(), fields[4]});
        } else if (keyword == "RANGES") {
            s.rangesFields = fields;
        } else if (keyword != "DESCRIPTION" && keyword != "POSITION") {
            s.problems << "unknown record: " + raw;
        }
    }
    if (chartLines != 1)
        s.problems << QStringLiteral("%1 CHART lines").arg(chartLines);
    return s;
}

QStringList shippedScenarioFiles()
{
    return QDir(dataFolder()).entryList({QStringLiteral("*.tsd")}, QDir::Files, QDir::Name);
}

// A chart picture as the program loads it: the first five bytes written back as "GIF89".
struct LoadedChart {
    QByteArray stored;
    QImage image;
    QString path;
    int nameMatches = 0;
};

const LoadedChart &loadChart(const QString &name)
{
    static std::map<QString, LoadedChart> cache;
    const QString key = name.toUpper();
    auto it = cache.find(key);
    if (it != cache.end())
        return it->second;
    LoadedChart c;
    c.path = findIgnoringCase(programFolder(), name, &c.nameMatches);
    c.stored = readAll(c.path);
    if (c.stored.size() > 6) {
        QByteArray restored = c.stored;
        restored.replace(0, 5, "GIF89");
        c.image = QImage::fromData(restored, "GIF").convertToFormat(QImage::Format_RGB32);
    }
    return cache.emplace(key, std::move(c)).first->second;
}

ColourValue chartColourAt(const TinyScenario &s, const QImage &image, double east, double north, bool *inside)
{
    const double pixelsPerMile = image.width() / s.width;
    const int x = static_cast<int>(std::floor((east - s.refX) * pixelsPerMile));
    const int y = static_cast<int>(std::floor((s.refY - north) * pixelsPerMile));
    *inside = x >= 0 && y >= 0 && x < image.width() && y < image.height();
    return *inside ? platform::fromQRgb(image.pixel(x, y)) : 0;
}

bool isLand(ColourValue c) { return c == LandEchoGoOn || c == LandEchoStop; }

} // namespace

TEST(ShippedScenarios, DefaultAndTwoTutorialsAmongAtLeastSix)
{
    const QStringList files = shippedScenarioFiles();
    EXPECT_GE(files.size(), 6);
    EXPECT_TRUE(files.contains(QStringLiteral("default.tsd")));
    int tutorials = 0;
    for (const QString &f : files)
        tutorials += readTinyScenario(f).firstLine.contains(QStringLiteral("TUTORIAL"), Qt::CaseInsensitive);
    EXPECT_GE(tutorials, 2);
}

TEST(ShippedScenarios, FollowTheFileFormat)
{
    for (const QString &file : shippedScenarioFiles()) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_TRUE(hasCrLfLineEnds(readAll(dataFolder() + file)));
        const TinyScenario s = readTinyScenario(file);
        EXPECT_TRUE(s.firstLine.startsWith(QStringLiteral("DESCRIPTION ")))
            << "the scenario list takes its title from the first line";
        EXPECT_TRUE(s.problems.isEmpty()) << s.problems.join(QStringLiteral("; ")).toStdString();
        EXPECT_GT(s.width, 0.0);
        ASSERT_GE(s.vessels.size(), 1u);
        EXPECT_LE(s.vessels.size(), 6u);
        for (const TinyVessel &v : s.vessels) {
            EXPECT_TRUE(v.size == "S" || v.size == "M" || v.size == "L") << v.size.toStdString();
            EXPECT_GE(v.course, 0.0);
            EXPECT_LE(v.course, 359.0);
            EXPECT_EQ(v.course, std::round(v.course));
            EXPECT_GE(v.speed, 0.0);
            EXPECT_LE(v.speed, 99.0);
        }
        ASSERT_EQ(s.rangesFields.size(), 3);
        double lo = 0, hi = 0, start = 0;
        double *values[] = {&lo, &hi, &start};
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(isPlainNumber(s.rangesFields[i])) << s.rangesFields[i].toStdString();
            *values[i] = s.rangesFields[i].toDouble();
            EXPECT_NE(std::find(std::begin(RangeScales), std::end(RangeScales), *values[i]), std::end(RangeScales))
                << "not a range scale: " << *values[i];
        }
        EXPECT_LE(lo, start);
        EXPECT_LE(start, hi);
    }
}

TEST(ShippedScenarios, EachHasADiscussion)
{
    for (const QString &file : shippedScenarioFiles()) {
        SCOPED_TRACE(file.toStdString());
        const QString discussion = file.section('.', 0, 0) + ".dsc";
        const QByteArray text = readAll(dataFolder() + discussion);
        EXPECT_GT(text.size(), 200) << "missing or nearly empty: " << discussion.toStdString();
        EXPECT_TRUE(hasCrLfLineEnds(text));
    }
}

TEST(ShippedCharts, DecodeOnceTheSignatureIsRestored)
{
    QSet<QString> seen;
    for (const QString &file : shippedScenarioFiles()) {
        const QString name = readTinyScenario(file).chart;
        if (name.isEmpty() || seen.contains(name.toUpper()))
            continue;
        seen.insert(name.toUpper());
        SCOPED_TRACE((file + " -> " + name).toStdString());
        const LoadedChart &c = loadChart(name);
        ASSERT_EQ(c.nameMatches, 1) << "a chart must be found by its name in any case, and only once";
        ASSERT_GT(c.stored.size(), 6);
        EXPECT_NE(c.stored.left(5), QByteArray("GIF89"));
        EXPECT_NE(c.stored.left(5), QByteArray("GIF87"));
        EXPECT_EQ(c.stored[5], 'a') << "the sixth byte is kept as the GIF writer left it";
        EXPECT_TRUE(QImage::fromData(c.stored).isNull()) << "a chart file is not a plain picture";
        ASSERT_FALSE(c.image.isNull());
        EXPECT_LE(c.image.width(), 2500);
        EXPECT_LE(c.image.height(), 2500);
        EXPECT_LT(c.stored.size(), 2 * 1024 * 1024);
    }
    EXPECT_GE(seen.size(), 4);
}

TEST(ShippedCharts, HoldOnlyTheLandColoursAndOneWaterColour)
{
    QSet<QString> seen;
    for (const QString &file : shippedScenarioFiles()) {
        const QString name = readTinyScenario(file).chart;
        if (seen.contains(name.toUpper()))
            continue;
        seen.insert(name.toUpper());
        SCOPED_TRACE(name.toStdString());
        const QImage &image = loadChart(name).image;
        ASSERT_FALSE(image.isNull());
        std::map<ColourValue, qint64> counts;
        for (int y = 0; y < image.height(); ++y) {
            const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                ++counts[platform::fromQRgb(row[x])];
        }
        EXPECT_GT(counts[LandEchoGoOn], 0) << "no land that echoes and lets the beam go on";
        EXPECT_GT(counts[LandEchoStop], 0) << "no land that ends the beam";
        EXPECT_GT(counts[Drying], 0) << "no drying band";
        std::vector<ColourValue> others;
        for (const auto &[colour, n] : counts)
            if (colour != LandEchoGoOn && colour != LandEchoStop && colour != Drying)
                others.push_back(colour);
        ASSERT_EQ(others.size(), 1u) << "exactly one water colour, no edge shades";
        for (ColourValue p : Painted)
            EXPECT_NE(others[0], p) << std::hex << "water in a colour the programs paint: " << p;
    }
}

TEST(ShippedScenarios, VesselsStartInWaterAndStayClearOfLandForTenMinutes)
{
    for (const QString &file : shippedScenarioFiles()) {
        const TinyScenario s = readTinyScenario(file);
        const QImage &image = loadChart(s.chart).image;
        ASSERT_FALSE(image.isNull()) << file.toStdString();
        const double halfPixel = 0.5 * s.width / image.width();
        for (size_t i = 0; i < s.vessels.size(); ++i) {
            const TinyVessel &v = s.vessels[i];
            SCOPED_TRACE(QStringLiteral("%1 vessel %2").arg(file).arg(i + 1).toStdString());
            bool inside = false;
            const ColourValue start = chartColourAt(s, image, v.east, v.north, &inside);
            ASSERT_TRUE(inside);
            EXPECT_FALSE(isLand(start) || start == Drying) << std::hex << "starts on " << start;
            // Ten minutes on the starting course and speed, sampled every half pixel.
            const double track = v.speed * 10.0 / 60.0;
            const double rad = v.course * std::numbers::pi / 180.0;
            for (double d = 0; d <= track; d += halfPixel) {
                const ColourValue c = chartColourAt(s, image, v.east + d * std::sin(rad), v.north + d * std::cos(rad), &inside);
                if (!inside)
                    break;
                ASSERT_FALSE(isLand(c)) << "reaches land " << d << " nm along its track";
            }
        }
    }
}

TEST(ShippedScenarios, ChartCoversTheRadarPictureAtTheStartRange)
{
    for (const QString &file : shippedScenarioFiles()) {
        SCOPED_TRACE(file.toStdString());
        const TinyScenario s = readTinyScenario(file);
        const QImage &image = loadChart(s.chart).image;
        ASSERT_FALSE(image.isNull());
        ASSERT_EQ(s.rangesFields.size(), 3);
        ASSERT_FALSE(s.vessels.empty());
        const double reach = 1.05 * s.rangesFields[2].toDouble();   // the screen shows 1.05 ranges each way
        const double height = s.width * image.height() / image.width();
        const TinyVessel &own = s.vessels.front();
        EXPECT_GE(own.east - reach, s.refX);
        EXPECT_LE(own.east + reach, s.refX + s.width);
        EXPECT_LE(own.north + reach, s.refY);
        EXPECT_GE(own.north - reach, s.refY - height);
    }
}

TEST(Blips, ThreeValuesThatShowEveryVesselOnEveryChart)
{
    const QByteArray text = readAll(dataFolder() + "blips.txt");
    ASSERT_FALSE(text.isEmpty());
    const QStringList values = QString::fromLatin1(text).split(QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts);
    ASSERT_EQ(values.size(), 3);
    static const QRegularExpression whole(QStringLiteral("^[0-9]+$"));
    EXPECT_TRUE(whole.match(values[0]).hasMatch()) << "BlipExtent is a whole number";
    EXPECT_TRUE(whole.match(values[1]).hasMatch()) << "BlipWidth is a whole number";
    ASSERT_TRUE(isPlainNumber(values[2]));
    const int extent = values[0].toInt();
    const int width = values[1].toInt();
    const double chartScale = values[2].toDouble();
    EXPECT_GE(extent, 1);
    EXPECT_GE(width, 2) << "a one-pixel echo is hard to see";
    // The smallest vessel's circle must be at least a few pixels across on every chart that ships,
    // and the largest must not swamp the start range's picture.
    for (const QString &file : shippedScenarioFiles()) {
        SCOPED_TRACE(file.toStdString());
        const TinyScenario s = readTinyScenario(file);
        const QImage &image = loadChart(s.chart).image;
        ASSERT_FALSE(image.isNull());
        EXPECT_GE(0.05 * image.width() * chartScale, 2.0) << "small vessel radius in chart pixels";
        ASSERT_EQ(s.rangesFields.size(), 3);
        EXPECT_LE(2 * 0.15 * s.width * chartScale, 0.25 * 2.1 * s.rangesFields[2].toDouble())
            << "a large vessel would fill a quarter of the screen";
    }
}
