#include "support/ErrorNumber.h"
#include "platform/TextInput.h"

#include "platform/RuntimeError.h"
#include "support/FifoRelease.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <random>
#include <thread>
#include <vector>

using namespace platform;
using testsupport::errorOf;

namespace {

class TextInputTest : public ::testing::Test {
protected:
    QString file(const QByteArray &bytes, const QString &name = QStringLiteral("f.txt"))
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    QTemporaryDir dir;
};

QStringList allLines(TextInput &in)
{
    QStringList lines;
    while (!in.atEnd())
        lines << in.readLine();
    return lines;
}

using testsupport::FifoRelease;

}   // namespace

TEST_F(TextInputTest, LinesEndAtCrLfLfOrCr)
{
    struct Case {
        QByteArray bytes;
        QStringList lines;
    };
    const std::vector<Case> cases = {
        {"", {}},
        {"one", {"one"}},
        {"one\r\ntwo\r\n", {"one", "two"}},
        {"one\ntwo\n", {"one", "two"}},
        {"one\rtwo\r", {"one", "two"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"\r\n", {""}},
        {"a\n\rb", {"a", "", "b"}},   // LF then CR: two line ends
        {"a\r\r\nb", {"a", "", "b"}},
        {"  padded , kept  \r\n", {"  padded , kept  "}},
    };
    for (const Case &c : cases) {
        TextInput in(file(c.bytes));
        EXPECT_EQ(allLines(in), c.lines) << c.bytes.toStdString();
    }
}

TEST_F(TextInputTest, ReadingPastTheEndIsError62)
{
    TextInput empty(file(""));
    EXPECT_TRUE(empty.atEnd());
    EXPECT_EQ(errorOf([&] { empty.readLine(); }), err::InputPastEndOfFile);
    EXPECT_EQ(errorOf([&] { empty.readField(); }), err::InputPastEndOfFile);
    EXPECT_EQ(errorOf([&] { empty.readNumber(); }), err::InputPastEndOfFile);

    TextInput in(file("1, 2\r\n   \r\n"));
    EXPECT_EQ(in.readNumber(), 1);
    EXPECT_EQ(in.readNumber(), 2);
    EXPECT_FALSE(in.atEnd());                                                // a blank line is left
    EXPECT_EQ(errorOf([&] { in.readNumber(); }), err::InputPastEndOfFile);   // fewer values than asked for
}

TEST_F(TextInputTest, TextFieldsOfListInput)
{
    struct Case {
        QByteArray bytes;
        QStringList fields;
    };
    const std::vector<Case> cases = {
        {"a,b\r\nc", {"a", "b", "c"}},
        {"  a  ,\tb\t\r\n", {"a", "b"}},
        {"two words , next", {"two words", "next"}},
        {"a,,b", {"a", "", "b"}},
        {"a,\r\nb", {"a", "", "b"}},   // the field between the comma and the line end
        {"\r\nb", {"", "b"}},          // an empty line is an empty field
        {"\"x, y\",z", {"x, y", "z"}},
        {"  \"  spaced  \"  , z", {"  spaced  ", "z"}},
        {"\"ab\"cd,e", {"ab", "e"}},            // text after the closing quote is dropped
        {"\"open\r\nnext", {"open", "next"}},   // an unclosed quote ends with its line
        {"SMALL, 90, 12.5\r\n", {"SMALL", "90", "12.5"}},
    };
    for (const Case &c : cases) {
        TextInput in(file(c.bytes));
        QStringList fields;
        while (!in.atEnd())
            fields << in.readField();
        EXPECT_EQ(fields, c.fields) << c.bytes.toStdString();
    }
}

TEST_F(TextInputTest, NumbersOfListInput)
{
    struct Case {
        QByteArray bytes;
        std::vector<double> values;
    };
    const std::vector<Case> cases = {
        {"1,2,3", {1, 2, 3}},
        {"3\r\n2\r\n0.0015\r\n", {3, 2, 0.0015}},   // one to a line
        {"8 2 0.05", {8, 2, 0.05}},                 // blanks separate numbers too
        {"1\r\n\r\n\r\n2", {1, 2}},                 // blank lines between numbers are skipped
        {"  -1.5e2 , .5,5. ,+7", {-150, 0.5, 5, 7}},
        {"1,,2", {1, 0, 2}},   // an empty field reads as 0
        {"1, ,2", {1, 0, 2}},
        {"12abc,3", {12, 3}},   // the leading number of the field
        {"1.5.2,1e,2E+1x", {1.5, 1, 20}},
        {"\"7\", 8", {7, 8}},
        {"1e-400", {0}},   // too small reads as zero
        {"00012.50e+01", {125}},
    };
    for (const Case &c : cases) {
        TextInput in(file(c.bytes));
        std::vector<double> values;
        while (!in.atEnd())
            values.push_back(in.readNumber());
        EXPECT_EQ(values, c.values) << c.bytes.toStdString();
    }
}

TEST_F(TextInputTest, ANumberReadOfTextIsATypeMismatch)
{
    struct Case {
        QByteArray bytes;
        int error;
    };
    const std::vector<Case> cases = {
        {"abc", err::TypeMismatch},   {"-", err::TypeMismatch}, {".", err::TypeMismatch},  {"e5", err::TypeMismatch},
        {"\"x\"", err::TypeMismatch}, {"1e999", err::Overflow}, {"-1e400", err::Overflow},
    };
    for (const Case &c : cases) {
        TextInput in(file(c.bytes));
        EXPECT_EQ(errorOf([&] { in.readNumber(); }), c.error) << c.bytes.toStdString();
    }
}

TEST_F(TextInputTest, LinesFieldsAndNumbersMixAsAFileOfRecordsNeeds)
{
    TextInput in(file("Crossing, two vessels\r\n 2 \r\nsmall, 45, 12\r\n"
                      "Large ,120,15, 45, 6\r\nFirst line of text\r\n\r\nlast"));
    EXPECT_EQ(in.readLine(), "Crossing, two vessels");
    EXPECT_EQ(in.readNumber(), 2);
    EXPECT_EQ(in.readField(), "small");
    EXPECT_EQ(in.readNumber(), 45);
    EXPECT_EQ(in.readNumber(), 12);
    EXPECT_EQ(in.readField(), "Large");
    for (double v : {120, 15, 45, 6})
        EXPECT_EQ(in.readNumber(), v);
    EXPECT_EQ(allLines(in), (QStringList{"First line of text", "", "last"}));
}

TEST_F(TextInputTest, TextIsUtf8WhenValidElseTheAnsiCodePage)
{
    struct Case {
        QByteArray bytes;
        QString text;
    };
    const std::vector<Case> cases = {
        {"caf\xC3\xA9", QStringLiteral(u"café")},
        {"caf\xE9", QStringLiteral(u"café")},                                // Latin-1 letter
        {"it\x92s \x96 \x80", QStringLiteral(u"it\u2019s \u2013 \u20AC")},   // Windows-1252 punctuation
        {"\xEF\xBB\xBF"
         "DESCRIPTION x",
         QStringLiteral("DESCRIPTION x")},                             // byte-order mark dropped
        {"\xC3\xA9 and \xE9", QStringLiteral(u"Ã© and é")},            // not valid UTF-8 as a whole
        {"ab\xE2\x82", QStringLiteral(u"ab\u00E2\u201A")},             // a cut-off sequence is not UTF-8
        {QByteArray("a\0b", 3), QStringView(u"a\0b", 3).toString()},   // NUL is just a character
    };
    for (const Case &c : cases) {
        TextInput in(file(c.bytes));
        EXPECT_EQ(in.readLine(), c.text) << c.bytes.toHex().toStdString();
        EXPECT_TRUE(in.atEnd());
    }
}

TEST_F(TextInputTest, AHugeLineIsReadWhole)
{
    QByteArray big(6 * 1024 * 1024, 'x');
    big[3] = ',';
    TextInput in(file(big + "\r\nnext"));
    EXPECT_EQ(in.readLine().size(), big.size());
    EXPECT_EQ(in.readLine(), "next");

    TextInput fields(file(big));
    EXPECT_EQ(fields.readField(), "xxx");
    EXPECT_EQ(fields.readField().size(), big.size() - 4);
}

TEST_F(TextInputTest, BinaryDataGivesOddTextButNoFault)
{
    std::mt19937 random(7);
    QByteArray bytes(64 * 1024, '\0');
    for (char &b : bytes)
        b = static_cast<char>(random() & 0xFF);
    const QString path = file(bytes);
    TextInput lines(path);
    int count = 0;
    while (!lines.atEnd() && count < 1'000'000) {
        lines.readLine();
        ++count;
    }
    EXPECT_TRUE(lines.atEnd());
    TextInput fields(path);
    while (!fields.atEnd())
        fields.readField();
    TextInput numbers(path);
    int errors = 0;
    while (!numbers.atEnd()) {
        try {
            numbers.readNumber();
        } catch (const RuntimeError &e) {
            EXPECT_TRUE(e.number() == err::TypeMismatch || e.number() == err::InputPastEndOfFile
                        || e.number() == err::Overflow)
                << e.number();
            ++errors;
            numbers.readField();   // step over the field that is not a number
        }
    }
    EXPECT_GT(errors, 0);
}

TEST_F(TextInputTest, OpeningErrors)
{
    QDir(dir.path()).mkdir("folder");
    EXPECT_EQ(errorOf([&] { TextInput(dir.filePath("missing.txt")); }), err::FileNotFound);
    EXPECT_EQ(errorOf([&] { TextInput(dir.filePath("nofolder/missing.txt")); }), err::PathNotFound);
    EXPECT_EQ(errorOf([&] { TextInput(dir.filePath("folder")); }), err::PathFileAccessError);
    const QString notAFolder = file("x", "plain.txt");
    EXPECT_EQ(errorOf([&] { TextInput(notAFolder + "/inside.txt"); }), err::PathNotFound);
}

// Permissions do not stop the superuser (as whom the tests run in CI), but the kernel's
// write-only settings refuse even it: those stand in for an unreadable file there.
TEST_F(TextInputTest, AnUnreadableFileIsPermissionDenied)
{
    QString path;
    if (geteuid() != 0) {
        path = file("secret");
        QFile::setPermissions(path, QFileDevice::WriteOwner);
    } else {
        for (const char *candidate :
             {"/proc/sys/vm/compact_memory", "/proc/sys/net/ipv4/route/flush", "/proc/sys/net/ipv6/route/flush"}) {
            const int fd = ::open(candidate, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
            else if (errno == EACCES)
                path = QString::fromLatin1(candidate);
            if (!path.isEmpty())
                break;
        }
        if (path.isEmpty())
            GTEST_SKIP() << "running as the superuser, and no file here refuses it reading";
    }
    EXPECT_EQ(errorOf([&] { TextInput in(path); }), err::PermissionDenied) << path.toStdString();
}

// A FIFO, a device or a link to one named like a program file would block or never end:
// only regular files are read, and no reader waits for one that is not.
TEST_F(TextInputTest, OnlyRegularFilesAreRead)
{
    const QString fifo = dir.filePath("default.tsd");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    ASSERT_TRUE(QFile::link(fifo, dir.filePath("link.tsd")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), dir.filePath("blips.txt")));
    const QString regular = file("VESSEL 1,1,0,5,S\r\n", "real.tsd");
    ASSERT_TRUE(QFile::link(regular, dir.filePath("link-to-real.tsd")));
    FifoRelease release(fifo);
    for (const char *name : {"default.tsd", "link.tsd", "blips.txt", "BLIPS.TXT"}) {
        SCOPED_TRACE(name);
        const auto start = std::chrono::steady_clock::now();
        const int error = errorOf([&] { TextInput::openInFolder(dir.path(), QString::fromLatin1(name)); });
        EXPECT_EQ(error, err::PathFileAccessError);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << "it waited";
    }
    EXPECT_EQ(errorOf([&] { readWholeFile(QStringLiteral("/dev/null"), 100); }), err::PathFileAccessError);
    // A link to a regular file is read as that file.
    TextInput linked(dir.filePath("link-to-real.tsd"));
    EXPECT_EQ(linked.readLine(), "VESSEL 1,1,0,5,S");
}

// No text file of the programs comes near the limit; a larger one is refused, not read.
TEST_F(TextInputTest, AFileLargerThanAnyRealOneIsRefused)
{
    EXPECT_EQ(readWholeFile(file("0123456789"), 10), QByteArray("0123456789"));
    EXPECT_EQ(errorOf([&] { readWholeFile(file("0123456789!"), 10); }), err::PathFileAccessError);
    EXPECT_EQ(readWholeFile(file(""), 10), QByteArray());

    const QString huge = file("");
    ASSERT_TRUE(QFile::resize(huge, TextFileLimit + 1));   // sparse: no disk space needed
    try {
        TextInput in(huge);
        ADD_FAILURE() << "read a file larger than the limit";
    } catch (const RuntimeError &e) {
        EXPECT_EQ(e.number(), err::PathFileAccessError);
        EXPECT_TRUE(e.description().startsWith(standardErrorText(err::PathFileAccessError) + ": "))
            << e.description().toStdString();
        EXPECT_TRUE(errorDetail(e).contains("larger than")) << e.description().toStdString();
    }
}

TEST_F(TextInputTest, OpenInFolderFindsTheNameWithoutRegardToCase)
{
    file("DESCRIPTION Harbour\r\n", "Harbour.TSD");
    TextInput in = TextInput::openInFolder(dir.path() + "/", "harbour.tsd");
    EXPECT_EQ(in.readLine(), "DESCRIPTION Harbour");
    EXPECT_EQ(errorOf([&] { TextInput::openInFolder(dir.path(), "other.tsd"); }), err::FileNotFound);
    EXPECT_EQ(errorOf([&] { TextInput::openInFolder(dir.path() + "/gone/", "harbour.tsd"); }), err::PathNotFound);
    EXPECT_EQ(errorOf([&] { TextInput::openInFolder(dir.path(), "../x.tsd"); }), err::FileNotFound);
}

TEST_F(TextInputTest, TheLineOfTheLastValueRead)
{
    TextInput numbers(file("1,2\r\n\r\n  3\n4\r5,\r\n,\r\n  6"));
    for (const int line : {1, 1, 3, 4, 5, 6, 7}) {
        numbers.readNumber();
        EXPECT_EQ(numbers.lineOfLastValue(), line);
    }
    TextInput lines(file("a\r\nb\r\n\r\nc"));
    for (const int line : {1, 2, 3, 4}) {
        lines.readLine();
        EXPECT_EQ(lines.lineOfLastValue(), line);
    }
    TextInput fields(file("x, y\r\n\"z\"\n"));
    for (const int line : {1, 1, 2}) {
        fields.readField();
        EXPECT_EQ(fields.lineOfLastValue(), line);
    }
}

TEST_F(TextInputTest, ReadingAfterCloseIsBadFileNumber)
{
    TextInput in(file("a\r\nb"));
    EXPECT_TRUE(in.isOpen());
    in.close();
    EXPECT_FALSE(in.isOpen());
    EXPECT_EQ(errorOf([&] { in.readLine(); }), err::BadFileNameOrNumber);
    EXPECT_EQ(errorOf([&] { in.readNumber(); }), err::BadFileNameOrNumber);
    EXPECT_EQ(errorOf([&] { (void)in.atEnd(); }), err::BadFileNameOrNumber);
}
