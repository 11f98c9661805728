#include "shoalmark/model/BlipsFile.h"

#include "platform/RuntimeError.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

class BlipsFile : public ::testing::Test {
protected:
    QString write(const QByteArray &bytes)
    {
        const QString path = dir.filePath("blips.txt");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    QTemporaryDir dir;
};

}   // namespace

TEST_F(BlipsFile, ThreeValuesHoweverSeparated)
{
    struct Case {
        QByteArray text;
        std::int16_t extent, width;
        float chartScale;
    };
    const std::vector<Case> cases = {
        {"5,4,0.06\r\n", 5, 4, 0.06f},
        {"5\r\n4\r\n0.06\r\n", 5, 4, 0.06f},
        {"  5   4\t0.06", 5, 4, 0.06f},
        {"5,\r\n4 ,\r\n  0.06", 5, 4, 0.06f},
        {"2.5,3.5,1.25", 2, 4, 1.25f},                   // ties to even
        {"5,4,0.06,99\r\nmore text\r\n", 5, 4, 0.06f},   // anything after the third ignored
        {"5,4,0.06 and a comment", 5, 4, 0.06f},
        {",4,1", 0, 4, 1.0f},   // an empty field reads as 0
        // The edges of the ranges the radar can draw with, after rounding.
        {"-0.5,1.4,0.001", 0, 1, 0.001f},
        {"100.5,10.5,2", 100, 10, 2.0f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const BlipSettings s = ReadBlipsFile(write(c.text));
        EXPECT_EQ(s.extent, c.extent);
        EXPECT_EQ(s.width, c.width);
        EXPECT_EQ(s.chartScale, c.chartScale);
    }
}

TEST_F(BlipsFile, UnreadableFilesAreRefusedClearly)
{
    struct Case {
        QByteArray text;
        int number;
        QString description;
    };
    const std::vector<Case> cases = {
        {"", 62, "Input past end of file: \"blips.txt\" holds fewer than three values"},
        {"5,4\r\n", 62, "Input past end of file: \"blips.txt\" holds fewer than three values"},
        {"five,4,0.06", 13, "Type mismatch: the first value (echo extent) of \"blips.txt\" is not a number"},
        {"5,x4,0.06", 13, "Type mismatch: the second value (echo width) of \"blips.txt\" is not a number"},
        {"5,4,scale", 13, "Type mismatch: the third value (chart scale) of \"blips.txt\" is not a number"},
        {"32767.5,4,1", 6, "Overflow: the first value (echo extent) of \"blips.txt\" is beyond a whole number's range"},
        {"5,-40000,1", 6, "Overflow: the second value (echo width) of \"blips.txt\" is beyond a whole number's range"},
        {"5,4,1E39", 6, "Overflow: the third value (chart scale) of \"blips.txt\" is too large"},
        {"5,4,1E999", 6, "Overflow: the third value (chart scale) of \"blips.txt\""},
        // Values the radar cannot draw with: each named with its line and the range it needs.
        {"-1,4,0.06", 380,
         "Invalid property value: the first value (echo extent) of \"blips.txt\" is -1 on line 1; "
         "it must be from 0 to 100"},
        {"101,4,0.06", 380,
         "Invalid property value: the first value (echo extent) of \"blips.txt\" is 101 on line 1; "
         "it must be from 0 to 100"},
        {"-32768.5,4,0.06", 380,
         "Invalid property value: the first value (echo extent) of \"blips.txt\" is -32768 on "
         "line 1; it must be from 0 to 100"},
        {"5\r\n0.5\r\n0.06", 380,
         "Invalid property value: the second value (echo width) of \"blips.txt\" is 0 on "
         "line 2; it must be from 1 to 10"},
        {"5,\r\n\r\n  32767.4 ,0.06", 380,
         "Invalid property value: the second value (echo width) of \"blips.txt\" is "
         "32767 on line 3; it must be from 1 to 10"},
        {"5,-4,0.06", 380,
         "Invalid property value: the second value (echo width) of \"blips.txt\" is -4 on line 1; "
         "it must be from 1 to 10"},
        {"5,4,0", 380,
         "Invalid property value: the third value (chart scale) of \"blips.txt\" is 0 on line 1; "
         "it must be above 0 and at most 2"},
        {"5,4,-0.06", 380,
         "Invalid property value: the third value (chart scale) of \"blips.txt\" is -0.06 on line 1; "
         "it must be above 0 and at most 2"},
        {"5,4\n3.4E+38", 380,
         "Invalid property value: the third value (chart scale) of \"blips.txt\" is 3.4E+38 on "
         "line 2; it must be above 0 and at most 2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const QString path = write(c.text);
        try {
            ReadBlipsFile(path);
            ADD_FAILURE() << "read without an error";
        } catch (const RuntimeError &e) {
            EXPECT_EQ(e.number(), c.number);
            EXPECT_EQ(e.description(), c.description);
        }
    }
}

TEST_F(BlipsFile, ALinkToAnEndlessDeviceIsRefused)
{
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), dir.filePath("blips.txt")));
    try {
        ReadBlipsFile(dir.filePath("blips.txt"));
        ADD_FAILURE() << "read without an error";
    } catch (const RuntimeError &e) {
        EXPECT_EQ(e.number(), 75);
        EXPECT_EQ(e.description(), QStringLiteral("Path/File access error: \"blips.txt\" is not a regular file"));
    }
}

TEST_F(BlipsFile, MissingFileIsFileNotFound)
{
    try {
        ReadBlipsFile(dir.filePath("blips.txt"));
        ADD_FAILURE() << "read without an error";
    } catch (const RuntimeError &e) {
        EXPECT_EQ(e.number(), 53);
        EXPECT_EQ(e.description(), QStringLiteral("File not found: \"blips.txt\""));
    }
}
