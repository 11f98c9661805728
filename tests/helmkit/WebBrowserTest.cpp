// ExecDefaultWebBrowser and TechSupportOnTheWeb. Each test builds its own desktop: PATH holds
// only a stand-in xdg-mime (a script that logs what it is asked) and the probe under the names
// of browsers; the association's .desktop file lives in a data folder of the test.
#include "HelmkitTestSupport.h"
#include "support/ScriptedResponder.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <iostream>

using namespace helmkittest;

namespace {

const QString Address = QStringLiteral("https://example.test/a page?q=\"x y\";echo $(id) & 'z'");

class WebBrowser : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        QDir r(root.path());
        for (const char *sub : {"bin", "data/applications", "nodata", "tmp", "systmp"})
            ASSERT_TRUE(r.mkpath(QString::fromLatin1(sub)));
    }

    QString path(const QString &relative) const { return root.filePath(relative); }

    // The stand-in xdg-mime: any file is of the given type, which has the given application.
    void installXdgMime(const QString &fileType, const QString &application)
    {
        const QByteArray script =
            "#!/bin/sh\n"
            "printf 'args:%s\\n' \"$*\" >> \"$FAKE_XDG_LOG\"\n"
            "if [ \"$1 $2\" = 'query filetype' ]; then\n"
            "  if [ -f \"$3\" ] && [ ! -L \"$3\" ]; then\n"
            "    printf 'file:%s\\n' \"$3\" >> \"$FAKE_XDG_LOG\"\n"
            "    while IFS= read -r line; do printf 'content:%s\\n' \"$line\" >> \"$FAKE_XDG_LOG\"; done < \"$3\"\n"
            "  fi\n"
            "  [ -n '"
            + fileType.toUtf8() + "' ] && echo '" + fileType.toUtf8()
            + "'\n"
              "  exit 0\n"
              "fi\n"
              "if [ \"$1 $2\" = 'query default' ] && [ \"$3\" = '"
            + fileType.toUtf8()
            + "' ]; then\n"
              "  [ -n '"
            + application.toUtf8() + "' ] && echo '" + application.toUtf8()
            + "'\n"
              "fi\n"
              "exit 0\n";
        ASSERT_TRUE(writeFile(path(QStringLiteral("bin/xdg-mime")), script, true));
    }
    void installDesktopFile(const QString &id, const QString &exec)
    {
        ASSERT_TRUE(writeFile(path(QStringLiteral("data/applications/") + id),
                              "[Desktop Entry]\nType=Application\nName=Browser\nExec=" + exec.toUtf8() + "\n"));
    }
    void installProbeAs(const QString &relative)
    {
        QDir().mkpath(QFileInfo(path(relative)).absolutePath());
        ASSERT_TRUE(QFile::link(probeProgram(), path(relative)));
    }

    QStringList xdgLog() const
    {
        QStringList lines = QString::fromUtf8(readFile(path(QStringLiteral("xdg.log")))).split(QLatin1Char('\n'));
        lines.removeAll(QString());
        return lines;
    }
    // The temporary file xdg-mime was asked about (it existed then), or empty.
    QString askedFile() const
    {
        for (const QString &line : xdgLog()) {
            if (line.startsWith(QLatin1String("file:")))
                return line.mid(5);
        }
        return {};
    }

    // Runs ExecDefaultWebBrowser in the test's desktop; the result and the probe's record.
    std::pair<int, Record> openBrowser(const QString &address, bool expectStart = true)
    {
        EnvSetting pathSetting("PATH", path(QStringLiteral("bin")));
        EnvSetting dataHome("XDG_DATA_HOME", path(QStringLiteral("data")));
        EnvSetting dataDirs("XDG_DATA_DIRS", path(QStringLiteral("nodata")));
        EnvSetting tmp("TMP", tmpSetting);
        EnvSetting tmpdir("TMPDIR", path(QStringLiteral("systmp")));
        EnvSetting log("FAKE_XDG_LOG", path(QStringLiteral("xdg.log")));
        EnvSetting record("HELMKIT_PROBE_RECORD", path(QStringLiteral("record")));
        const int result = address.isNull() ? helmkit::TechSupportOnTheWeb() : helmkit::ExecDefaultWebBrowser(address);
        return {result, expectStart ? waitForRecord(path(QStringLiteral("record"))) : Record{}};
    }

    BoundLibrary library;
    QTemporaryDir root;
    std::optional<QString> tmpSetting = path(QStringLiteral("tmp"));
};

}   // namespace

TEST_F(WebBrowser, AssociatedProgramGetsItsBareNameAndTheAddressAsOneArgument)
{
    installXdgMime(QStringLiteral("text/html"), QStringLiteral("web.desktop"));
    installProbeAs(QStringLiteral("apps/firefox"));
    installDesktopFile(QStringLiteral("web.desktop"), path(QStringLiteral("apps/firefox")) + QStringLiteral(" %u"));
    const auto [result, record] = openBrowser(Address);
    EXPECT_EQ(result, 1);
    ASSERT_TRUE(record.found);
    EXPECT_EQ(record.argv, QStringList({QStringLiteral("firefox"), Address}));

    // The association was asked about a new ".htm" file in TMP holding the one line, which is
    // gone now.
    const QString asked = askedFile();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(path(QStringLiteral("tmp")))
                                   + QStringLiteral("/html[A-Za-z0-9]{6}\\.htm$"))
                    .match(asked)
                    .hasMatch())
        << asked.toStdString();
    EXPECT_TRUE(xdgLog().contains(QStringLiteral("content:<HTML> <\\HTML>")));
    EXPECT_TRUE(xdgLog().contains(QStringLiteral("args:query default text/html")));
    EXPECT_FALSE(QFileInfo::exists(asked));
    EXPECT_TRUE(QDir(path(QStringLiteral("tmp"))).isEmpty());
}

// The whole Exec line is the command: wrappers such as env or flatpak start the browser with
// their own arguments, and the address takes the place of the file or URL field code.
TEST_F(WebBrowser, ExecLinesAreTheWholeCommand)
{
    struct Case {
        QString exec;
        QString installedAs;   // where the probe is, under the test folder
        QStringList argv;      // as the probe saw it; "ADDRESS" stands for the address
    };
    const QString flatpak = path("apps/flatpak");
    const QString spaced = path("my apps/web browser");
    const Case cases[] = {
        {"browser %u", "bin/browser", {"browser", "ADDRESS"}},
        {"env VAR=x /usr/bin/browser %u", "bin/env", {"env", "VAR=x", "/usr/bin/browser", "ADDRESS"}},
        {flatpak + " run --branch=stable org.example.Browser @@u %U @@",
         "apps/flatpak",
         {"flatpak", "run", "--branch=stable", "org.example.Browser", "@@u", "ADDRESS", "@@"}},
        {"\"" + spaced + "\" --new-window %U", "my apps/web browser", {"web browser", "--new-window", "ADDRESS"}},
        {"browser", "bin/browser", {"browser", "ADDRESS"}},
        {path("apps/x-www-browser") + " %u", "apps/x-www-browser", {"x-www-browser", "ADDRESS"}},
        {"browser %i --class=%c %k --name \"100%% sure\" %f",
         "bin/browser",
         {"browser", "--class=", "--name", "100% sure", "ADDRESS"}},
    };
    const QString address = Address;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.exec.toStdString());
        QFile::remove(path(QStringLiteral("record")));
        QFile::remove(path(c.installedAs));
        installXdgMime(QStringLiteral("text/html"), QStringLiteral("web.desktop"));
        installProbeAs(c.installedAs);
        installDesktopFile(QStringLiteral("web.desktop"), c.exec);
        const auto [result, record] = openBrowser(address);
        EXPECT_EQ(result, 1);
        QStringList expected = c.argv;
        expected.replaceInStrings(QStringLiteral("ADDRESS"), address);
        EXPECT_EQ(record.argv, expected);
        std::cout << "Exec=" << c.exec.toStdString() << "\n  starts:";
        for (const QString &a : record.argv)
            std::cout << " [" << a.toStdString() << "]";
        std::cout << std::endl;
    }
}

TEST_F(WebBrowser, WithoutAssociationTheDesktopOpenerIsStarted)
{
    installXdgMime(QStringLiteral("text/html"), QString());
    installProbeAs(QStringLiteral("bin/xdg-open"));
    const auto [result, record] = openBrowser(Address);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(record.argv, QStringList({QStringLiteral("xdg-open"), Address}));
    EXPECT_TRUE(QDir(path(QStringLiteral("tmp"))).isEmpty());
}

TEST_F(WebBrowser, AssociationWithMissingProgramFallsBackToTheDesktopOpener)
{
    installXdgMime(QStringLiteral("text/html"), QStringLiteral("web.desktop"));
    installDesktopFile(QStringLiteral("web.desktop"), path(QStringLiteral("apps/gone")) + QStringLiteral(" %u"));
    installProbeAs(QStringLiteral("bin/xdg-open"));
    const auto [result, record] = openBrowser(Address);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(record.argv.value(0), QStringLiteral("xdg-open"));
}

TEST_F(WebBrowser, TemporaryFileThatCannotBeMadeFallsBackToTheDesktopOpener)
{
    installXdgMime(QStringLiteral("text/html"), QStringLiteral("web.desktop"));
    installProbeAs(QStringLiteral("apps/firefox"));
    installDesktopFile(QStringLiteral("web.desktop"), path(QStringLiteral("apps/firefox")));
    installProbeAs(QStringLiteral("bin/xdg-open"));
    tmpSetting = path(QStringLiteral("no such folder"));
    const auto [result, record] = openBrowser(Address);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(record.argv, QStringList({QStringLiteral("xdg-open"), Address}));
    EXPECT_TRUE(askedFile().isEmpty());
}

TEST_F(WebBrowser, WithoutTmpTheSystemTemporaryFolderIsUsed)
{
    installXdgMime(QStringLiteral("text/html"), QStringLiteral("web.desktop"));
    installProbeAs(QStringLiteral("apps/firefox"));
    installDesktopFile(QStringLiteral("web.desktop"), path(QStringLiteral("apps/firefox")));
    for (const std::optional<QString> &setting : {std::optional<QString>(), std::optional<QString>(QString())}) {
        QFile::remove(path(QStringLiteral("xdg.log")));
        QFile::remove(path(QStringLiteral("record")));
        tmpSetting = setting;
        const auto [result, record] = openBrowser(Address);
        EXPECT_EQ(result, 1);
        EXPECT_EQ(record.argv.value(0), QStringLiteral("firefox"));
        EXPECT_TRUE(askedFile().startsWith(path(QStringLiteral("systmp/html"))));
        EXPECT_TRUE(QDir(path(QStringLiteral("systmp"))).isEmpty());
    }
}

TEST_F(WebBrowser, FilesAlreadyInTmpAreNeitherOpenedNorChanged)
{
    installXdgMime(QStringLiteral("text/html"), QStringLiteral("web.desktop"));
    installProbeAs(QStringLiteral("apps/firefox"));
    installDesktopFile(QStringLiteral("web.desktop"), path(QStringLiteral("apps/firefox")));
    const QDir tmp(path(QStringLiteral("tmp")));
    ASSERT_TRUE(writeFile(path(QStringLiteral("target.txt")), "target"));
    ASSERT_TRUE(writeFile(tmp.filePath(QStringLiteral("htmlAAAAAA.htm")), "keep"));
    ASSERT_TRUE(writeFile(tmp.filePath(QStringLiteral("htmlXXXXXX.htm")), "keep too"));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("target.txt")), tmp.filePath(QStringLiteral("htmlBBBBBB.htm"))));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("nothing")), tmp.filePath(QStringLiteral("htmlCCCCCC.htm"))));
    const QStringList before = tmp.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);

    for (int i = 0; i < 5; ++i) {
        QFile::remove(path(QStringLiteral("record")));
        const auto [result, record] = openBrowser(Address);
        EXPECT_EQ(result, 1);
        EXPECT_EQ(record.argv.value(0), QStringLiteral("firefox"));
    }

    EXPECT_EQ(tmp.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot), before);
    EXPECT_EQ(readFile(tmp.filePath(QStringLiteral("htmlAAAAAA.htm"))), "keep");
    EXPECT_EQ(readFile(tmp.filePath(QStringLiteral("htmlXXXXXX.htm"))), "keep too");
    EXPECT_EQ(readFile(path(QStringLiteral("target.txt"))), "target");
    EXPECT_EQ(QFileInfo(tmp.filePath(QStringLiteral("htmlBBBBBB.htm"))).symLinkTarget(),
              path(QStringLiteral("target.txt")));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("nothing"))));
    for (const QString &line : xdgLog()) {
        if (line.startsWith(QLatin1String("file:"))) {
            EXPECT_FALSE(before.contains(QFileInfo(line.mid(5)).fileName())) << line.toStdString();
        }
    }
}

// Nothing to start: the library's own message box says so (it never reaches the program's
// responder: the library's dialog layer is its own).
TEST_F(WebBrowser, NothingToStartShowsTheMessage)
{
    struct Case {
        const char *what;
        QString application;
    };
    const Case cases[] = {{"no association", QString()}, {"association to a missing program", "gone.desktop"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        installXdgMime(QStringLiteral("text/html"), c.application);
        installDesktopFile(QStringLiteral("gone.desktop"), path(QStringLiteral("apps/gone")));
        testsupport::ScriptedResponder programResponder;
        QString text, title;
        QMessageBox::StandardButtons buttons;
        ModalAnswerer answerer([&](QWidget &w) {
            auto *box = qobject_cast<QMessageBox *>(&w);
            ASSERT_NE(box, nullptr);
            text = box->text();
            title = box->windowTitle();
            buttons = box->standardButtons();
            box->button(QMessageBox::Ok)->click();
        });
        const auto [result, record] = openBrowser(Address, false);
        EXPECT_EQ(result, 0);
        EXPECT_EQ(answerer.count(), 1);
        EXPECT_EQ(text, QStringLiteral("Unable to find Internet Browser"));
        EXPECT_EQ(title, QStringLiteral("Helmkit"));
        EXPECT_EQ(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        EXPECT_TRUE(programResponder.messages().empty());
        EXPECT_TRUE(QDir(path(QStringLiteral("tmp"))).isEmpty());
    }
}

// A caller without windows (an installation program) gets the failure on standard error.
TEST_F(WebBrowser, WithoutWindowsTheFailureGoesToStandardError)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PATH"), path(QStringLiteral("bin")));
    env.insert(QStringLiteral("TMP"), path(QStringLiteral("tmp")));
    process.setProcessEnvironment(env);
    process.start(probeProgram(), {QStringLiteral("--browser"), programFolder(), Address});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(process.readAllStandardOutput().trimmed(), "result 0");
    EXPECT_TRUE(process.readAllStandardError().contains("Unable to find Internet Browser"));
}

TEST_F(WebBrowser, SupportPageOpensTheMakersAddress)
{
    installXdgMime(QStringLiteral("text/html"), QStringLiteral("web.desktop"));
    installProbeAs(QStringLiteral("apps/firefox"));
    installDesktopFile(QStringLiteral("web.desktop"), path(QStringLiteral("apps/firefox")));
    const auto [result, record] = openBrowser(QString());
    EXPECT_EQ(result, 1);
    EXPECT_EQ(record.argv, QStringList({QStringLiteral("firefox"),
                                        QStringLiteral("https://" HELMKIT_SUPPORT_HOST "/support/support_title.htm")}));
}

// The programs' support-page command: where the desktop has no web browser the user is told
// which program is missing and which package provides one; the library's last resort, the
// desktop's opener, is not started to fail unseen. A browser for "https" addresses alone is
// one all the same.
TEST_F(WebBrowser, TheProgramsCallWithoutABrowserSaysWhatToInstall)
{
    struct Case {
        const char *what;
        QByteArray htmlApplication;    // the default application for web pages
        QByteArray httpsApplication;   // the default application for https addresses
        bool browser;
    };
    const Case cases[] = {
        {"no default application", "", "", false},
        {"a default application whose program is gone", "gone.desktop", "gone.desktop", false},
        {"a browser for https addresses only", "", "web.desktop", true},
    };
    installDesktopFile(QStringLiteral("gone.desktop"), path(QStringLiteral("apps/gone")) + QStringLiteral(" %u"));
    installProbeAs(QStringLiteral("apps/firefox"));
    installDesktopFile(QStringLiteral("web.desktop"), path(QStringLiteral("apps/firefox")) + QStringLiteral(" %u"));
    installProbeAs(QStringLiteral("bin/xdg-open"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path(QStringLiteral("record")));
        ASSERT_TRUE(writeFile(path(QStringLiteral("bin/xdg-mime")),
                              "#!/bin/sh\ncase \"$2 $3\" in\n"
                              "  filetype*) echo text/html;;\n"
                              "  'default text/html') echo '"
                                  + c.htmlApplication
                                  + "';;\n"
                                    "  'default x-scheme-handler/https') echo '"
                                  + c.httpsApplication
                                  + "';;\n"
                                    "esac\nexit 0\n",
                              true));
        EnvSetting pathSetting("PATH", path(QStringLiteral("bin")));
        EnvSetting dataHome("XDG_DATA_HOME", path(QStringLiteral("data")));
        EnvSetting dataDirs("XDG_DATA_DIRS", path(QStringLiteral("nodata")));
        EnvSetting tmp("TMP", path(QStringLiteral("tmp")));
        EnvSetting record("HELMKIT_PROBE_RECORD", path(QStringLiteral("record")));
        testsupport::ScriptedResponder responder;
        const int result = helmkit::guarded::ExecDefaultWebBrowser(Address);
        if (c.browser) {
            EXPECT_EQ(result, 1);
            EXPECT_TRUE(responder.messages().empty());
            // No association for web pages: the library hands the address to the desktop's opener.
            EXPECT_EQ(waitForRecord(path(QStringLiteral("record"))).argv,
                      QStringList({QStringLiteral("xdg-open"), Address}));
            continue;
        }
        EXPECT_EQ(result, 0);
        ASSERT_EQ(responder.messages().size(), 1u);
        const QString text = responder.lastMessage().text;
        EXPECT_TRUE(text.contains(QStringLiteral("web browser"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("\"firefox-esr\""))) << text.toStdString();
        EXPECT_EQ(responder.lastMessage().title, QStringLiteral("Can't open web page"));
        EXPECT_EQ(responder.lastMessage().icon, platform::MsgIcon::Critical);
        EXPECT_FALSE(waitForRecord(path(QStringLiteral("record")), 500).found);
    }
}
