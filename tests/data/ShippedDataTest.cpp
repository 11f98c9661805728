// Checks of the sample data that ships in the program folder: scenarios, their discussions,
// their charts and blips.txt, read as the land simulator reads them.
#include "shoalmark/model/BlipsFile.h"
#include "shoalmark/model/ChartLegend.h"
#include "shoalmark/model/ScenarioFile.h"

#include "platform/Colour.h"
#include "platform/RuntimeError.h"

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
using namespace modShoalmarkLand;

namespace {

constexpr ColourValue LandEchoGoOn = chartlegend::LowLand;
constexpr ColourValue LandEchoStop = chartlegend::HighLand;
constexpr ColourValue Drying = chartlegend::DryingArea;
// Colours the programs paint into the chart or onto the radar; a chart's water must be none of them.
constexpr ColourValue Painted[] = {chartlegend::VesselRed, chartlegend::TrailGrey, 0x00FF00, chartlegend::ChartBlue,
                                   0xFFFFFF};
constexpr double RangeScales[] = {0.25, 0.5, 0.75, 1.5, 3, 6, 12, 24};

QString dataFolder()
{
    return QStringLiteral(TEST_SOURCE_DIR "/data/");
}
QString programFolder()
{
    return QStringLiteral(TEST_PROGRAM_FOLDER "/");
}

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

QStringList shippedScenarioFiles()
{
    return QDir(dataFolder()).entryList({QStringLiteral("*.tsd")}, QDir::Files, QDir::Name);
}

// What the format asks of a shipped file beyond what the reader needs: known records only, every
// field present and a plain number where a number belongs, whole courses, one CHART line.
QStringList formatProblems(const QString &file)
{
    QStringList problems;
    const QStringList lines = QString::fromLatin1(readAll(dataFolder() + file)).split(QStringLiteral("\r\n"));
    static const QRegularExpression whole(QStringLiteral("^[0-9]+$"));
    int chartLines = 0;
    for (const QString &raw : lines) {
        const QString line = raw.trimmed().toUpper();
        if (line.isEmpty() || line.startsWith('\''))
            continue;
        const QString keyword = line.section(' ', 0, 0);
        QStringList fields = line.section(' ', 1).split(',');
        for (QString &f : fields)
            f = f.trimmed();
        // Exactly size fields, the ones from first to last plain numbers.
        auto numbers = [&](int size, int first, int last) {
            if (fields.size() != size)
                return false;
            for (int i = first; i <= last; ++i)
                if (!isPlainNumber(fields[i]))
                    return false;
            return true;
        };
        if (keyword == "CHART") {
            ++chartLines;
            if (!numbers(4, 1, 3))
                problems << "CHART line: " + raw;
        } else if (keyword == "VESSEL") {
            if (!numbers(5, 0, 3) || !whole.match(fields[2]).hasMatch())
                problems << "VESSEL line: " + raw;
        } else if (keyword == "RANGES") {
            if (!numbers(3, 0, 2))
                problems << "RANGES line: " + raw;
        } else if (keyword == "POSITION") {
            if (!numbers(2, 0, 1))
                problems << "POSITION line: " + raw;
        } else if (keyword != "DESCRIPTION") {
            problems << "unknown record: " + raw;
        }
    }
    if (chartLines != 1)
        problems << QStringLiteral("%1 CHART lines").arg(chartLines);
    return problems;
}

// A shipped scenario as the program reads it from the program folder, its chart decoded.
struct ShippedScenario {
    QString file, firstLine;
    ScenarioData data;
    QString refusal;   // the reader's error, empty when it read the file
    QImage picture;    // the chart in RGB32, null without one
};

const ShippedScenario &shippedScenario(const QString &file)
{
    static std::map<QString, ShippedScenario> cache;
    auto it = cache.find(file);
    if (it != cache.end())
        return it->second;
    ShippedScenario s;
    s.file = file;
    s.firstLine = QString::fromLatin1(readAll(dataFolder() + file)).section(QStringLiteral("\r\n"), 0, 0);
    try {
        s.data = ReadScenario(programFolder(), file);
    } catch (const platform::RuntimeError &e) {
        s.refusal = e.description();
    }
    if (s.data.chart)
        s.picture = s.data.chart->picture.convertToFormat(QImage::Format_RGB32);
    return cache.emplace(file, std::move(s)).first->second;
}

// The stored bytes of a chart and how many files of the program folder its name finds.
struct StoredChart {
    QByteArray stored;
    int nameMatches = 0;
};

StoredChart storedChart(const QString &name)
{
    StoredChart c;
    c.stored = readAll(findIgnoringCase(programFolder(), name, &c.nameMatches));
    return c;
}

ColourValue chartColourAt(const ScenarioChart &chart, const QImage &image, double east, double north, bool *inside)
{
    const double pixelsPerMile = image.width() / chart.width;
    const int x = static_cast<int>(std::floor((east - chart.refX) * pixelsPerMile));
    const int y = static_cast<int>(std::floor((chart.refY - north) * pixelsPerMile));
    *inside = x >= 0 && y >= 0 && x < image.width() && y < image.height();
    return *inside ? platform::fromQRgb(image.pixel(x, y)) : 0;
}

bool isLand(ColourValue c)
{
    return c == LandEchoGoOn || c == LandEchoStop;
}

}   // namespace

TEST(ShippedScenarios, DefaultAndTwoTutorialsAmongAtLeastSix)
{
    const QStringList files = shippedScenarioFiles();
    EXPECT_GE(files.size(), 6);
    EXPECT_TRUE(files.contains(QStringLiteral("default.tsd")));
    int tutorials = 0;
    for (const QString &f : files)
        tutorials +=
            ScenarioTitle(shippedScenario(f).firstLine).contains(QStringLiteral("TUTORIAL"), Qt::CaseInsensitive);
    EXPECT_GE(tutorials, 2);
}

TEST(ShippedScenarios, LoadAndFollowTheFileFormat)
{
    for (const QString &file : shippedScenarioFiles()) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_TRUE(hasCrLfLineEnds(readAll(dataFolder() + file)));
        const ShippedScenario &s = shippedScenario(file);
        ASSERT_TRUE(s.refusal.isEmpty()) << s.refusal.toStdString();
        EXPECT_TRUE(s.firstLine.startsWith(QStringLiteral("DESCRIPTION ")))
            << "the scenario list takes its title from the first line";
        const QStringList problems = formatProblems(file);
        EXPECT_TRUE(problems.isEmpty()) << problems.join(QStringLiteral("; ")).toStdString();
        ASSERT_TRUE(s.data.chart.has_value());
        EXPECT_GT(s.data.chart->width, 0.0f);
        ASSERT_GE(s.data.vessels.size(), 1u);
        EXPECT_LE(s.data.vessels.size(), 6u);
        for (const ScenarioVessel &v : s.data.vessels) {
            EXPECT_TRUE(v.hasSize) << "every vessel is S, M or L";
            EXPECT_GE(v.course, 0);
            EXPECT_LE(v.course, 359);
            EXPECT_GE(v.speed, 0.0f);
            EXPECT_LE(v.speed, 99.0f);
        }
        ASSERT_TRUE(s.data.ranges.has_value());
        const ScenarioRanges &r = *s.data.ranges;
        for (const float value : {r.lowest, r.highest, r.start})
            EXPECT_NE(std::find(std::begin(RangeScales), std::end(RangeScales), double(value)), std::end(RangeScales))
                << "not a range scale: " << value;
        EXPECT_LE(r.lowest, r.start);
        EXPECT_LE(r.start, r.highest);
    }
}

TEST(ShippedScenarios, EachHasADiscussion)
{
    for (const QString &file : shippedScenarioFiles()) {
        SCOPED_TRACE(file.toStdString());
        const QString discussion = DiscussionFileName(file);
        const QByteArray text = readAll(dataFolder() + discussion);
        EXPECT_GT(text.size(), 200) << "missing or nearly empty: " << discussion.toStdString();
        EXPECT_TRUE(hasCrLfLineEnds(text));
    }
}

TEST(ShippedCharts, DecodeOnceTheSignatureIsRestored)
{
    QSet<QString> seen;
    for (const QString &file : shippedScenarioFiles()) {
        const ShippedScenario &s = shippedScenario(file);
        if (!s.data.chart || seen.contains(s.data.chart->name))
            continue;
        const QString name = s.data.chart->name;
        seen.insert(name);
        SCOPED_TRACE((file + " -> " + name).toStdString());
        const StoredChart c = storedChart(name);
        ASSERT_EQ(c.nameMatches, 1) << "a chart must be found by its name in any case, and only once";
        ASSERT_GT(c.stored.size(), 6);
        EXPECT_NE(c.stored.left(5), QByteArray("GIF89"));
        EXPECT_NE(c.stored.left(5), QByteArray("GIF87"));
        EXPECT_EQ(c.stored[5], 'a') << "the sixth byte is kept as the GIF writer left it";
        EXPECT_TRUE(QImage::fromData(c.stored).isNull()) << "a chart file is not a plain picture";
        ASSERT_FALSE(s.picture.isNull());
        EXPECT_LE(s.picture.width(), 2500);
        EXPECT_LE(s.picture.height(), 2500);
        EXPECT_LT(c.stored.size(), 2 * 1024 * 1024);
    }
    EXPECT_GE(seen.size(), 4);
}

TEST(ShippedCharts, HoldOnlyTheLandColoursAndOneWaterColour)
{
    QSet<QString> seen;
    for (const QString &file : shippedScenarioFiles()) {
        const ShippedScenario &s = shippedScenario(file);
        ASSERT_TRUE(s.data.chart.has_value()) << file.toStdString() << ": " << s.refusal.toStdString();
        const QString name = s.data.chart->name;
        if (seen.contains(name))
            continue;
        seen.insert(name);
        SCOPED_TRACE(name.toStdString());
        const QImage &image = s.picture;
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
        const ShippedScenario &s = shippedScenario(file);
        ASSERT_TRUE(s.data.chart.has_value()) << file.toStdString() << ": " << s.refusal.toStdString();
        const ScenarioChart &chart = *s.data.chart;
        const QImage &image = s.picture;
        ASSERT_FALSE(image.isNull()) << file.toStdString();
        const double halfPixel = 0.5 * chart.width / image.width();
        for (size_t i = 0; i < s.data.vessels.size(); ++i) {
            const ScenarioVessel &v = s.data.vessels[i];
            SCOPED_TRACE(QStringLiteral("%1 vessel %2").arg(file).arg(i + 1).toStdString());
            bool inside = false;
            const ColourValue start = chartColourAt(chart, image, v.east, v.north, &inside);
            ASSERT_TRUE(inside);
            EXPECT_FALSE(isLand(start) || start == Drying) << std::hex << "starts on " << start;
            // Ten minutes on the starting course and speed, sampled every half pixel.
            const double track = v.speed * 10.0 / 60.0;
            const double rad = v.course * std::numbers::pi / 180.0;
            for (double d = 0; d <= track; d += halfPixel) {
                const ColourValue c =
                    chartColourAt(chart, image, v.east + d * std::sin(rad), v.north + d * std::cos(rad), &inside);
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
        const ShippedScenario &s = shippedScenario(file);
        ASSERT_TRUE(s.data.chart.has_value()) << s.refusal.toStdString();
        ASSERT_TRUE(s.data.ranges.has_value());
        ASSERT_FALSE(s.data.vessels.empty());
        const ScenarioChart &chart = *s.data.chart;
        const QImage &image = s.picture;
        ASSERT_FALSE(image.isNull());
        const double reach = 1.05 * s.data.ranges->start;   // the screen shows 1.05 ranges each way
        const double height = double(chart.width) * image.height() / image.width();
        const ScenarioVessel &own = s.data.vessels.front();
        EXPECT_GE(own.east - reach, chart.refX);
        EXPECT_LE(own.east + reach, chart.refX + chart.width);
        EXPECT_LE(own.north + reach, chart.refY);
        EXPECT_GE(own.north - reach, chart.refY - height);
    }
}

// The scenarios that begin among the land show it from the first turn of the beam: land inside
// the start range, and on the chart panel as the smallest screen shows it, a
// 440 x 537 pixel piece of the chart around the own ship (the land simulator's Chart View at
// 1024 x 768). The others begin in open water or, as in the Strait of Messina, in its wide
// southern part, as their discussions say.
TEST(ShippedScenarios, ThoseThatBeginAmongTheLandShowItAtTheStart)
{
    constexpr int PanelWidth = 440, PanelHeight = 537;
    for (const char *file : {"default.tsd", "tutorial_range_ebl_vrm.tsd", "stockholm_skerries.tsd"}) {
        SCOPED_TRACE(file);
        const ShippedScenario &s = shippedScenario(QString::fromLatin1(file));
        ASSERT_TRUE(s.data.chart.has_value()) << s.refusal.toStdString();
        ASSERT_TRUE(s.data.ranges.has_value());
        const ScenarioChart &chart = *s.data.chart;
        const QImage &image = s.picture;
        const ScenarioVessel &own = s.data.vessels.front();
        const double pixel = chart.width / image.width();
        const double range = s.data.ranges->start;
        int inRange = 0, onPanel = 0;
        for (int dy = -PanelHeight / 2; dy < PanelHeight / 2; ++dy) {
            for (int dx = -PanelWidth / 2; dx < PanelWidth / 2; ++dx) {
                bool inside = false;
                const ColourValue col =
                    chartColourAt(chart, image, own.east + dx * pixel, own.north - dy * pixel, &inside);
                if (inside && isLand(col))
                    ++onPanel;
            }
        }
        const int reach = static_cast<int>(range / pixel);
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                if (std::hypot(dx, dy) * pixel >= range)
                    continue;
                bool inside = false;
                const ColourValue col =
                    chartColourAt(chart, image, own.east + dx * pixel, own.north - dy * pixel, &inside);
                if (inside && isLand(col))
                    ++inRange;
            }
        }
        EXPECT_GT(inRange, 100) << "no land inside the start range of " << range << " nm";
        EXPECT_GT(onPanel, 100) << "no land on the chart panel";
    }
}

TEST(Blips, ThreeValuesThatShowEveryVesselOnEveryChart)
{
    const QByteArray text = readAll(dataFolder() + "blips.txt");
    ASSERT_FALSE(text.isEmpty());
    const QStringList values =
        QString::fromLatin1(text).split(QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts);
    ASSERT_EQ(values.size(), 3);
    static const QRegularExpression whole(QStringLiteral("^[0-9]+$"));
    EXPECT_TRUE(whole.match(values[0]).hasMatch()) << "BlipExtent is a whole number";
    EXPECT_TRUE(whole.match(values[1]).hasMatch()) << "BlipWidth is a whole number";
    ASSERT_TRUE(isPlainNumber(values[2]));
    BlipSettings blips;
    try {
        blips = ReadBlipsFile(programFolder() + "blips.txt");
    } catch (const platform::RuntimeError &e) {
        FAIL() << e.description().toStdString();
    }
    EXPECT_EQ(blips.extent, values[0].toInt());
    EXPECT_EQ(blips.width, values[1].toInt());
    EXPECT_EQ(blips.chartScale, values[2].toFloat());
    const int extent = blips.extent;
    const int width = blips.width;
    const double chartScale = blips.chartScale;
    EXPECT_GE(extent, 1);
    EXPECT_GE(width, 2) << "a one-pixel echo is hard to see";
    // The smallest vessel's circle must be at least a few pixels across on every chart that ships,
    // and the largest must not swamp the start range's picture.
    for (const QString &file : shippedScenarioFiles()) {
        SCOPED_TRACE(file.toStdString());
        const ShippedScenario &s = shippedScenario(file);
        ASSERT_TRUE(s.data.chart.has_value()) << s.refusal.toStdString();
        ASSERT_TRUE(s.data.ranges.has_value());
        const QImage &image = s.picture;
        ASSERT_FALSE(image.isNull());
        EXPECT_GE(0.05 * image.width() * chartScale, 2.0) << "small vessel radius in chart pixels";
        EXPECT_LE(2 * 0.15 * s.data.chart->width * chartScale, 0.25 * 2.1 * s.data.ranges->start)
            << "a large vessel would fill a quarter of the screen";
    }
}
