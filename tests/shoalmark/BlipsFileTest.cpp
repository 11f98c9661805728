#include "shoalmark/BlipsFile.h"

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

} // namespace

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
        {"2.5,3.5,1.25", 2, 4, 1.25f},                 // ties to even
        {"5,4,0.06,99\r\nmore text\r\n", 5, 4, 0.06f},  // anything after the third ignored
        {"5,4,0.06 and a comment", 5, 4, 0.06f},
        {"-32768.5,32767.4,3.4E+38", -32768, 32767, 3.4e38f},
        {",4,1", 0, 4, 1.0f},                          // an empty field reads as 0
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
