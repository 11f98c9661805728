#include "platform/FileListBox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::FileListBox;

TEST(FileListBox, ListsTheMatchingFilesInNameOrderOnRefresh)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char *name : {"b.tsd", "A.TSD", "c.dsc", "a2.tsd"}) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    FileListBox list;
    list.Path = dir.path() + QLatin1Char('/');
    list.Pattern = QStringLiteral("*.tsd");
    EXPECT_EQ(list.ListCount(), 0) << "nothing before the first refresh";
    list.Refresh();
    ASSERT_EQ(list.ListCount(), 3);
    EXPECT_EQ(list.List(0), QStringLiteral("A.TSD"));
    EXPECT_EQ(list.List(1), QStringLiteral("a2.tsd"));
    EXPECT_EQ(list.List(2), QStringLiteral("b.tsd"));
    EXPECT_EQ(list.List(3), QString());
    EXPECT_EQ(list.List(-1), QString());

    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("b.tsd"))));
    list.Refresh();
    EXPECT_EQ(list.ListCount(), 2);
}

TEST(FileListBox, AFolderThatCannotBeListedListsNothing)
{
    FileListBox list;
    list.Path = QStringLiteral("/nonexistent folder of the test/");
    list.names = QStringList{QStringLiteral("stale.tsd")};
    list.Refresh();
    EXPECT_EQ(list.ListCount(), 0);
}
