#include "platform/FolderListing.h"

#include "platform/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <vector>

using namespace platform;

namespace {
void touch(const QString &path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
}
}   // namespace

TEST(FolderListing, PatternsMatchWithoutRegardToCase)
{
    struct Case {
        const char *name;
        const char *pattern;
        bool matches;
    };
    const std::vector<Case> cases = {
        {"default.tsd", "*.tsd", true},
        {"HARBOUR.TSD", "*.tsd", true},
        {"Mixed.Tsd", "*.TSD", true},
        {".tsd", "*.tsd", true},
        {"a.tsdx", "*.tsd", false},
        {"a.tsd.bak", "*.tsd", false},
        {"tsd", "*.tsd", false},
        {"a.dem", "*.tsd", false},
        {"ab", "a?", true},
        {"a", "a?", false},
        {"abc", "a?", false},
        {"anything", "*", true},
        {"abcbc", "a*bc", true},
        {"axbyc", "a*b*c", true},
        {"axc", "a*b*c", false},
        {"[a].tsd", "[a].tsd", true},   // brackets are plain characters
        {"a.tsd", "[a].tsd", false},
        {"x.tsd", "", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(matchesPattern(QString::fromUtf8(c.name), QString::fromUtf8(c.pattern)), c.matches)
            << c.name << " / " << c.pattern;
}

TEST(FolderListing, NameOrderIgnoresCaseAndBreaksTiesByExactName)
{
    QStringList names = {"b.tsd", "a.tsd", "C.tsd", "A.tsd", "Ab.tsd", "a_b.tsd"};
    std::sort(names.begin(), names.end(), precedesByName);
    EXPECT_EQ(names, (QStringList{"A.tsd", "a.tsd", "a_b.tsd", "Ab.tsd", "b.tsd", "C.tsd"}));
}

TEST(FolderListing, ListsMatchingFilesInNameOrder)
{
    QTemporaryDir dir;
    const QDir d(dir.path());
    for (const char *name : {"harbour.tsd", "Channel.TSD", "buoys.tsd", "notes.dsc", "x.tsdx", ".hidden.tsd"})
        touch(d.filePath(name));
    d.mkdir("folder.tsd");
    QFile::link(d.filePath("buoys.tsd"), d.filePath("link.tsd"));
    QFile::link(d.filePath("nowhere"), d.filePath("broken.tsd"));
    const QStringList expected = {"buoys.tsd", "Channel.TSD", "harbour.tsd", "link.tsd"};
    EXPECT_EQ(listFiles(dir.path(), "*.tsd"), expected);
    EXPECT_EQ(listFiles(dir.path() + "/", "*.TSD"), expected);
    EXPECT_EQ(listFiles(dir.path(), "*.dem"), QStringList{});
    EXPECT_EQ(listFiles(dir.path(), "*.dsc"), QStringList{"notes.dsc"});
}

TEST(FolderListing, AMissingFolderIsPathNotFound)
{
    QTemporaryDir dir;
    int error = 0;
    try {
        listFiles(dir.filePath("gone"), "*.tsd");
    } catch (const RuntimeError &e) {
        error = e.number();
    }
    EXPECT_EQ(error, err::PathNotFound);
}
