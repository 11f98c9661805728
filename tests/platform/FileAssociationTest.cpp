#include "support/EnvSetting.h"
#include "platform/FileAssociation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

using testsupport::EnvSetting;

using namespace platform;

// Readable failure messages.
static void PrintTo(const QStringList &list, std::ostream *os)
{
    *os << "{[" << list.join(QStringLiteral("] [")).toStdString() << "]}";
}

namespace {

bool writeFile(const QString &path, const QByteArray &content, bool executable = false)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
        return false;
    f.close();
    return !executable || f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A desktop of the test's own: data folders, and a PATH with a stand-in xdg-mime.
class FileAssociation : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(root.isValid()); }
    QString path(const QString &relative) const { return root.filePath(relative); }

    // xdg-mime that logs its arguments and prints the given answers.
    void installXdgMime(const QByteArray &filetypeAnswer, const QByteArray &defaultAnswer)
    {
        ASSERT_TRUE(writeFile(path(QStringLiteral("bin/xdg-mime")),
                              "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$FAKE_XDG_LOG\"\n"
                              "case \"$2\" in filetype) printf '"
                                  + filetypeAnswer + "';; default) printf '" + defaultAnswer + "';; esac\n",
                              true));
    }
    QStringList xdgArguments() const
    {
        QFile f(path(QStringLiteral("xdg.log")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        lines.removeAll(QString());
        return lines;
    }

    QTemporaryDir root;
    EnvSetting pathSetting{"PATH", path(QStringLiteral("bin")) + QStringLiteral(":/usr/bin:/bin")};
    EnvSetting dataHome{"XDG_DATA_HOME", path(QStringLiteral("home"))};
    EnvSetting dataDirs{"XDG_DATA_DIRS",
                        path(QStringLiteral("sys1")) + QLatin1Char(':') + path(QStringLiteral("sys2"))};
    EnvSetting log{"FAKE_XDG_LOG", path(QStringLiteral("xdg.log"))};
};

}   // namespace

TEST_F(FileAssociation, MimeTypeOfAFileIsAskedWithItsAbsolutePath)
{
    installXdgMime("text/html; charset=us-ascii\\n", "");
    ASSERT_TRUE(writeFile(path(QStringLiteral("-page.htm")), "<HTML> <\\HTML>\n"));
    const QString before = QDir::currentPath();
    QDir::setCurrent(root.path());
    EXPECT_EQ(mimeTypeOfFile(QStringLiteral("-page.htm")), QStringLiteral("text/html"));
    QDir::setCurrent(before);
    EXPECT_EQ(xdgArguments(), QStringList({"query", "filetype", path(QStringLiteral("-page.htm"))}));
    EXPECT_EQ(mimeTypeOfFile(path(QStringLiteral("missing.htm"))), QString());
}

TEST_F(FileAssociation, DefaultApplicationIsADesktopFileId)
{
    struct Case {
        QByteArray answer;
        QString id;
    };
    const Case cases[] = {
        {"firefox-esr.desktop\\n", "firefox-esr.desktop"},
        {"  web.desktop  \\n", "web.desktop"},
        {"a.desktop;b.desktop\\n", "a.desktop"},
        {"", ""},
        {"not-a-desktop-file\\n", ""},
        {"../../evil.desktop\\n", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        installXdgMime("", c.answer);
        EXPECT_EQ(defaultApplication(QStringLiteral("text/html")), c.id);
        EXPECT_EQ(xdgArguments(), QStringList({"query", "default", "text/html"}));
    }
}

TEST_F(FileAssociation, WithoutXdgMimeThereIsNoAssociation)
{
    EnvSetting onlyEmpty("PATH", path(QStringLiteral("nothing here")));
    ASSERT_TRUE(writeFile(path(QStringLiteral("page.htm")), "<HTML> <\\HTML>\n"));
    EXPECT_EQ(mimeTypeOfFile(path(QStringLiteral("page.htm"))), QString());
    EXPECT_EQ(defaultApplication(QStringLiteral("text/html")), QString());
    EXPECT_EQ(defaultProgramForFile(path(QStringLiteral("page.htm"))), QString());
}

TEST_F(FileAssociation, DesktopFilesAreFoundInTheDataFoldersInOrder)
{
    const QByteArray entry = "[Desktop Entry]\nExec=true\n";
    ASSERT_TRUE(writeFile(path(QStringLiteral("sys1/applications/both.desktop")), entry));
    ASSERT_TRUE(writeFile(path(QStringLiteral("sys2/applications/both.desktop")), entry));
    ASSERT_TRUE(writeFile(path(QStringLiteral("home/applications/both.desktop")), entry));
    ASSERT_TRUE(writeFile(path(QStringLiteral("sys2/applications/only2.desktop")), entry));
    ASSERT_TRUE(writeFile(path(QStringLiteral("sys1/applications/kde4/kate.desktop")), entry));
    EXPECT_EQ(findDesktopFile(QStringLiteral("both.desktop")), path(QStringLiteral("home/applications/both.desktop")));
    EXPECT_EQ(findDesktopFile(QStringLiteral("only2.desktop")),
              path(QStringLiteral("sys2/applications/only2.desktop")));
    EXPECT_EQ(findDesktopFile(QStringLiteral("kde4-kate.desktop")),
              path(QStringLiteral("sys1/applications/kde4/kate.desktop")));
    EXPECT_EQ(findDesktopFile(QStringLiteral("missing.desktop")), QString());
    EXPECT_EQ(findDesktopFile(QStringLiteral("kde4/kate.desktop")), QString());
    {
        EnvSetting noHome("XDG_DATA_HOME", std::nullopt);
        EnvSetting home("HOME", path(QStringLiteral("userhome")));
        ASSERT_TRUE(writeFile(path(QStringLiteral("userhome/.local/share/applications/both.desktop")), entry));
        EXPECT_EQ(findDesktopFile(QStringLiteral("both.desktop")),
                  path(QStringLiteral("userhome/.local/share/applications/both.desktop")));
    }
}

TEST_F(FileAssociation, ExecKeyNamesTheProgram)
{
    ASSERT_TRUE(writeFile(path(QStringLiteral("bin/browser")), "#!/bin/sh\n", true));
    ASSERT_TRUE(writeFile(path(QStringLiteral("my apps/web \"browser\"")), "#!/bin/sh\n", true));
    ASSERT_TRUE(writeFile(path(QStringLiteral("apps/notexec")), "#!/bin/sh\n", false));
    const QString spaced = path(QStringLiteral("my apps/web \\\\\"browser\\\\\""));   // as escaped in the file
    struct Case {
        QByteArray content;
        QString program;
    };
    const Case cases[] = {
        {"[Desktop Entry]\nExec=browser %u\n", path(QStringLiteral("bin/browser"))},
        {"[Desktop Entry]\nName=X\nExec = browser\n", path(QStringLiteral("bin/browser"))},
        {"[Desktop Entry]\nExec=\"" + spaced.toUtf8() + "\" --new-window %U\n",
         path(QStringLiteral("my apps/web \"browser\""))},
        {"[Desktop Entry]\nExec=" + path(QStringLiteral("my\\sapps/web \"browser\"")).toUtf8() + "\n", QString()},
        {"[Desktop Action new]\nExec=other\n[Desktop Entry]\nExec=browser %u\n", path(QStringLiteral("bin/browser"))},
        {"[Desktop Entry]\nName=X\n[Desktop Action new]\nExec=browser\n", QString()},
        {"[Desktop Entry]\n# Exec=browser\n", QString()},
        {"[Desktop Entry]\nExec=bin/browser\n", QString()},   // relative paths are not allowed
        {"[Desktop Entry]\nExec=\"" + path(QStringLiteral("bin/browser")).toUtf8() + " %u\n",
         QString()},   // unclosed quote
        {"[Desktop Entry]\nExec=missing-program %u\n", QString()},
        {"[Desktop Entry]\nExec=" + path(QStringLiteral("apps/notexec")).toUtf8() + "\n", QString()},
        {"[Desktop Entry]\nExec=\n", QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.content.toStdString());
        ASSERT_TRUE(writeFile(path(QStringLiteral("entry.desktop")), c.content));
        EXPECT_EQ(programOfDesktopFile(path(QStringLiteral("entry.desktop"))), c.program);
    }
    EXPECT_EQ(programOfDesktopFile(path(QStringLiteral("no-such.desktop"))), QString());
}

TEST(ExecLine, ArgumentsByTheDesktopEntryRules)
{
    const QString url = QStringLiteral("https://example.test/a b?q=\"x\";$(id)&'z'");
    struct Case {
        QString exec;
        QStringList arguments;   // "URL" stands for the address
    };
    const Case cases[] = {
        {"firefox %u", {"firefox", "URL"}},
        {"env VAR=x /usr/bin/browser %u", {"env", "VAR=x", "/usr/bin/browser", "URL"}},
        {"/usr/bin/flatpak run --branch=stable org.example.Browser @@u %U @@",
         {"/usr/bin/flatpak", "run", "--branch=stable", "org.example.Browser", "@@u", "URL", "@@"}},
        {"\"/opt/My Browser/browser\" --new-window %U", {"/opt/My Browser/browser", "--new-window", "URL"}},
        {"browser", {"browser", "URL"}},                                 // no field code: the address last
        {"  browser \t  %F  ", {"browser", "URL"}},                      // blanks around and between
        {"browser --url=%u", {"browser", "--url=URL"}},                  // a code inside a word
        {"browser %f %i %c %k %d %D %n %N %v %m", {"browser", "URL"}},   // other codes dropped
        {"browser --icon%i", {"browser", "--icon", "URL"}},
        {"browser 100%% %u", {"browser", "100%", "URL"}},
        {"\"a \\\"b\\\" \\`c\\` \\$d \\\\e\" %u", {"a \"b\" `c` $d \\e", "URL"}},
        {"\"with \\x kept\" %u", {"with \\x kept", "URL"}},   // other backslashes stay
        {"browser \"\" %u", {"browser", "", "URL"}},          // an empty quoted argument stays
        {"\"100%% %u\"", {"100% URL"}},
        {"browser\t--new\n%u", {"browser", "--new", "URL"}},
        // Not valid: no program, an open quote, a lone or unknown field code.
        {"", {}},
        {"   ", {}},
        {"%i", {}},
        {"\"/opt/browser %u", {}},
        {"browser %", {}},
        {"browser %z", {}},
        {"\"browser %\"", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.exec.toStdString());
        QStringList expected = c.arguments;
        expected.replaceInStrings(QStringLiteral("URL"), url);
        EXPECT_EQ(expandExecLine(c.exec, url), expected);
    }
}

TEST_F(FileAssociation, CommandOfADesktopFileIsItsWholeExecLine)
{
    ASSERT_TRUE(writeFile(path(QStringLiteral("bin/env")), "#!/bin/sh\n", true));
    ASSERT_TRUE(writeFile(path(QStringLiteral("my apps/web browser")), "#!/bin/sh\n", true));
    const QString spaced = path(QStringLiteral("my\\sapps/web\\sbrowser"));   // string escapes of the file
    struct Case {
        QByteArray content;
        QStringList command;
    };
    const Case cases[] = {
        {"[Desktop Entry]\nExec=env VAR=x /usr/bin/browser %u\n",
         {path(QStringLiteral("bin/env")), "VAR=x", "/usr/bin/browser", "ADDRESS"}},
        {"[Desktop Entry]\nExec=\"" + spaced.toUtf8() + "\" --new-window %U\n",
         {path(QStringLiteral("my apps/web browser")), "--new-window", "ADDRESS"}},
        {"[Desktop Entry]\nExec=env \"a\\\\\\\\b\" --x\\s%u\n",
         {path(QStringLiteral("bin/env")), "a\\b", "--x", "ADDRESS"}},
        {"[Desktop Entry]\nExec=missing-program %u\n", {}},
        {"[Desktop Entry]\nExec=env %z\n", {}},
        {"[Desktop Entry]\nName=X\n", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.content.toStdString());
        ASSERT_TRUE(writeFile(path(QStringLiteral("entry.desktop")), c.content));
        EXPECT_EQ(commandOfDesktopFile(path(QStringLiteral("entry.desktop")), QStringLiteral("ADDRESS")), c.command);
    }
}

TEST_F(FileAssociation, DefaultProgramGoesFromFileToTypeToApplicationToProgram)
{
    installXdgMime("text/html\\n", "web.desktop\\n");
    ASSERT_TRUE(writeFile(path(QStringLiteral("bin/browser")), "#!/bin/sh\n", true));
    ASSERT_TRUE(writeFile(path(QStringLiteral("sys2/applications/web.desktop")), "[Desktop Entry]\nExec=browser %u\n"));
    ASSERT_TRUE(writeFile(path(QStringLiteral("page.htm")), "<HTML> <\\HTML>\n"));
    EXPECT_EQ(defaultProgramForFile(path(QStringLiteral("page.htm"))), path(QStringLiteral("bin/browser")));
    EXPECT_EQ(xdgArguments(), QStringList({"query", "default", "text/html"}));
    EXPECT_EQ(defaultProgramForMimeType(QStringLiteral("text/html")), path(QStringLiteral("bin/browser")));
    QFile::remove(path(QStringLiteral("sys2/applications/web.desktop")));
    EXPECT_EQ(defaultProgramForMimeType(QStringLiteral("text/html")), QString());
}

// With the desktop's own xdg-mime (when installed): the user's mimeapps.list decides.
TEST_F(FileAssociation, RealXdgMimeReadsTheUsersChoice)
{
    if (!QFileInfo(QStringLiteral("/usr/bin/xdg-mime")).isExecutable())
        GTEST_SKIP() << "xdg-utils is not installed";
    EnvSetting pathNoFake("PATH", QStringLiteral("/usr/bin:/bin"));
    EnvSetting configHome("XDG_CONFIG_HOME", path(QStringLiteral("config")));
    EnvSetting configDirs("XDG_CONFIG_DIRS", path(QStringLiteral("noconfig")));
    EnvSetting desktop("XDG_CURRENT_DESKTOP", std::nullopt);
    EnvSetting session("DESKTOP_SESSION", std::nullopt);
    EnvSetting kde("KDE_FULL_SESSION", std::nullopt);
    EnvSetting gnome("GNOME_DESKTOP_SESSION_ID", std::nullopt);
    ASSERT_TRUE(writeFile(path(QStringLiteral("config/mimeapps.list")),
                          "[Default Applications]\ntext/html=web.desktop\napplication/pdf=reader.desktop\n"));
    ASSERT_TRUE(writeFile(path(QStringLiteral("home/applications/web.desktop")),
                          "[Desktop Entry]\nType=Application\nName=Web\nExec=/bin/true %u\n"));
    ASSERT_TRUE(writeFile(path(QStringLiteral("page.htm")), "<HTML> <\\HTML>\n"));
    EXPECT_EQ(mimeTypeOfFile(path(QStringLiteral("page.htm"))), QStringLiteral("text/html"));
    EXPECT_EQ(defaultApplication(QStringLiteral("text/html")), QStringLiteral("web.desktop"));
    EXPECT_EQ(defaultProgramForFile(path(QStringLiteral("page.htm"))),
              QFileInfo(QStringLiteral("/bin/true")).absoluteFilePath());
    // Named, but no such application is installed.
    EXPECT_EQ(defaultProgramForMimeType(QStringLiteral("application/pdf")), QString());
}
