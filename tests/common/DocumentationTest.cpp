// The pieces both programs use to reach the documentation folder and the other program: help
// locations, the paths the messages name, the manual through the desktop's program for its kind,
// and starting a program of the program folder. Stand-in programs record how they were started.
#include "support/EnvSetting.h"
#include "support/ScriptedResponder.h"

#include "common/Documentation.h"
#include "common/ProgramFolderStart.h"
#include "common/modShoalmarkCommon.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

using namespace modShoalmarkCommon;
using testsupport::EnvSetting;

namespace {

bool writeFile(const QString &path, const QByteArray &content, bool executable = false)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(content) != content.size())
        return false;
    f.close();
    return !executable || f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A script that writes each argument (argv[0] first) on a line, then "cwd=" and its directory.
QByteArray recorder(const QString &recordFile)
{
    return "#!/bin/sh\n{ printf '%s\\n' \"$0\" \"$@\"; printf 'cwd=%s\\n' \"$(pwd)\"; } > '"
           + QFile::encodeName(recordFile) + ".part' && mv '" + QFile::encodeName(recordFile) + ".part' '"
           + QFile::encodeName(recordFile) + "'\n";
}

QStringList waitForRecord(const QString &file)
{
    QDeadlineTimer deadline(15000);
    while (!QFileInfo::exists(file) && !deadline.hasExpired())
        QThread::msleep(10);
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromLocal8Bit(f.readAll()).split(QLatin1Char('\n'));
    lines.removeAll(QString());
    return lines;
}

class Documentation : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        program = QDir(root.path()).canonicalPath() + QStringLiteral("/program folder/");
        ASSERT_TRUE(QDir().mkpath(program + QStringLiteral("Tessaran Docs")));
        overrideAppFolder(program);
    }
    void TearDown() override { overrideAppFolder(QString()); }

    QString path(const QString &relative) const { return root.filePath(relative); }

    // A desktop whose program for PDF files is a recorder (or none when reader is empty); the
    // file type xdg-mime tells (none when empty).
    void installPdfReader(const QByteArray &desktopId, const QByteArray &execPrefix = QByteArray(),
                          const QByteArray &fileType = "application/pdf")
    {
        ASSERT_TRUE(writeFile(path(QStringLiteral("bin/xdg-mime")),
                              "#!/bin/sh\ncase \"$2\" in filetype) echo '" + fileType + "';; default) echo '"
                                  + desktopId + "';; esac\n",
                              true));
        ASSERT_TRUE(
            writeFile(path(QStringLiteral("bin/reader")), recorder(path(QStringLiteral("reader.record"))), true));
        ASSERT_TRUE(writeFile(path(QStringLiteral("home/applications/reader.desktop")),
                              "[Desktop Entry]\nType=Application\nName=Reader\nExec=" + execPrefix
                                  + QFile::encodeName(path(QStringLiteral("bin/reader")))
                                  + " %f\nMimeType=application/pdf;\n"));
    }

    QTemporaryDir root;
    QString program;
    testsupport::ScriptedResponder responder;
    EnvSetting pathSetting{"PATH", path(QStringLiteral("bin")) + QStringLiteral(":/usr/bin:/bin")};
    EnvSetting dataHome{"XDG_DATA_HOME", path(QStringLiteral("home"))};
    EnvSetting dataDirs{"XDG_DATA_DIRS", path(QStringLiteral("none"))};
};

}   // namespace

TEST_F(Documentation, HelpLocationsAndThePathsMessagesName)
{
    EXPECT_EQ(HelpLocation(QStringLiteral("shoalmarkhelp.chm")), QStringLiteral("Tessaran Docs/shoalmarkhelp.chm"));
    EXPECT_EQ(HelpLocation(QStringLiteral("shoalmarkhelp.chm"), QStringLiteral("set_vessels.htm")),
              QStringLiteral("Tessaran Docs/shoalmarkhelp.chm::html/set_vessels.htm"));
    EXPECT_EQ(HelpLocation(QStringLiteral("shoalmarktutorial.chm"), QString()),
              QStringLiteral("Tessaran Docs/shoalmarktutorial.chm"));
    // The messages name the real path.
    EXPECT_EQ(DocsFileShown(QStringLiteral("shoalmarkmanual.pdf")),
              program + QStringLiteral("Tessaran Docs/shoalmarkmanual.pdf"));
    EXPECT_EQ(DocsFilePath(QStringLiteral("shoalmarkmanual.pdf")),
              program + QStringLiteral("Tessaran Docs/shoalmarkmanual.pdf"));
    EXPECT_FALSE(DocsFileExists(QStringLiteral("shoalmarkmanual.pdf")));
    ASSERT_TRUE(writeFile(program + QStringLiteral("Tessaran Docs/ShoalmarkManual.PDF"), "%PDF-1.4\n"));
    EXPECT_TRUE(DocsFileExists(QStringLiteral("shoalmarkmanual.pdf")));
    EXPECT_EQ(DocsFilePath(QStringLiteral("shoalmarkmanual.pdf")),
              program + QStringLiteral("Tessaran Docs/ShoalmarkManual.PDF"));
    EXPECT_FALSE(DocsFileExists(QStringLiteral("../Tessaran Docs/ShoalmarkManual.PDF")));
}

TEST_F(Documentation, AMissingManualIsReportedWithItsPath)
{
    installPdfReader("reader.desktop");
    EXPECT_FALSE(OpenDocument(QStringLiteral("shoalmarkmanual.pdf"), QStringLiteral("Can't open manual")));
    ASSERT_EQ(responder.messages().size(), 1u);
    EXPECT_EQ(responder.lastMessage().text,
              QStringLiteral("File ") + program + QStringLiteral("Tessaran Docs/shoalmarkmanual.pdf not found"));
    EXPECT_EQ(responder.lastMessage().title, QStringLiteral("Can't open manual"));
    EXPECT_EQ(responder.lastMessage().icon, platform::MsgIcon::Critical);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("reader.record"))));
}

TEST_F(Documentation, TheManualOpensInTheDesktopsProgramWithItsPathAsOneArgument)
{
    installPdfReader("reader.desktop");
    const QString manual = program + QStringLiteral("Tessaran Docs/shoalmarkmanual.pdf");
    ASSERT_TRUE(writeFile(manual, "%PDF-1.4\n"));
    EXPECT_TRUE(OpenDocument(QStringLiteral("shoalmarkmanual.pdf"), QStringLiteral("Can't open manual")));
    const QStringList record = waitForRecord(path(QStringLiteral("reader.record")));
    ASSERT_EQ(record.size(), 3) << record.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(record[0], path(QStringLiteral("bin/reader")));
    EXPECT_EQ(record[1], manual);   // blanks and all, one argument
    EXPECT_TRUE(responder.messages().empty());
}

TEST_F(Documentation, TheWholeCommandOfTheDesktopEntryRuns)
{
    // A reader started through a wrapper, as sandboxed installs write their entries.
    installPdfReader("reader.desktop", "/usr/bin/env READER_MODE=view ");
    const QString manual = program + QStringLiteral("Tessaran Docs/shoalmarkmanual.pdf");
    ASSERT_TRUE(writeFile(manual, "%PDF-1.4\n"));
    EXPECT_TRUE(OpenDocument(QStringLiteral("shoalmarkmanual.pdf"), QStringLiteral("Can't open manual")));
    const QStringList record = waitForRecord(path(QStringLiteral("reader.record")));
    ASSERT_EQ(record.size(), 3) << record.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(record[0], path(QStringLiteral("bin/reader")));
    EXPECT_EQ(record[1], manual);
}

// A desktop that cannot open the manual says so, and names a package that can.
TEST_F(Documentation, WithoutAProgramForPdfFilesTheUserIsToldWhatToInstall)
{
    struct Case {
        const char *what;
        QByteArray desktopId;
        QByteArray fileType;
    };
    const Case cases[] = {
        {"no default application", "", "application/pdf"},
        {"a default application whose program is gone", "gone.desktop", "application/pdf"},
        {"a file type the desktop cannot tell", "reader.desktop", ""},
    };
    ASSERT_TRUE(writeFile(
        path(QStringLiteral("home/applications/gone.desktop")),
        "[Desktop Entry]\nType=Application\nExec=" + QFile::encodeName(path(QStringLiteral("bin/gone"))) + " %f\n"));
    ASSERT_TRUE(writeFile(program + QStringLiteral("Tessaran Docs/shoalmarkmanual.pdf"), "%PDF-1.4\n"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        responder.clear();
        installPdfReader(c.desktopId, QByteArray(), c.fileType);
        EXPECT_FALSE(OpenDocument(QStringLiteral("shoalmarkmanual.pdf"), QStringLiteral("Can't open manual")));
        ASSERT_EQ(responder.messages().size(), 1u);
        const QString text = responder.lastMessage().text;
        EXPECT_TRUE(text.contains(QStringLiteral("PDF files"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("\"evince\""))) << text.toStdString();
        EXPECT_EQ(responder.lastMessage().title, QStringLiteral("Can't open manual"));
        EXPECT_EQ(responder.lastMessage().icon, platform::MsgIcon::Critical);
    }
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("reader.record"))));
}

TEST_F(Documentation, AReaderThatCannotBeStartedIsReportedWithTheReason)
{
    installPdfReader("reader.desktop");
    // There and executable, but its interpreter is missing: the start itself fails.
    ASSERT_TRUE(writeFile(path(QStringLiteral("bin/reader")), "#!/nonexistent/interpreter\n", true));
    ASSERT_TRUE(writeFile(program + QStringLiteral("Tessaran Docs/shoalmarkmanual.pdf"), "%PDF-1.4\n"));
    EXPECT_FALSE(OpenDocument(QStringLiteral("shoalmarkmanual.pdf"), QStringLiteral("Can't open manual")));
    ASSERT_EQ(responder.messages().size(), 1u);
    EXPECT_EQ(responder.lastMessage().text, path(QStringLiteral("bin/reader"))
                                                + QStringLiteral(" could not be started: ")
                                                + QString::fromLocal8Bit(std::strerror(ENOENT)));
    EXPECT_EQ(responder.lastMessage().title, QStringLiteral("Can't open manual"));
    EXPECT_EQ(responder.lastMessage().icon, platform::MsgIcon::Critical);
}

TEST_F(Documentation, TheOtherProgramStartsFromTheProgramFolderWithoutArguments)
{
    ASSERT_TRUE(
        writeFile(program + QStringLiteral("plotwake"), recorder(path(QStringLiteral("plotwake.record"))), true));
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(program + QStringLiteral("Tessaran Docs")));
    const bool started = RunProgramInFolder(QStringLiteral("plotwake"), QStringLiteral("Can't run Plotwake"));
    QDir::setCurrent(before);
    EXPECT_TRUE(started);
    const QStringList record = waitForRecord(path(QStringLiteral("plotwake.record")));
    // No argument; the current directory of the caller, whatever it is, is inherited.
    EXPECT_EQ(record, QStringList({program + QStringLiteral("plotwake"),
                                   QStringLiteral("cwd=") + program + QStringLiteral("Tessaran Docs")}));
    EXPECT_TRUE(responder.messages().empty());
}

TEST_F(Documentation, AMissingOrUnstartableProgramIsReportedUnderTheCallersTitle)
{
    EXPECT_FALSE(RunProgramInFolder(QStringLiteral("plotwake"), QStringLiteral("Can't run Plotwake")));
    ASSERT_EQ(responder.messages().size(), 1u);
    EXPECT_EQ(responder.lastMessage().text, program + QStringLiteral("plotwake not found"));
    EXPECT_EQ(responder.lastMessage().title, QStringLiteral("Can't run Plotwake"));
    EXPECT_EQ(responder.lastMessage().icon, platform::MsgIcon::Exclamation);

    responder.clear();
    ASSERT_TRUE(writeFile(program + QStringLiteral("shoalmark"), "#!/bin/sh\n", false));
    EXPECT_FALSE(RunProgramInFolder(QStringLiteral("shoalmark"), QStringLiteral("Can't run Shoalmark")));
    ASSERT_EQ(responder.messages().size(), 1u);
    EXPECT_EQ(responder.lastMessage().text, program + QStringLiteral("shoalmark could not be started: ")
                                                + QString::fromLocal8Bit(std::strerror(EACCES)));
    EXPECT_EQ(responder.lastMessage().title, QStringLiteral("Can't run Shoalmark"));
}

TEST_F(Documentation, StartingInTheProgramFolderMakesItTheCurrentDirectory)
{
    const QString before = QDir::currentPath();
    StartInProgramFolder();
    const QString now = QDir::currentPath();
    QDir::setCurrent(before);
    EXPECT_EQ(QDir(now).canonicalPath() + QLatin1Char('/'), program);
}
