#include "shoalmark/model/ScenarioFile.h"

#include "shoalmark/model/LandGlobals.h"

#include "platform/RuntimeError.h"
#include "platform/TextOutput.h"
#include "support/FifoRelease.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <ostream>
#include <vector>

using namespace modShoalmarkLand;
using platform::RuntimeError;

// Readable failure messages.
static void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

const QString Fixtures = QStringLiteral(TEST_FIXTURES_DIR "/scenarios/");

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

// The tiny chart as an ordinary GIF: what the restored chart must decode to.
QImage originalTinyChart()
{
    return QImage::fromData(readBytes(QStringLiteral(TEST_FIXTURES_DIR "/four-colour-8x6.gif")), "GIF");
}

// The picture Qt itself makes of chart bytes (signature put back), however damaged they are.
QImage decodedByQt(QByteArray bytes)
{
    bytes.replace(0, 5, "GIF89");
    return QImage::fromData(bytes, "GIF");
}

// A program folder of its own for each test, holding the tiny chart (its signature garbled).
class ScenarioFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The program folder lies one below the temporary folder, so tests can put files beside it.
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkdir("program"));
        folder = dir.path() + QStringLiteral("/program/");
        QFile::copy(Fixtures + "tiny.gif", folder + "tiny.gif");
    }
    void scenario(const QString &name, const QStringList &lines)
    {
        writeBytes(folder + name, (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    }
    QTemporaryDir dir;
    QString folder;
};

// The error a call raises: its number and description; number 0 when it raises none.
struct Raised {
    int number = 0;
    QString description;
};

Raised raisedBy(const std::function<void()> &f)
{
    try {
        f();
    } catch (const RuntimeError &e) {
        return {e.number(), e.description()};
    }
    return {};
}

using testsupport::FifoRelease;

const QString Chart = QStringLiteral("CHART tiny.gif,0,6,8");
const QString Vessel = QStringLiteral("VESSEL 1,1,0,5,S");

}   // namespace

TEST(ScenarioFile, ParseCommandLineTrimsEveryFieldAndNumbersThemFromOne)
{
    struct Case {
        QString text;
        QStringList fields;
    };
    const std::vector<Case> cases = {
        {" 1, 2 ,3", {"", "1", "2", "3"}}, {" TINY.GIF,-1.5,2,8", {"", "TINY.GIF", "-1.5", "2", "8"}},
        {" a,,b", {"", "a", "", "b"}},     {" x,", {"", "x", ""}},
        {" one field", {"", "one field"}}, {"", {""}},
    };
    for (const Case &c : cases) {
        QStringList fields{"stale"};
        ParseCommandLine(c.text, fields);
        EXPECT_EQ(fields, c.fields) << c.text.toStdString();
    }
}

TEST(ScenarioFile, ReadingRules)
{
    const ScenarioData d = ReadScenario(Fixtures, QStringLiteral("rules.tsd"));

    EXPECT_EQ(d.description, QStringLiteral("SECOND TITLE")) << "later line wins, text before the comma, in capitals";

    ASSERT_TRUE(d.chart.has_value());
    EXPECT_EQ(d.chart->name, QStringLiteral("TINY.GIF")) << "the last CHART line, as read";
    EXPECT_EQ(d.chart->refX, 0.5f);
    EXPECT_EQ(d.chart->refY, 3.0f);
    EXPECT_EQ(d.chart->width, 4.0f);
    EXPECT_EQ(d.chart->picture.convertToFormat(QImage::Format_RGB32),
              originalTinyChart().convertToFormat(QImage::Format_RGB32));

    struct Expected {
        float east, north;
        std::int16_t course;
        float speed;
        bool hasSize;
        double sizeFactor;
    };
    const std::vector<Expected> vessels = {
        {1.5f, -2.25f, 90, 12.0f, true, 0.1},     // lower case line, size m; 90.5 ties to even
        {3.0f, 4.0f, 92, 0.5f, true, 0.05},       // 91.5 ties to even
        {-1.0f, -1.0f, 359, 99.0f, true, 0.15},   // blanks around the line
        {0.0f, 0.0f, 10, 7.5f, false, 0.0},       // no number gives 0; "7.5KN" reads 7.5; X is no size
    };
    ASSERT_EQ(d.vessels.size(), vessels.size()) << "the commented-out vessel is skipped";
    for (size_t i = 0; i < vessels.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(d.vessels[i].east, vessels[i].east);
        EXPECT_EQ(d.vessels[i].north, vessels[i].north);
        EXPECT_EQ(d.vessels[i].course, vessels[i].course);
        EXPECT_EQ(d.vessels[i].speed, vessels[i].speed);
        EXPECT_EQ(d.vessels[i].hasSize, vessels[i].hasSize);
        EXPECT_EQ(d.vessels[i].sizeFactor, vessels[i].sizeFactor);
    }

    ASSERT_TRUE(d.ranges.has_value());
    EXPECT_EQ(d.ranges->lowest, 1.5f);
    EXPECT_EQ(d.ranges->highest, 6.0f);
    EXPECT_EQ(d.ranges->start, 3.0f);
    EXPECT_EQ(d.positionEast, 0.0f);
    EXPECT_EQ(d.positionNorth, 4.0f);
}

TEST_F(ScenarioFolder, WithoutOptionalRecordsTheDefaultsStand)
{
    scenario("plain.tsd", {Vessel});
    const ScenarioData d = ReadScenario(folder, QStringLiteral("plain.tsd"));
    EXPECT_EQ(d.description, QStringLiteral("(No scenario description)"));
    EXPECT_FALSE(d.chart.has_value());
    EXPECT_FALSE(d.ranges.has_value());
    EXPECT_EQ(d.positionEast, 0.0f);
    EXPECT_EQ(d.positionNorth, 0.0f);
    ASSERT_EQ(d.vessels.size(), 1u);
}

TEST_F(ScenarioFolder, FieldlessDescriptionEmptyLinesAndNegativePositions)
{
    scenario("bare.tsd", {"DESCRIPTION Ignored", "DESCRIPTION", "", "   ", Chart, Vessel, "POSITION -2.5,-3.75"});
    const ScenarioData d = ReadScenario(folder, QStringLiteral("bare.tsd"));
    EXPECT_EQ(d.description, QString());
    EXPECT_TRUE(d.chart.has_value());
    EXPECT_EQ(d.positionEast, -2.5f);
    EXPECT_EQ(d.positionNorth, -3.75f);
}

// Courses 0 to 360 after rounding and speeds from 0 to below 100 knots: what the save dialog
// writes (a course of 359,6 in its box is saved as 359.6) and what the radar can turn and run.
// A course that rounds to 360 is north, 0.
TEST_F(ScenarioFolder, SixVesselsAndTheEdgesOfTheCourseAndSpeedRangesLoad)
{
    scenario("six.tsd", {Chart, "VESSEL 0,0,359.5,0,S", "VESSEL 0,0,360.5,99.99,S", "VESSEL 0,0,-0.5,0,S",
                         "VESSEL 3.4E+38,-3.4E+38,0,0,S", "VESSEL 1,1,359.9,-0,M", Vessel});
    const ScenarioData d = ReadScenario(folder, QStringLiteral("six.tsd"));
    ASSERT_EQ(d.vessels.size(), 6u);
    EXPECT_EQ(d.vessels[0].course, 0);
    EXPECT_EQ(d.vessels[1].course, 0);
    EXPECT_EQ(d.vessels[1].speed, 99.99f);
    EXPECT_EQ(d.vessels[2].course, 0);
    EXPECT_EQ(d.vessels[3].east, 3.4e38f);
    EXPECT_EQ(d.vessels[4].course, 0);
    EXPECT_EQ(d.vessels[4].speed, 0.0f);
}

TEST_F(ScenarioFolder, DamagedFilesAreRefusedWithTheProblemAndTheLine)
{
    struct Case {
        const char *what;
        QStringList lines;
        int number;
        QStringList mentions;   // each must stand in the description
    };
    const std::vector<Case> cases = {
        {"no vessel", {"DESCRIPTION Empty sea", Chart, "RANGES 1.5,6,3"}, 9, {"no VESSEL line"}},
        {"only comments", {"' VESSEL 1,1,0,5,S"}, 9, {"no VESSEL line"}},
        {"seventh vessel",
         {Chart, Vessel, Vessel, Vessel, Vessel, Vessel, Vessel, Vessel},
         9,
         {"seventh vessel", "line 8"}},
        {"vessel short of a field", {Chart, "VESSEL 1,2,3,4"}, 9, {"VESSEL needs 5 fields but has 4", "line 2"}},
        {"bare vessel", {Chart, Vessel, "VESSEL"}, 9, {"VESSEL needs 5 fields but has 0", "line 3"}},
        {"chart short of a field", {"CHART tiny.gif,0,6", Vessel}, 9, {"CHART needs 4 fields but has 3", "line 1"}},
        {"bare chart", {Vessel, "CHART"}, 9, {"CHART needs 4 fields but has 0", "line 2"}},
        {"ranges short of a field", {Vessel, "RANGES 1.5,6"}, 9, {"RANGES needs 3 fields but has 2", "line 2"}},
        {"bare ranges", {Vessel, "RANGES"}, 9, {"RANGES needs 3 fields but has 0"}},
        {"position short of a field", {Vessel, "POSITION 4"}, 9, {"POSITION needs 2 fields but has 1", "line 2"}},
        {"bare position", {Vessel, "POSITION"}, 9, {"POSITION needs 2 fields but has 0"}},
        {"course beyond 16 bits", {Chart, "VESSEL 1,1,32767.5,5,S"}, 6, {"course", "32767.5", "line 2"}},
        {"course far beyond 16 bits", {"VESSEL 1,1,1E10,5,S"}, 6, {"course", "line 1"}},
        {"negative course beyond 16 bits", {"VESSEL 1,1,-32769,5,S"}, 6, {"course", "line 1"}},
        {"east beyond a Single", {"VESSEL 1E39,1,0,5,S"}, 6, {"east coordinate", "line 1"}},
        {"north beyond a Double", {"VESSEL 1,-1E999,0,5,S"}, 6, {"north coordinate", "line 1"}},
        {"speed beyond a Single", {"VESSEL 1,1,0,4E38,S"}, 6, {"speed", "line 1"}},
        {"range beyond a Single", {Vessel, "RANGES 1,2,1E40"}, 6, {"start range", "line 2"}},
        {"position beyond a Single", {Vessel, "POSITION 0,5E38"}, 6, {"north coordinate", "line 2"}},
        {"chart width beyond a Single", {"CHART tiny.gif,0,6,1E40", Vessel}, 6, {"chart width", "line 1"}},
        {"chart of no width", {"CHART tiny.gif,0,6,0", Vessel}, 380, {"chart width", "line 1"}},
        // Values the program cannot run with: each named with its line and the range it needs.
        {"course far out",
         {Chart, "VESSEL 1,1,32767,5,S"},
         380,
         {"the course \"32767\" on line 2", "it must be from 0 to 360 degrees"}},
        {"negative course", {Chart, Vessel, "VESSEL 1,1,-1,5,S"}, 380, {"the course \"-1\" on line 3", "0 to 360"}},
        {"course just past a turn", {"VESSEL 1,1,360.6,5,S"}, 380, {"the course \"360.6\" on line 1", "0 to 360"}},
        {"negative speed",
         {"VESSEL 1,1,0,-0.5,S"},
         380,
         {"the speed \"-0.5\" on line 1", "it must be at least 0 and below 100 knots"}},
        {"speed of 100", {"VESSEL 1,1,0,100,S"}, 380, {"the speed \"100\" on line 1", "below 100"}},
        {"speed far out", {"VESSEL 1,1,0,32767,S"}, 380, {"the speed \"32767\" on line 1", "below 100"}},
        {"negative chart width",
         {"CHART tiny.gif,0,6,-8", Vessel},
         380,
         {"the chart width \"-8\" on line 1", "it must be greater than 0"}},
        {"missing chart", {"CHART nothere.gif,0,6,8", Vessel}, 53, {"chart file \"NOTHERE.GIF\"", "line 1"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        scenario("damaged.tsd", c.lines);
        const Raised r = raisedBy([&] { ReadScenario(folder, QStringLiteral("damaged.tsd")); });
        EXPECT_EQ(r.number, c.number) << r.description.toStdString();
        EXPECT_TRUE(r.description.startsWith(platform::standardErrorText(c.number) + ": "))
            << r.description.toStdString();
        EXPECT_TRUE(r.description.contains("\"damaged.tsd\"")) << r.description.toStdString();
        for (const QString &m : c.mentions)
            EXPECT_TRUE(r.description.contains(m)) << r.description.toStdString() << " lacks " << m.toStdString();
    }
}

TEST_F(ScenarioFolder, AFailedReadLeavesTheGlobalsAsTheyWere)
{
    resetGlobals();
    ChartFile = QStringLiteral("KEPT.GIF");
    ChartWidth = 7.0f;
    scenario("half.tsd", {"DESCRIPTION Half", Chart, Vessel, "VESSEL 1,2"});
    EXPECT_EQ(raisedBy([&] { ReadScenario(folder, QStringLiteral("half.tsd")); }).number, 9);
    scenario("whole.tsd", {"DESCRIPTION Whole", Chart, Vessel});
    ReadScenario(folder, QStringLiteral("whole.tsd"));
    EXPECT_EQ(ChartFile, QStringLiteral("KEPT.GIF"));
    EXPECT_EQ(ChartWidth, 7.0f);
    EXPECT_EQ(Vessels.Count(), 0);
    resetGlobals();
}

TEST_F(ScenarioFolder, MissingScenarioFileIsFileNotFoundWithItsName)
{
    const Raised r = raisedBy([&] { ReadScenario(folder, QStringLiteral("gone.tsd")); });
    EXPECT_EQ(r.number, 53);
    EXPECT_TRUE(r.description.contains("\"gone.tsd\"")) << r.description.toStdString();
    EXPECT_EQ(raisedBy([&] { ReadScenario(folder, QStringLiteral("../gone.tsd")); }).number, 53);
}

TEST_F(ScenarioFolder, ScenarioAndChartAreFoundWithoutRegardToCase)
{
    QFile::rename(folder + "tiny.gif", folder + "Tiny.Gif");
    scenario("Harbour.TSD", {"CHART TINY.gif,0,6,8", Vessel});
    const ScenarioData d = ReadScenario(folder, QStringLiteral("harbour.tsd"));
    ASSERT_TRUE(d.chart.has_value());
    EXPECT_EQ(d.chart->name, QStringLiteral("TINY.GIF"));
    EXPECT_FALSE(d.chart->picture.isNull());
}

TEST_F(ScenarioFolder, ChartNamesOutsideTheFolderAreRefusedLikeMissingCharts)
{
    // Real pictures wait outside the folder and in a folder below it, so only the refusal stops them.
    ASSERT_TRUE(QDir(folder).mkdir("sub"));
    ASSERT_TRUE(QFile::copy(Fixtures + "tiny.gif", folder + "sub/tiny.gif"));
    ASSERT_TRUE(QFile::copy(Fixtures + "tiny.gif", dir.path() + "/outside.gif"));

    const QStringList names = {"sub/tiny.gif",      "SUB\\TINY.GIF", "../outside.gif", "..\\OUTSIDE.GIF", "..", ".", "",
                               folder + "tiny.gif", "..tiny.gif"};
    // A file whose name starts with ".." in the folder itself is refused as well.
    QFile::copy(Fixtures + "tiny.gif", folder + "..tiny.gif");
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        scenario("escape.tsd", {"CHART " + name + ",0,6,8", Vessel});
        const Raised r = raisedBy([&] { ReadScenario(folder, QStringLiteral("escape.tsd")); });
        EXPECT_EQ(r.number, 53);
        EXPECT_EQ(r.description,
                  "File not found: chart file \"" + name.toUpper() + "\" named on line 1 of \"escape.tsd\"");
    }
}

TEST_F(ScenarioFolder, BadChartPicturesAreInvalidPictures)
{
    struct Case {
        const char *what;
        QByteArray bytes;
        QString problem;
    };
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        originalTinyChart().save(&buffer, "PNG");
    }
    const QByteArray gif = readBytes(Fixtures + "tiny.gif");
    const std::vector<Case> cases = {
        {"empty", QByteArray(), "shorter than five bytes"},
        {"four bytes", gif.left(4), "shorter than five bytes"},
        {"signature only", gif.left(5), "not a picture that can be loaded"},
        {"cut short", gif.left(12), "not a picture that can be loaded"},
        {"text", QByteArray("DESCRIPTION not a chart\r\n"), "not a picture that can be loaded"},
        {"a PNG", png, "not a picture that can be loaded"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(folder + "bad.gif", c.bytes);
        scenario("bad.tsd", {"CHART bad.gif,0,6,8", Vessel});
        const Raised r = raisedBy([&] { ReadScenario(folder, QStringLiteral("bad.tsd")); });
        EXPECT_EQ(r.number, 481);
        EXPECT_EQ(r.description,
                  "Invalid picture: chart file \"BAD.GIF\" named on line 1 of \"bad.tsd\" is " + c.problem);
    }
}

// A FIFO or a device named like a scenario or a chart (or a link to one) would block the
// program or be read without end; each is refused at once as an unreadable file.
TEST_F(ScenarioFolder, ScenariosAndChartsThatAreNotRegularFilesAreRefused)
{
    const QString fifo = dir.path() + QStringLiteral("/fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder + "pipe.tsd").constData(), 0644), 0);
    ASSERT_TRUE(QFile::link(fifo, folder + "linked.tsd"));
    ASSERT_TRUE(QFile::link(fifo, folder + "pipe.gif"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), folder + "zero.gif"));
    FifoRelease releaseLinked(fifo);
    FifoRelease releasePipe(folder + "pipe.tsd");
    struct Case {
        const char *what;
        QString scenarioFile;
        QStringList lines;   // written to "charted.tsd" when not empty
        QString description;
    };
    const std::vector<Case> cases = {
        {"a FIFO", "pipe.tsd", {}, "Path/File access error: scenario file \"pipe.tsd\" is not a regular file"},
        {"a link to a FIFO",
         "linked.tsd",
         {},
         "Path/File access error: scenario file \"linked.tsd\" is not a regular file"},
        {"chart linked to a FIFO",
         "charted.tsd",
         {"CHART pipe.gif,0,6,8", Vessel},
         "Path/File access error: chart file \"PIPE.GIF\" named on line 1 of \"charted.tsd\" is not a regular file"},
        {"chart linked to an endless device",
         "charted.tsd",
         {Vessel, "CHART zero.gif,0,6,8"},
         "Path/File access error: chart file \"ZERO.GIF\" named on line 2 of \"charted.tsd\" is not a regular file"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.lines.isEmpty())
            scenario("charted.tsd", c.lines);
        const auto start = std::chrono::steady_clock::now();
        const Raised r = raisedBy([&] { ReadScenario(folder, c.scenarioFile); });
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << "it waited";
        EXPECT_EQ(r.number, 75);
        EXPECT_EQ(r.description, c.description);
    }
}

TEST_F(ScenarioFolder, AChartLargerThanAnyRealOneIsRefused)
{
    QFile huge(folder + "huge.gif");
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    huge.write(readBytes(Fixtures + "tiny.gif"));
    ASSERT_TRUE(huge.resize(64 * 1024 * 1024 + 1));   // sparse: no disk space needed
    huge.close();
    scenario("huge.tsd", {"CHART huge.gif,0,6,8", Vessel});
    const Raised r = raisedBy([&] { ReadScenario(folder, QStringLiteral("huge.tsd")); });
    EXPECT_EQ(r.number, 75);
    EXPECT_EQ(r.description,
              "Path/File access error: chart file \"HUGE.GIF\" named on line 1 of \"huge.tsd\" is larger "
              "than 64 MiB, more than any such file holds");
}

TEST_F(ScenarioFolder, OnlyTheLastChartIsLoaded)
{
    writeBytes(folder + "bad.gif", "junk");
    scenario("two.tsd", {"CHART bad.gif,0,6,8", Vessel, "CHART tiny.gif,1,2,3"});
    const ScenarioData d = ReadScenario(folder, QStringLiteral("two.tsd"));
    ASSERT_TRUE(d.chart.has_value());
    EXPECT_EQ(d.chart->name, QStringLiteral("TINY.GIF"));
    EXPECT_EQ(d.chart->width, 3.0f);
    scenario("two.tsd", {"CHART tiny.gif,1,2,3", Vessel, "CHART bad.gif,0,6,8"});
    EXPECT_EQ(raisedBy([&] { ReadScenario(folder, QStringLiteral("two.tsd")); }).number, 481);
}

TEST(ChartPicture, TheSignatureIsRestoredAndTheRestKept)
{
    const QImage expected = originalTinyChart().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull());
    const QByteArray garbled = readBytes(Fixtures + "tiny.gif");
    ASSERT_NE(garbled.left(5), QByteArray("GIF89"));
    EXPECT_EQ(RestoreChartPicture(garbled).convertToFormat(QImage::Format_RGB32), expected);

    QByteArray zeros = garbled;
    zeros.replace(0, 5, QByteArray(5, '\0'));
    EXPECT_EQ(RestoreChartPicture(zeros).convertToFormat(QImage::Format_RGB32), expected);

    // An ordinary GIF loads as well, the older version included.
    QByteArray older = garbled;
    older.replace(0, 5, "GIF87");
    EXPECT_EQ(RestoreChartPicture(older).convertToFormat(QImage::Format_RGB32), expected);

    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(raisedBy([&] { RestoreChartPicture(garbled.left(n)); }).number, 481) << n;
    const Raised r = raisedBy([&] { RestoreChartPicture(QByteArray("GIF89a, then nothing useful")); });
    EXPECT_EQ(r.number, 481);
    EXPECT_TRUE(r.description.startsWith("Invalid picture")) << r.description.toStdString();
}

// Qt decodes a GIF cut short in its picture data without an error, with part of its pixels
// wrong; such a chart is refused like any damaged one.
TEST(ChartPicture, AChartCutShortIsRefused)
{
    const QByteArray whole = readBytes(Fixtures + "tiny.gif");
    const QImage expected = originalTinyChart().convertToFormat(QImage::Format_RGB32);
    // Every cut from the end of the colour table to just before the end of the picture's data.
    int decodedByQtAlone = 0;
    for (qsizetype n = 25; n < whole.size() - 1; ++n) {
        SCOPED_TRACE(n);
        decodedByQtAlone += decodedByQt(whole.left(n)).isNull() ? 0 : 1;
        const Raised r = raisedBy([&] { RestoreChartPicture(whole.left(n)); });
        EXPECT_EQ(r.number, 481);
        EXPECT_TRUE(r.description.startsWith("Invalid picture: the chart file is ")) << r.description.toStdString();
    }
    EXPECT_GT(decodedByQtAlone, 20) << "most of these cuts are pictures to Qt";
    // Only the closing byte of the file missing: the picture itself is whole.
    EXPECT_EQ(RestoreChartPicture(whole.left(whole.size() - 1)).convertToFormat(QImage::Format_RGB32), expected);
    EXPECT_EQ(RestoreChartPicture(whole).convertToFormat(QImage::Format_RGB32), expected);

    // With extensions before the picture (a comment in two data blocks, a graphic control
    // block), cut anywhere from there on.
    const qsizetype picture = whole.indexOf('\x2C', 25);
    ASSERT_EQ(picture, 25);
    static const char extensions[] = "\x21\xFE\x03"
                                     "abc"
                                     "\x02"
                                     "de"
                                     "\x00"
                                     "\x21\xF9\x04\x00\x00\x00\x00\x00";
    QByteArray extended = whole;
    extended.insert(picture, QByteArray(extensions, sizeof extensions - 1));
    ASSERT_FALSE(decodedByQt(extended).isNull());
    EXPECT_EQ(RestoreChartPicture(extended).convertToFormat(QImage::Format_RGB32), expected);
    for (qsizetype n = picture; n < extended.size() - 1; ++n)
        EXPECT_EQ(raisedBy([&] { RestoreChartPicture(extended.left(n)); }).number, 481) << n;
}

TEST_F(ScenarioFolder, AScenarioWithAChartCutShortIsRefused)
{
    const QByteArray whole = readBytes(Fixtures + "tiny.gif");
    writeBytes(folder + "cut.gif", whole.left(whole.size() - 10));
    ASSERT_FALSE(decodedByQt(whole.left(whole.size() - 10)).isNull()) << "the cut must be one Qt decodes";
    scenario("cut.tsd", {Vessel, "CHART cut.gif,0,6,8"});
    const Raised r = raisedBy([&] { ReadScenario(folder, QStringLiteral("cut.tsd")); });
    EXPECT_EQ(r.number, 481);
    EXPECT_EQ(r.description, "Invalid picture: chart file \"CUT.GIF\" named on line 2 of \"cut.tsd\" is cut short: "
                             "part of its picture is missing");
}

TEST(ScenarioWriter, WritesTheRecordsExactlyWithPointsAsDecimalSeparators)
{
    const std::vector<SavedVesselRow> rows = {
        {"-7", "1.3", "90", "12,5", 0.1},
        {"5,25", "0,3", "283", "11", 0.15},
        {"-5.5", "-3", "0", "0", 0.05},
    };
    const QStringList lines =
        ScenarioFileLines(QStringLiteral("Columbia bar, inbound"), QStringLiteral("COLUMBIA_RIVER.GIF"), -13.8f, 9.0f,
                          27.6f, rows, 3.0f, 24.0f, 6.0f);
    const QStringList expected = {
        "DESCRIPTION Columbia bar, inbound",
        "CHART COLUMBIA_RIVER.GIF,-13.8,9,27.6",
        "VESSEL -7,1.3,90,12.5,M",
        "VESSEL 5.25,0.3,283,11,L",
        "VESSEL -5.5,-3,0,0,S",
        "RANGES 3,24,6",
    };
    EXPECT_EQ(lines, expected);

    QTemporaryDir dir;
    const QString path = dir.filePath("saved.tsd");
    platform::writeTextFile(path, lines);
    EXPECT_EQ(readBytes(path), (expected.join("\r\n") + "\r\n").toUtf8()) << "every line ends in CR LF";

    const QStringList smallest = ScenarioFileLines(QString(), QStringLiteral("TINY.GIF"), 0.5f, 3.0f, 4.0f,
                                                   {{"0", "0", "0", "0", 0.05}}, 0.25f, 0.25f, 0.25f);
    EXPECT_EQ(smallest.first(), QStringLiteral("DESCRIPTION "));
    EXPECT_EQ(smallest.last(), QStringLiteral("RANGES 0.25,0.25,0.25"));
}

TEST(ScenarioWriter, VesselWithoutSizeAndTextsWithLineBreaks)
{
    const QStringList lines = ScenarioFileLines(QStringLiteral("Night\r\nVESSEL 0,0,0,0,S"), QStringLiteral("A.GIF"), 0,
                                                0, 1, {{"1", "2\n3", "4", "5", 0.0}}, 0.25f, 24.0f, 3.0f);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("DESCRIPTION Night VESSEL 0,0,0,0,S")) << "a line break cannot add a record";
    EXPECT_EQ(lines[2], QStringLiteral("VESSEL 1,2 3,4,5,"));
}

TEST(ScenarioWriter, SinglesInTheirShortestText)
{
    EXPECT_EQ(USSingle(0.25f), QStringLiteral("0.25"));
    EXPECT_EQ(USSingle(-13.8f), QStringLiteral("-13.8"));
    EXPECT_EQ(USSingle(12345678.0f), QStringLiteral("1.234568E+07"));
    EXPECT_EQ(USSingle(QStringLiteral("12,5")), QStringLiteral("12.5"));
    EXPECT_EQ(USSingle(QStringLiteral("1,2,3")), QStringLiteral("1.2.3"));
    EXPECT_EQ(USSingle(QStringLiteral("abc")), QStringLiteral("abc"));
}

TEST_F(ScenarioFolder, WhatTheWriterSavesLoadsAgain)
{
    const std::vector<SavedVesselRow> rows = {
        {"1,5", "-2.25", "45", "12,5", 0.1},
        {"3", "4", "359", "0", 0.15},
        {"-1", "-1", "180", "99", 0.05},
        {"0", "0", "10", "7", 0.0},
    };
    platform::writeTextFile(folder + "saved.tsd",
                            ScenarioFileLines(QStringLiteral("Harbour, at night"), QStringLiteral("TINY.GIF"), -0.5f,
                                              6.25f, 12345678.0f, rows, 0.75f, 6.0f, 1.5f));
    const ScenarioData d = ReadScenario(folder, QStringLiteral("saved.tsd"));
    EXPECT_EQ(d.description, QStringLiteral("HARBOUR"));
    ASSERT_TRUE(d.chart.has_value());
    EXPECT_EQ(d.chart->name, QStringLiteral("TINY.GIF"));
    EXPECT_EQ(d.chart->refX, -0.5f);
    EXPECT_EQ(d.chart->refY, 6.25f);
    EXPECT_FLOAT_EQ(d.chart->width, 12345680.0f) << "seven significant digits";
    ASSERT_EQ(d.vessels.size(), rows.size());
    EXPECT_EQ(d.vessels[0].east, 1.5f);
    EXPECT_EQ(d.vessels[0].north, -2.25f);
    EXPECT_EQ(d.vessels[0].course, 45);
    EXPECT_EQ(d.vessels[0].speed, 12.5f);
    EXPECT_EQ(d.vessels[0].sizeFactor, 0.1);
    EXPECT_EQ(d.vessels[1].course, 359);
    EXPECT_EQ(d.vessels[1].sizeFactor, 0.15);
    EXPECT_EQ(d.vessels[2].speed, 99.0f);
    EXPECT_EQ(d.vessels[2].sizeFactor, 0.05);
    EXPECT_FALSE(d.vessels[3].hasSize);
    ASSERT_TRUE(d.ranges.has_value());
    EXPECT_EQ(d.ranges->lowest, 0.75f);
    EXPECT_EQ(d.ranges->highest, 6.0f);
    EXPECT_EQ(d.ranges->start, 1.5f);

    // An empty description box gives a record without fields, which loads as an empty description.
    platform::writeTextFile(folder + "untitled.tsd", ScenarioFileLines(QString(), QStringLiteral("TINY.GIF"), 0, 6, 8,
                                                                       {rows[0]}, 0.25f, 0.25f, 0.25f));
    const ScenarioData untitled = ReadScenario(folder, QStringLiteral("untitled.tsd"));
    EXPECT_EQ(untitled.description, QString());
    EXPECT_EQ(untitled.ranges->start, 0.25f);
}

TEST(ScenarioList, TitlesOfTheList)
{
    struct Case {
        QString firstLine, fileName, title;
    };
    const std::vector<Case> cases = {
        {"DESCRIPTION Crossing situation TUTORIAL", "tutorial_crossing.tsd", "Crossing situation  *"},
        {"DESCRIPTION First steps: tutorial on range", "a.tsd", "First steps:  *"},
        {"DESCRIPTION Tutorial one", "a.tsd", " *"},
        {"DESCRIPTION Harbour, at night", "harbour.tsd", "Harbour, at night"},
        {"DESCRIPTION Open bay", "default.tsd", "Open bay (default)"},
        {"DESCRIPTION Open bay", "My_DeFaUlT_2.TSD", "Open bay (default)"},
        {"DESCRIPTION My tutorial, part 2", "DEFAULT.TSD", "My  * (default)"},
        {"DESCRIPTION  two blanks", "b.tsd", " two blanks"},
        {"description lower case kept", "c.tsd", "lower case kept"},
        {"DESCRIPTION ", "d.tsd", ""},
        {"NOBLANK", "e.tsd", "NOBLANK"},
        {"", "f.tsd", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ScenarioListTitle(c.firstLine, c.fileName), c.title) << c.firstLine.toStdString();
    EXPECT_EQ(ScenarioTitle(QStringLiteral("DESCRIPTION Crossing TUTORIAL, part 1")),
              QStringLiteral("Crossing TUTORIAL, part 1"));
}

TEST(ScenarioList, DiscussionFileNames)
{
    EXPECT_EQ(DiscussionFileName(QStringLiteral("default.tsd")), QStringLiteral("default.dsc"));
    EXPECT_EQ(DiscussionFileName(QStringLiteral("Harbour.TSD")), QStringLiteral("Harbour.dsc"));
    EXPECT_EQ(DiscussionFileName(QStringLiteral("night.run.tsd")), QStringLiteral("night.dsc"));
    EXPECT_EQ(DiscussionFileName(QStringLiteral("noextension")), QStringLiteral("noextension.dsc"));
}
