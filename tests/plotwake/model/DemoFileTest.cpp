// Demonstration files: the reader, the re-flow of the description, the damaged files it refuses,
// the lines a stored demo is written as, and the demo list's entries.
#include "plotwake/model/DemoFile.h"

#include "platform/RuntimeError.h"
#include "platform/TextOutput.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

class DemoFolder : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString folder() const { return dir.path() + u'/'; }
    void write(const QString &name, const QByteArray &content)
    {
        QFile f(folder() + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    QTemporaryDir dir;
};

}   // namespace

TEST_F(DemoFolder, ReadsTitleVesselsAndDescription)
{
    write("a.dem", "Meeting, with commas, in the title\r\n 3\r\nMEDIUM, 0, 12\r\nMEDIUM, 120, 15, 45, 6\r\n"
                   "SMALL, 270.6, 20.5, 182.5, 3.25\r\nThe description.\r\n");
    const DemoData d = ReadDemo(folder(), QStringLiteral("a.dem"));
    EXPECT_EQ(d.title, QStringLiteral("Meeting, with commas, in the title"));
    ASSERT_EQ(d.vessels.size(), 3u);
    EXPECT_EQ(d.vessels[0].sizeFactor, 0.1);
    EXPECT_EQ(d.vessels[0].course, 0);
    EXPECT_EQ(d.vessels[0].speed, 12.0f);
    EXPECT_EQ(d.vessels[1].sizeFactor, 0.1);
    EXPECT_EQ(d.vessels[1].course, 120);
    EXPECT_EQ(d.vessels[1].speed, 15.0f);
    EXPECT_EQ(d.vessels[1].bearing, 45.0f);
    EXPECT_EQ(d.vessels[1].range, 6.0);
    EXPECT_EQ(d.vessels[2].sizeFactor, 0.05);
    EXPECT_EQ(d.vessels[2].course, 271);   // a decimal course is rounded
    EXPECT_EQ(d.vessels[2].speed, 20.5f);
    EXPECT_EQ(d.vessels[2].bearing, 182.5f);
    EXPECT_EQ(d.vessels[2].range, 3.25);
    EXPECT_EQ(d.description, QStringLiteral("The description.\r\n"));
}

TEST_F(DemoFolder, ACountOfOneReadsTheOwnShipAloneAndTheDescriptionFromLineFour)
{
    write("alone.dem", "Alone\r\n1\r\nLARGE, 90, 5\r\n12, 13, 14\r\n");
    const DemoData d = ReadDemo(folder(), QStringLiteral("ALONE.DEM"));
    ASSERT_EQ(d.vessels.size(), 1u);
    EXPECT_EQ(d.vessels[0].sizeFactor, 0.15);
    EXPECT_EQ(d.description, QStringLiteral("12, 13, 14 "));
}

TEST_F(DemoFolder, AnEmptyNumericFieldReadsAsZero)
{
    write("z.dem", "Zero\r\n2\r\nMEDIUM, , 12\r\nSMALL, 90, , 45, 2\r\n");
    const DemoData d = ReadDemo(folder(), QStringLiteral("z.dem"));
    EXPECT_EQ(d.vessels[0].course, 0);
    EXPECT_EQ(d.vessels[1].speed, 0.0f);
    EXPECT_EQ(d.vessels[1].bearing, 45.0f);
}

TEST(SizeWordTest, SizeWordsInAnyCaseWithBlanksAndTheirLetters)
{
    const struct {
        const char *word;
        double factor;
    } cases[] = {
        {"SMALL", 0.05}, {"small", 0.05}, {" Small ", 0.05}, {"s", 0.05},     {"S", 0.05},
        {"MEDIUM", 0.1}, {"mEdIuM", 0.1}, {"m", 0.1},        {"LARGE", 0.15}, {" l", 0.15},
        {"huge", 0.0},   {"", 0.0},       {"sm", 0.0},       {"0.1", 0.0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SizeFactorOfWord(QString::fromLatin1(c.word)), c.factor) << c.word;

    EXPECT_EQ(SizeWordOf(0.05), QStringLiteral("SMALL"));
    EXPECT_EQ(SizeWordOf(0.1), QStringLiteral("MEDIUM"));
    EXPECT_EQ(SizeWordOf(0.15), QStringLiteral("LARGE"));
    EXPECT_EQ(SizeWordOf(0.0), QString());
    EXPECT_EQ(SizeWordOf(0.12), QString());
}

TEST(ReflowTest, JoinsAParagraphsLinesAndEndsItAtAnEndMarkOrAnEmptyLine)
{
    // Four lines: no end mark, a period, empty, no end mark.
    QString d;
    for (const char *line : {"line one", "line two.", "", "line four"})
        AppendReflowedLine(d, QString::fromLatin1(line));
    EXPECT_EQ(d, QStringLiteral("line one line two.\r\n\r\nline four "));

    const struct {
        const char *line;
        const char *appended;
    } cases[] = {
        {"  blanks around  ", "blanks around "},
        {"A question?", "A question?\r\n"},
        {"Look here:", "Look here:\r\n"},
        {"He said \"stop\"", "He said \"stop\"\r\n"},
        {"   ", "\r\n"},
        {"a comma,", "a comma, "},
        {"a tab\t", "a tab\t "},
    };
    for (const auto &c : cases) {
        QString t;
        AppendReflowedLine(t, QString::fromLatin1(c.line));
        EXPECT_EQ(t, QString::fromLatin1(c.appended)) << c.line;
    }
}

struct DamagedDemo {
    const char *name;
    const char *content;
    int error;
    const char *says;
};
void PrintTo(const DamagedDemo &d, std::ostream *os)
{
    *os << d.name;
}

class DamagedDemoTest : public DemoFolder, public ::testing::WithParamInterface<DamagedDemo> {};

TEST_P(DamagedDemoTest, IsRefusedWithAnErrorThatNamesTheFaultAndTheFile)
{
    const DamagedDemo &d = GetParam();
    write("bad.dem", d.content);
    try {
        ReadDemo(folder(), QStringLiteral("bad.dem"));
        FAIL() << "read";
    } catch (const platform::RuntimeError &e) {
        EXPECT_EQ(e.number(), d.error);
        EXPECT_TRUE(e.description().contains(QString::fromLatin1(d.says))) << e.description().toStdString();
        EXPECT_TRUE(e.description().contains(QStringLiteral("\"bad.dem\""))) << e.description().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedDemoTest,
    ::testing::Values(
        DamagedDemo{"Empty", "", 62, "the title line"}, DamagedDemo{"NoCount", "Title\r\n", 62, "the vessel count"},
        DamagedDemo{"CountNotANumber", "Title\r\nthree\r\nMEDIUM, 0, 12\r\n", 13, "the vessel count"},
        DamagedDemo{"CountZero", "Title\r\n0\r\nMEDIUM, 0, 12\r\n", 9, "not between 1 and 6"},
        DamagedDemo{"CountSeven", "Title\r\n7\r\nMEDIUM, 0, 12\r\n", 9,
                    "count 7 on line 2 of \"bad.dem\" is not between 1 and 6"},
        DamagedDemo{"CountNegative", "Title\r\n-1\r\n", 9, "not between 1 and 6"},
        DamagedDemo{"CountHuge", "Title\r\n99999\r\n", 6, "the vessel count"},
        DamagedDemo{"TooFewTargets", "Title\r\n3\r\nMEDIUM, 0, 12\r\nSMALL, 90, 10, 45, 2\r\n", 62, "target 2"},
        DamagedDemo{"TargetWithoutRange", "Title\r\n2\r\nMEDIUM, 0, 12\r\nSMALL, 90, 10, 45\r\n", 62,
                    "the range of target 1"},
        DamagedDemo{"CourseNotANumber", "Title\r\n2\r\nMEDIUM, north, 12\r\nSMALL, 90, 10, 45, 2\r\n", 13,
                    "the course of the own ship on line 3"},
        DamagedDemo{"FieldsShiftedIntoTheNextLine", "Title\r\n2\r\nMEDIUM, 0\r\nSMALL, 90, 10, 45, 2\r\n", 13,
                    "the speed of the own ship on line 4"},
        DamagedDemo{"CourseTooLarge", "Title\r\n1\r\nMEDIUM, 40000, 12\r\n", 6, "the course of the own ship"},
        DamagedDemo{"SpeedTooLarge", "Title\r\n1\r\nMEDIUM, 0, 1E40\r\n", 6, "the speed of the own ship"},
        DamagedDemo{"RangeTooLarge", "Title\r\n2\r\nMEDIUM, 0, 1\r\nSMALL, 0, 1, 0, 1E400\r\n", 6,
                    "the range of target 1"},
        // Numbers a vessel cannot have: refused with the value and its line.
        DamagedDemo{"Course32767", "Title\r\n1\r\nMEDIUM, 32767, 12\r\n", 380,
                    "the course of the own ship, 32767, on line 3 of \"bad.dem\", is out of range; it must be from 0 "
                    "to 360 degrees"},
        DamagedDemo{"CourseRoundedTo361", "Title\r\n2\r\nMEDIUM, 0, 12\r\nSMALL, 360.6, 10, 45, 2\r\n", 380,
                    "the course of target 1, 361, on line 4"},
        DamagedDemo{"CourseNegative", "Title\r\n1\r\nMEDIUM, -1, 12\r\n", 380, "the course of the own ship, -1,"},
        DamagedDemo{
            "SpeedFloatMax", "Title\r\n1\r\nMEDIUM, 0, 3.4e38\r\n", 380,
            "the speed of the own ship, 3.4E+38, on line 3 of \"bad.dem\", is out of range; it must be at least 0 "
            "and below 100 knots"},
        DamagedDemo{"Speed100", "Title\r\n2\r\nMEDIUM, 0, 12\r\nSMALL, 90, 100, 45, 2\r\n", 380,
                    "the speed of target 1, 100, on line 4"},
        DamagedDemo{"SpeedNegative", "Title\r\n1\r\nMEDIUM, 0, -0.5\r\n", 380, "the speed of the own ship, -0.5,"},
        DamagedDemo{"BearingAbove360", "Title\r\n2\r\nMEDIUM, 0, 12\r\nSMALL, 90, 10, 360.5, 2\r\n", 380,
                    "the bearing of target 1, 360.5, on line 4"},
        DamagedDemo{"BearingNegative", "Title\r\n2\r\nMEDIUM, 0, 12\r\nSMALL, 90, 10, -1, 2\r\n", 380,
                    "the bearing of target 1, -1,"},
        DamagedDemo{"Range1E300", "Title\r\n2\r\nMEDIUM, 0, 1\r\nSMALL, 0, 1, 0, 1e300\r\n", 380,
                    "the range of target 1, 1E+300, on line 4 of \"bad.dem\", is out of range; it must be above 0 and "
                    "at most 250 nm"},
        DamagedDemo{"RangeZero", "Title\r\n2\r\nMEDIUM, 0, 1\r\nSMALL, 0, 1, 0, 0\r\n", 380,
                    "the range of target 1, 0,"},
        DamagedDemo{"RangeAbove250", "Title\r\n3\r\nMEDIUM, 0, 1\r\nSMALL, 0, 1, 0, 2\r\nLARGE, 0, 1, 0, 250.1\r\n",
                    380, "the range of target 2, 250.1, on line 5"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(DemoFolder, ValuesAtTheirLimitsAndSixVesselsAreRead)
{
    const struct {
        const char *name;
        const char *content;
        std::size_t vessels;
    } cases[] = {
        {"six vessels",
         "Six\r\n6\r\nMEDIUM, 0, 12\r\nSMALL, 90, 10, 45, 2\r\nSMALL, 90, 10, 90, 3\r\nSMALL, 90, 10, 135, 4\r\n"
         "SMALL, 90, 10, 180, 5\r\nSMALL, 90, 10, 225, 6\r\nFive targets.\r\n",
         6},
        {"course 360 and 0, speed 0 and 99.9", "Limits\r\n2\r\nLARGE, 360, 99.9\r\nSMALL, 0, 0, 45, 2\r\n", 2},
        {"course 360.4 rounds to 360", "Limits\r\n1\r\nLARGE, 360.4, 5\r\n", 1},
        {"bearings 0 and 360, ranges 0.01 and 250",
         "Limits\r\n3\r\nMEDIUM, 0, 12\r\nSMALL, 10, 5, 0, 0.01\r\nSMALL, 10, 5, 360, 250\r\n", 3},
    };
    for (const auto &c : cases) {
        write("good.dem", c.content);
        try {
            EXPECT_EQ(ReadDemo(folder(), QStringLiteral("good.dem")).vessels.size(), c.vessels) << c.name;
        } catch (const platform::RuntimeError &e) {
            ADD_FAILURE() << c.name << ": " << e.description().toStdString();
        }
    }
}

TEST_F(DemoFolder, AMissingFileIsFileNotFound)
{
    try {
        ReadDemo(folder(), QStringLiteral("none.dem"));
        FAIL() << "read";
    } catch (const platform::RuntimeError &e) {
        EXPECT_EQ(e.number(), 53);
        EXPECT_TRUE(e.description().contains(QStringLiteral("\"none.dem\""))) << e.description().toStdString();
    }
}

TEST(DescriptionPiecesTest, CutsAfterEightyCharactersAtTheNextBlankOrLineFeed)
{
    EXPECT_TRUE(DescriptionPieces(QString()).isEmpty());
    EXPECT_EQ(DescriptionPieces(QStringLiteral("x")), QStringList{QStringLiteral("x")});

    const QString eightyOne(81, u'a');
    EXPECT_EQ(DescriptionPieces(eightyOne), QStringList{eightyOne});

    // Blanks within the first 81 characters stay inside the piece; the cut comes at the first
    // blank after them (here the 82nd character), which the piece keeps.
    const QString words = QString(40, u'a') + u' ' + QString(40, u'b') + u' ' + QStringLiteral("ccc ddd");
    const QStringList pieces = DescriptionPieces(words);
    ASSERT_EQ(pieces.size(), 2);
    EXPECT_EQ(pieces[0], QString(40, u'a') + u' ' + QString(40, u'b') + u' ');
    EXPECT_EQ(pieces[1], QStringLiteral("ccc ddd"));
    EXPECT_EQ(pieces[0].size(), 82);
    // 81 characters before the first blank: the blank after them ends the piece.
    const QStringList tight = DescriptionPieces(QString(81, u'f') + QStringLiteral(" g h"));
    EXPECT_EQ(tight, (QStringList{QString(81, u'f') + u' ', QStringLiteral("g h")}));

    // A line break inside the first 81 characters stays in the piece; one later ends it.
    const QString lines = QStringLiteral("short.\r\n") + QString(90, u'e') + QStringLiteral("\r\nnext");
    const QStringList cut = DescriptionPieces(lines);
    ASSERT_EQ(cut.size(), 2);
    EXPECT_EQ(cut[0], QStringLiteral("short.\r\n") + QString(90, u'e') + QStringLiteral("\r\n"));
    EXPECT_EQ(cut[1], QStringLiteral("next"));
    EXPECT_EQ(cut.join(QString()), lines);
}

TEST(DemoFileLinesTest, TitleCountInTheSignPositionSizeWordsBoxTextsAndDescription)
{
    const std::vector<DemoRow> rows = {
        {0.1, QStringLiteral("0"), QStringLiteral("12"), QString(), QString()},
        {0.15, QStringLiteral("120"), QStringLiteral("15.5"), QStringLiteral("045"), QStringLiteral("6.0")},
        {0.0, QStringLiteral("270"), QStringLiteral("20"), QStringLiteral("180"), QStringLiteral("3")},
    };
    const QStringList lines = DemoFileLines(QStringLiteral("My demo"), rows, QStringLiteral("Watch B."));
    EXPECT_EQ(lines, (QStringList{QStringLiteral("My demo"), QStringLiteral(" 3"), QStringLiteral("MEDIUM, 0, 12"),
                                  QStringLiteral("LARGE, 120, 15.5, 045, 6.0"), QStringLiteral(", 270, 20, 180, 3"),
                                  QStringLiteral("Watch B.")}));

    // No description, no lines for it; line breaks inside a title or box would split a line.
    const QStringList bare = DemoFileLines(QStringLiteral("Two\r\nlines"),
                                           {{0.05, QStringLiteral("1\n0"), QStringLiteral("5"), {}, {}}}, QString());
    EXPECT_EQ(bare, (QStringList{QStringLiteral("Two lines"), QStringLiteral(" 1"), QStringLiteral("SMALL, 1 0, 5")}));
}

TEST_F(DemoFolder, AStoredDemoReadsBackAsItWasWritten)
{
    // A description as the reader makes it: paragraphs ended by CR LF, one of them long.
    const QString description =
        QStringLiteral("A long first paragraph that runs on well past the eighty characters a line of the file holds, "
                       "so that it is cut into pieces and joined again when read.\r\n\r\nShort one.\r\n");
    const std::vector<DemoRow> rows = {
        {0.1, QStringLiteral("0"), QStringLiteral("12"), {}, {}},
        {0.05, QStringLiteral("135"), QStringLiteral("9.5"), QStringLiteral("300"), QStringLiteral("4.5")},
    };
    platform::writeTextFile(folder() + QStringLiteral("stored.dem"),
                            DemoFileLines(QStringLiteral("Stored, with a comma"), rows, description));

    const DemoData d = ReadDemo(folder(), QStringLiteral("stored.dem"));
    EXPECT_EQ(d.title, QStringLiteral("Stored, with a comma"));
    ASSERT_EQ(d.vessels.size(), 2u);
    EXPECT_EQ(d.vessels[1].sizeFactor, 0.05);
    EXPECT_EQ(d.vessels[1].course, 135);
    EXPECT_EQ(d.vessels[1].speed, 9.5f);
    EXPECT_EQ(d.vessels[1].bearing, 300.0f);
    EXPECT_EQ(d.vessels[1].range, 4.5);
    EXPECT_EQ(d.description, description);

    // And stored again, it stays the same: nothing is added at each round.
    platform::writeTextFile(folder() + QStringLiteral("again.dem"), DemoFileLines(d.title, rows, d.description));
    EXPECT_EQ(ReadDemo(folder(), QStringLiteral("again.dem")).description, description);
}

TEST(StoredDemoPathTest, ADemoIsStoredOnlyInAFileEndingInDem)
{
    const struct {
        const char *chosen;
        const char *stored;   // nullptr: refused
    } cases[] = {
        {"/prog/Crossing.dem", "/prog/Crossing.dem"},
        {"/prog/Crossing.DEM", "/prog/Crossing.DEM"},
        {"/prog/Crossing", "/prog/Crossing.dem"},
        {"/prog/v1.2/Crossing", "/prog/v1.2/Crossing.dem"},   // a dot in a folder is no extension
        {"/prog/Yaw.txt", nullptr},
        {"/prog/blips.TXT", nullptr},
        {"/prog/default.tsd", nullptr},
        {"/prog/Crossing.dem.txt", nullptr},
        {"/prog/Crossing.", nullptr},
        {"/prog/Crossing.demo", nullptr},
    };
    for (const auto &c : cases) {
        const std::optional<QString> stored = StoredDemoPath(QString::fromLatin1(c.chosen));
        if (c.stored) {
            ASSERT_TRUE(stored) << c.chosen;
            EXPECT_EQ(*stored, QString::fromLatin1(c.stored)) << c.chosen;
        } else {
            EXPECT_FALSE(stored) << c.chosen;
        }
    }
}

TEST(DemoListTest, ItemsAreTwoBlanksTitleTabFileNameAndGiveTheFileNameBack)
{
    const QString item = DemoListItem(QStringLiteral("Head-on, close"), QStringLiteral("HeadOn.dem"));
    EXPECT_EQ(item, QStringLiteral("  Head-on, close\tHeadOn.dem"));
    EXPECT_EQ(DemoListFileName(item), QStringLiteral("HeadOn.dem"));
    EXPECT_EQ(DemoListFileName(QStringLiteral("  t\t  spaced.dem  ")), QStringLiteral("spaced.dem"));
    EXPECT_EQ(DemoListFileName(QString()), QString());
    // A Tab inside the title is shown as a blank, so the file name stays behind the first Tab.
    const QString tabbed = DemoListItem(QStringLiteral("a\tb"), QStringLiteral("x.dem"));
    EXPECT_EQ(tabbed, QStringLiteral("  a b\tx.dem"));
    EXPECT_EQ(DemoListFileName(tabbed), QStringLiteral("x.dem"));
}

TEST_F(DemoFolder, TheDescriptionWindowsTextIsTheTitleInCapitalsAndTheDescriptionBehindTheVesselLines)
{
    write("d.dem", "Head-on\r\n2\r\nMEDIUM, 0, 12\r\nwhatever, is, on, this, line\r\nFirst\r\nparagraph.\r\n");
    EXPECT_EQ(ReadDemoDescription(folder(), QStringLiteral("d.dem")),
              QStringLiteral("HEAD-ON\r\n\r\nFirst paragraph.\r\n"));
    write("short.dem", "Short\r\n3\r\nMEDIUM, 0, 12\r\n");
    try {
        ReadDemoDescription(folder(), QStringLiteral("short.dem"));
        FAIL() << "read";
    } catch (const platform::RuntimeError &e) {
        EXPECT_EQ(e.number(), 62);
    }
}
