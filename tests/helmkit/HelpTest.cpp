// KvHtmlHelp: the current directory it leaves, and what the viewer is handed. The probe
// stands in for the viewer and records its arguments and working directory.
//
// The library keeps the directory of its first call in the process and returns to it before
// every later call, so all help tests share one program folder, made once.
#include "HelmkitTestSupport.h"
#include "common/Documentation.h"
#include "support/ScriptedResponder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

using namespace helmkittest;

namespace {

class KvHtmlHelp : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_original = QDir::currentPath();
        s_folder = std::make_unique<QTemporaryDir>();
        const QDir p(s_folder->path());
        p.mkpath(QStringLiteral("Tessaran Docs"));
        p.mkpath(QStringLiteral("a/b"));
        writeFile(p.filePath(QStringLiteral("Tessaran Docs/shoalmarkhelp.chm")), "ITSF help");
        writeFile(p.filePath(QStringLiteral("Tessaran Docs/shoalmarktutorial.chm")), "ITSF tutorial");
        writeFile(p.filePath(QStringLiteral("plain.chm")), "ITSF plain");
        writeFile(p.filePath(QStringLiteral("a/b/c.chm")), "ITSF c");
        QDir::setCurrent(s_folder->path());
    }
    static void TearDownTestSuite()
    {
        QDir::setCurrent(s_original);
        s_folder.reset();
    }

    void SetUp() override { QDir::setCurrent(folder()); }

    static QString folder() { return QDir(s_folder->path()).canonicalPath(); }
    QString under(const QString &relative) const
    {
        return relative.isEmpty() ? folder() : QDir(folder() + QLatin1Char('/') + relative).canonicalPath();
    }

    // Calls KvHtmlHelp with the probe as the configured viewer; its result and what it recorded.
    std::pair<int, Record> openWithProbe(const QString &location)
    {
        const QString record = m_records.filePath(QStringLiteral("record-%1").arg(++m_calls));
        EnvSetting viewer("HELMKIT_HELP_VIEWER", probeProgram());
        EnvSetting recordTo("HELMKIT_PROBE_RECORD", record);
        const int result = helmkit::KvHtmlHelp(location);
        return {result, result == 1 ? waitForRecord(record) : Record{}};
    }

    BoundLibrary m_library;
    QTemporaryDir m_records;
    int m_calls = 0;
    static inline QString s_original;
    static inline std::unique_ptr<QTemporaryDir> s_folder;
};

}   // namespace

TEST_F(KvHtmlHelp, LocationsChangeToTheHelpFolderAndTheViewerGetsTheFileAndTopic)
{
    struct Case {
        const char *location;
        const char *folder;   // the current directory afterwards, under the program folder
        const char *text;     // what the viewer is handed
    };
    const Case cases[] = {
        // The callers' locations.
        {"Tessaran Docs/shoalmarkhelp.chm::html/set_vessels.htm", "Tessaran Docs",
         "shoalmarkhelp.chm::/html/set_vessels.htm"},
        {"Tessaran Docs/shoalmarkhelp.chm::html/charts_in_use.htm", "Tessaran Docs",
         "shoalmarkhelp.chm::/html/charts_in_use.htm"},
        {"Tessaran Docs/shoalmarkhelp.chm::html/tshe0e7n.htm", "Tessaran Docs",
         "shoalmarkhelp.chm::/html/tshe0e7n.htm"},
        {"Tessaran Docs/shoalmarktutorial.chm", "Tessaran Docs", "shoalmarktutorial.chm"},
        {"Tessaran Docs/shoalmarkhelp.chm", "Tessaran Docs", "shoalmarkhelp.chm"},
        // No ":" and no "/": unchanged, and the directory stays.
        {"plain.chm", "", "plain.chm"},
        // A "/" already after the last ":" gets no second one; the folder is dropped as usual.
        {"Tessaran Docs/shoalmarkhelp.chm::/html/set_vessels.htm", "Tessaran Docs",
         "shoalmarkhelp.chm::/html/set_vessels.htm"},
        // A topic but no folder: "/" inserted, nothing dropped.
        {"plain.chm::html/x.htm", "", "plain.chm::/html/x.htm"},
        // Nested folders: the folder is everything before the file; the topic keeps its own "/".
        {"a/b/c.chm::d/e.htm", "a/b", "c.chm::/d/e.htm"},
        {"a/b/c.chm", "a/b", "c.chm"},
        // A backslash is a separator for the folder only when there is no "/".
        {"a\\c.chm", "a", "a\\c.chm"},
        {"a\\c.chm::t.htm", "a", "a\\c.chm::/t.htm"},
        // A "/" at position 0 stays; the folder "" cannot be entered, so the directory stays.
        {"/x.chm::t.htm", "", "/x.chm::/t.htm"},
        // A folder that does not exist: the change fails quietly.
        {"Missing Folder/x.chm", "", "x.chm"},
        // A location ending in ":" gets the "/" after it.
        {"plain.chm:", "", "plain.chm:/"},
        // Names beginning with "-" are files, never options.
        {"-x.chm", "", "-x.chm"},
        {"Tessaran Docs/--version.chm::t.htm", "Tessaran Docs", "--version.chm::/t.htm"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.location);
        QDir::setCurrent(folder());
        const auto [result, record] = openWithProbe(QString::fromLatin1(c.location));
        EXPECT_EQ(QDir::currentPath(), under(QString::fromLatin1(c.folder)));
        ASSERT_EQ(result, 1);
        ASSERT_TRUE(record.found);
        // The configured viewer, like the known ones, gets the file as an absolute path.
        const QString text = QString::fromLatin1(c.text);
        const QString absolute = text.startsWith(u'/') ? text : under(QString::fromLatin1(c.folder)) + u'/' + text;
        EXPECT_EQ(record.argv, QStringList({QFileInfo(probeProgram()).fileName(), absolute}));
        EXPECT_EQ(record.cwd, under(QString::fromLatin1(c.folder)));
    }
}

TEST_F(KvHtmlHelp, AbsoluteLocationChangesToItsFolder)
{
    const auto [result, record] = openWithProbe(folder() + QStringLiteral("/a/b/c.chm::d.htm"));
    EXPECT_EQ(result, 1);
    EXPECT_EQ(QDir::currentPath(), under(QStringLiteral("a/b")));
    EXPECT_EQ(record.argv.value(1), under(QStringLiteral("a/b")) + QStringLiteral("/c.chm::/d.htm"));
}

TEST_F(KvHtmlHelp, RelativeLocationsKeepWorkingCallAfterCall)
{
    const auto [first, firstRecord] = openWithProbe(QStringLiteral("Tessaran Docs/shoalmarkhelp.chm"));
    ASSERT_EQ(first, 1);
    EXPECT_EQ(QDir::currentPath(), under(QStringLiteral("Tessaran Docs")));
    // The second call starts in the help folder the first one left, returns to the program
    // folder and so finds its file.
    const auto [second, secondRecord] = openWithProbe(QStringLiteral("Tessaran Docs/shoalmarktutorial.chm"));
    ASSERT_EQ(second, 1);
    ASSERT_TRUE(secondRecord.found);
    EXPECT_EQ(secondRecord.cwd, under(QStringLiteral("Tessaran Docs")));
    EXPECT_EQ(secondRecord.argv.value(1), secondRecord.cwd + QStringLiteral("/shoalmarktutorial.chm"));
    EXPECT_TRUE(QFileInfo::exists(secondRecord.argv.value(1)));
    EXPECT_EQ(firstRecord.argv.value(1), firstRecord.cwd + QStringLiteral("/shoalmarkhelp.chm"));
    EXPECT_TRUE(QFileInfo::exists(firstRecord.argv.value(1)));

    // Wherever the program went meanwhile, the next call goes back to the saved directory.
    QDir::setCurrent(under(QStringLiteral("a/b")));
    const auto [third, thirdRecord] =
        openWithProbe(QStringLiteral("Tessaran Docs/shoalmarkhelp.chm::html/set_vessels.htm"));
    ASSERT_EQ(third, 1);
    EXPECT_EQ(thirdRecord.cwd, under(QStringLiteral("Tessaran Docs")));
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral("shoalmarkhelp.chm")));
}

// Without a configured viewer: the first known viewer of compiled help on PATH, given the
// file (as an absolute path) and topic in its own form.
TEST_F(KvHtmlHelp, KnownViewersOnPathGetTheFileAndTopicInTheirForm)
{
    const QString help = under(QStringLiteral("Tessaran Docs")) + QStringLiteral("/shoalmarkhelp.chm");
    struct Case {
        QStringList onPath;
        QString location;
        QStringList argv;
    };
    const Case cases[] = {
        {{"xchm"},
         "Tessaran Docs/shoalmarkhelp.chm::html/set_vessels.htm",
         {"xchm", "file:" + help + "#xchm:/html/set_vessels.htm"}},
        {{"xchm"}, "Tessaran Docs/shoalmarkhelp.chm", {"xchm", help}},
        {{"kchmviewer"},
         "Tessaran Docs/shoalmarkhelp.chm::html/set_vessels.htm",
         {"kchmviewer", "-showPage", "/html/set_vessels.htm", help}},
        {{"kchmviewer"}, "Tessaran Docs/shoalmarkhelp.chm", {"kchmviewer", help}},
        {{"uchmviewer"},
         "Tessaran Docs/shoalmarkhelp.chm::html/set_vessels.htm",
         {"uchmviewer", "-showPage", "/html/set_vessels.htm", help}},
        {{"xdg-open", "kchmviewer"}, "Tessaran Docs/shoalmarkhelp.chm", {"kchmviewer", help}},
        {{"xdg-open", "kchmviewer", "xchm"}, "Tessaran Docs/shoalmarkhelp.chm", {"xchm", help}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.onPath.join(QLatin1Char(' ')) + QStringLiteral(": ") + c.location).toStdString());
        QTemporaryDir bin;
        for (const QString &name : c.onPath)
            ASSERT_TRUE(QFile::link(probeProgram(), bin.filePath(name)));
        const QString record = m_records.filePath(QStringLiteral("record-%1").arg(++m_calls));
        EnvSetting viewer("HELMKIT_HELP_VIEWER", std::nullopt);
        EnvSetting path("PATH", bin.path());
        EnvSetting recordTo("HELMKIT_PROBE_RECORD", record);
        ASSERT_EQ(helmkit::KvHtmlHelp(c.location), 1);
        const Record r = waitForRecord(record);
        ASSERT_TRUE(r.found);
        EXPECT_EQ(r.argv, c.argv);
        EXPECT_EQ(r.cwd, under(QStringLiteral("Tessaran Docs")));
    }
}

TEST_F(KvHtmlHelp, NoViewerGivesZero)
{
    QTemporaryDir emptyBin;
    {
        EnvSetting viewer("HELMKIT_HELP_VIEWER", std::nullopt);
        EnvSetting path("PATH", emptyBin.path());
        EXPECT_EQ(helmkit::KvHtmlHelp(QStringLiteral("Tessaran Docs/shoalmarkhelp.chm")), 0);
        // The directory is handled all the same.
        EXPECT_EQ(QDir::currentPath(), under(QStringLiteral("Tessaran Docs")));
    }
    {
        EnvSetting viewer("HELMKIT_HELP_VIEWER", emptyBin.filePath(QStringLiteral("no-such-viewer")));
        EXPECT_EQ(helmkit::KvHtmlHelp(QStringLiteral("Tessaran Docs/shoalmarkhelp.chm")), 0);
    }
    {
        EnvSetting viewer("HELMKIT_HELP_VIEWER", probeProgram());
        EXPECT_EQ(helmkit::KvHtmlHelp(QString()), 0);
    }
}

// xchm's toolkit would show every page of a help file as text where the desktop's MIME
// database also gives ".htm" to XHTML: it is started with its own type table.
TEST_F(KvHtmlHelp, XchmIsStartedWithTheToolkitsOwnTypeTable)
{
    for (const char *name : {"xchm", "kchmviewer"}) {
        SCOPED_TRACE(name);
        QTemporaryDir bin;
        ASSERT_TRUE(QFile::link(probeProgram(), bin.filePath(QLatin1String(name))));
        const QString record = m_records.filePath(QStringLiteral("record-%1").arg(++m_calls));
        EnvSetting viewer("HELMKIT_HELP_VIEWER", std::nullopt);
        EnvSetting path("PATH", bin.path());
        EnvSetting recordTo("HELMKIT_PROBE_RECORD", record);
        EnvSetting recordEnv("HELMKIT_PROBE_ENV", QStringLiteral("wx_filesys_no_mimetypesmanager"));
        EnvSetting inherited("wx_filesys_no_mimetypesmanager", std::nullopt);
        ASSERT_EQ(helmkit::KvHtmlHelp(QStringLiteral("Tessaran Docs/shoalmarkhelp.chm")), 1);
        const Record r = waitForRecord(record);
        ASSERT_TRUE(r.found);
        EXPECT_EQ(r.argv.value(0), QLatin1String(name));
        EXPECT_EQ(r.argv.last(), QLatin1String(name) == QLatin1String("xchm")
                                     ? QStringLiteral("wx_filesys_no_mimetypesmanager=1")
                                     : QStringLiteral("wx_filesys_no_mimetypesmanager=(unset)"));
        EXPECT_FALSE(qEnvironmentVariableIsSet("wx_filesys_no_mimetypesmanager"));
    }
}

namespace {

// A desktop of the test's own for compiled help: PATH holds only its folder, with a stand-in
// xdg-mime that gives help files the type "application/vnd.ms-htmlhelp" and that type the
// default application named (none when empty), the desktop's opener xdg-open (the probe, as
// on a fresh machine), and the desktop files in its data folder; no viewer is configured. The
// probe records into record.
struct StandInDesktop {
    StandInDesktop(const QByteArray &application, const QString &record) : recordTo("HELMKIT_PROBE_RECORD", record)
    {
        QDir(bin.path()).mkpath(QStringLiteral("data/applications"));
        writeFile(bin.filePath(QStringLiteral("xdg-mime")),
                  "#!/bin/sh\ncase \"$2\" in filetype) echo 'application/vnd.ms-htmlhelp';; default) "
                  "[ \"$3\" = 'application/vnd.ms-htmlhelp' ] && echo '"
                      + application + "';; esac\nexit 0\n",
                  true);
        QFile::link(probeProgram(), bin.filePath(QStringLiteral("xdg-open")));
    }
    // A desktop file whose program is the given one.
    void addApplication(const QString &id, const QString &program)
    {
        writeFile(bin.filePath(QStringLiteral("data/applications/") + id),
                  "[Desktop Entry]\nType=Application\nExec=" + QFile::encodeName(program) + " %f\n");
    }

    QTemporaryDir bin;
    EnvSetting configured{"HELMKIT_HELP_VIEWER", std::nullopt};
    EnvSetting path{"PATH", bin.path()};
    EnvSetting dataHome{"XDG_DATA_HOME", bin.filePath(QStringLiteral("data"))};
    EnvSetting dataDirs{"XDG_DATA_DIRS", bin.filePath(QStringLiteral("none"))};
    EnvSetting recordTo;
};

}   // namespace

// With no known viewer, the desktop's program for the file's kind opens the file (the topic
// is lost); its opener xdg-open is never the answer, since it starts even where nothing can
// show the file.
TEST_F(KvHtmlHelp, WithoutAKnownViewerTheDesktopsProgramForTheKindOpensTheFile)
{
    const QString help = under(QStringLiteral("Tessaran Docs")) + QStringLiteral("/shoalmarkhelp.chm");
    const QString record = m_records.filePath(QStringLiteral("record-%1").arg(++m_calls));
    StandInDesktop desktop("chm.desktop", record);
    const QString viewer = desktop.bin.filePath(QStringLiteral("chm-viewer"));
    ASSERT_TRUE(QFile::link(probeProgram(), viewer));
    desktop.addApplication(QStringLiteral("chm.desktop"), viewer);
    ASSERT_EQ(helmkit::KvHtmlHelp(QStringLiteral("Tessaran Docs/shoalmarkhelp.chm::html/set_vessels.htm")), 1);
    const Record r = waitForRecord(record);
    ASSERT_TRUE(r.found);
    EXPECT_EQ(r.argv, QStringList({viewer, help}));
    EXPECT_EQ(r.cwd, under(QStringLiteral("Tessaran Docs")));
}

// Where nothing can show compiled help, the programs' help commands say which program is
// missing and which package provides one, instead of starting the desktop's opener in vain.
TEST_F(KvHtmlHelp, WithNoViewerAtAllTheUserIsToldWhatToInstall)
{
    struct Case {
        const char *what;
        QByteArray application;
    };
    const Case cases[] = {
        {"the desktop has no program for the kind", ""},
        {"the desktop's program for the kind is gone", "gone.desktop"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString record = m_records.filePath(QStringLiteral("record-%1").arg(++m_calls));
        StandInDesktop desktop(c.application, record);
        desktop.addApplication(QStringLiteral("gone.desktop"), desktop.bin.filePath(QStringLiteral("gone")));
        testsupport::ScriptedResponder responder;
        EXPECT_EQ(helmkit::guarded::KvHtmlHelp(QStringLiteral("Tessaran Docs/shoalmarkhelp.chm")), 0);
        ASSERT_EQ(responder.messages().size(), 1u);
        const QString text = responder.lastMessage().text;
        EXPECT_TRUE(text.contains(QStringLiteral("compiled help (.chm) files"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("\"xchm\""))) << text.toStdString();
        EXPECT_EQ(responder.lastMessage().title, QStringLiteral("Can't open help"));
        EXPECT_EQ(responder.lastMessage().icon, platform::MsgIcon::Critical);
        EXPECT_FALSE(waitForRecord(record, 500).found);
    }
}
