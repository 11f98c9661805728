#include "platform/FileLookup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

using namespace platform;

namespace {

class FileLookupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char *name : {"Yaw.txt", "DATA.TXT", "Data.txt", "default.tsd", "DEFAULT.TSD", ".profile"})
            touch(name);
        QDir(dir.path()).mkdir("charts");
        QDir(dir.path()).mkdir("blips.txt");   // a folder, not a file
        touch("BLIPS.TXT");
    }
    void touch(const QString &name)
    {
        QFile f(QDir(dir.path()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The name part of what findFile gives, or "-" for nothing.
    QString found(const QString &name, const QString &folder = QString())
    {
        const QString where = folder.isNull() ? dir.path() + "/" : folder;
        const std::optional<QString> path = findFile(where, name);
        if (!path)
            return QStringLiteral("-");
        EXPECT_TRUE(path->startsWith(where)) << path->toStdString();
        return path->mid(where.size());
    }
    QTemporaryDir dir;
};

}   // namespace

TEST_F(FileLookupTest, ExactNameFirstThenTheNameWithoutRegardToCase)
{
    struct Case {
        const char *name;
        const char *expected;
    };
    const std::vector<Case> cases = {
        {"Yaw.txt", "Yaw.txt"},
        {"YAW.TXT", "Yaw.txt"},
        {"yaw.txt", "Yaw.txt"},
        {"Data.txt", "Data.txt"},   // the exact one, though DATA.TXT comes first
        {"data.txt", "DATA.TXT"},   // several: the first in name order
        {"default.tsd", "default.tsd"},
        {"Default.Tsd", "DEFAULT.TSD"},
        {"blips.txt", "BLIPS.TXT"},   // the exact name is a folder
        {".PROFILE", ".profile"},
        {"charts", "-"},   // folders are not files
        {"missing.txt", "-"},
        {"", "-"},
        {".", "-"},
        {"..", "-"},
        {"charts/../Yaw.txt", "-"},
        {"../Yaw.txt", "-"},
        {"sub\\Yaw.txt", "-"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(found(QString::fromUtf8(c.name)), QString::fromUtf8(c.expected)) << c.name;
    EXPECT_EQ(found(QStringView(u"Yaw.txt\0x", 9).toString()), "-");
}

TEST_F(FileLookupTest, FolderWithOrWithoutTrailingSlash)
{
    EXPECT_EQ(findFile(dir.path(), "yaw.TXT"), dir.path() + "/Yaw.txt");
    EXPECT_EQ(findFile(dir.path() + "/", "yaw.TXT"), dir.path() + "/Yaw.txt");
    EXPECT_EQ(findFile(dir.filePath("gone"), "Yaw.txt"), std::nullopt);
}

TEST_F(FileLookupTest, FileExistsUsesTheSameLookup)
{
    EXPECT_TRUE(fileExists(dir.path(), "YAW.TXT"));
    EXPECT_TRUE(fileExists(dir.path(), "Yaw.txt"));
    EXPECT_FALSE(fileExists(dir.path(), "charts"));
    EXPECT_FALSE(fileExists(dir.path(), "nothing.tsd"));
    EXPECT_FALSE(fileExists(dir.path(), "../" + QDir(dir.path()).dirName() + "/Yaw.txt"));
}

TEST(FilePaths, JoinPutsOneSlashBetween)
{
    EXPECT_EQ(joinPath("/prog/bin/", "a.tsd"), "/prog/bin/a.tsd");
    EXPECT_EQ(joinPath("/prog/bin", "a.tsd"), "/prog/bin/a.tsd");
    EXPECT_EQ(joinPath("", "a.tsd"), "a.tsd");
}
