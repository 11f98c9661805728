// The Help menu and the picture buttons: help topics, charts and tutorial through the support
// library's help opener, the manual, the support page, the about box, the splash, and the start
// of the plotting simulator. Stand-in programs (a help viewer, a browser) record how they were
// started.
#include "LandFixture.h"

#include "support/EnvSetting.h"
#include "support/StandInPrograms.h"

#include "shoalmark/frmAbout.h"
#include "shoalmark/frmSetTargets.h"
#include "shoalmark/frmSplash.h"

#include "platform/DateTime.h"
#include "platform/TimeFormat.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>

using namespace modShoalmarkLand;
using platform::MsgIcon;
using testsupport::EnvSetting;

namespace {

class HelpAboutTest : public landtest::LandFixture {
protected:
    void SetUp() override
    {
        LandFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(QDir().mkpath(programFolder() + QStringLiteral("Tessaran Docs")));
        ASSERT_TRUE(m_records.isValid());
        m_before = QDir::currentPath();
        // As the program starts, in its folder: the help locations are relative to it.
        QDir::setCurrent(programFolder());
        loadLand();
    }
    void TearDown() override
    {
        QDir::setCurrent(m_before);
        LandFixture::TearDown();
    }

    // Stand-in programs (support/StandInPrograms.h).
    QString recorder(const QString &name) { return m_records.recorder(name); }
    QStringList record(const QString &name) { return m_records.record(name); }

    testsupport::StandInPrograms m_records;
    QString m_before;
};

// The file and topic the viewer was asked for, resolved against the folder it was started in.
struct ViewerRequest {
    QString file;
    QString topic;
};
ViewerRequest requestOf(const QStringList &record)
{
    if (record.size() != 3 || !record[2].startsWith(QLatin1String("cwd=")))
        return {};
    const QString text = record[1];
    const qsizetype separator = text.indexOf(QLatin1String("::"));
    const QString file = separator < 0 ? text : text.left(separator);
    return {QDir(record[2].mid(4)).absoluteFilePath(file), separator < 0 ? QString() : text.mid(separator + 2)};
}

}   // namespace

TEST_F(HelpAboutTest, MissingHelpFilesAreReportedWithTheirFullPath)
{
    const struct {
        std::function<void()> press;
        const char *file;
    } cases[] = {
        {[] { radar().mnuHelpTopics->trigger(); }, "shoalmarkhelp.chm"},
        {[] { radar().cmdCharts->click(); }, "shoalmarkhelp.chm"},
        {[] { radar().cmdTutorial->click(); }, "shoalmarktutorial.chm"},
        {[] { radar().mnuTutorial->trigger(); }, "shoalmarktutorial.chm"},
        {[] { radar().OpenHelpfile(QStringLiteral("shoalmarkhelp.chm"), QStringLiteral("set_vessels.htm")); },
         "shoalmarkhelp.chm"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        responder.clear();
        c.press();
        ASSERT_EQ(responder.messages().size(), 1u);
        // The real path of the missing file.
        EXPECT_EQ(responder.lastMessage().text, QStringLiteral("File ") + programFolder()
                                                    + QStringLiteral("Tessaran Docs/") + QLatin1String(c.file)
                                                    + QStringLiteral(" not found"));
        EXPECT_EQ(responder.lastMessage().title, QStringLiteral("Can't open help"));
        EXPECT_EQ(responder.lastMessage().icon, MsgIcon::Critical);
    }
}

TEST_F(HelpAboutTest, HelpTopicsFindTheFileCallAfterCallAndTheButtonsOpenTheirTopics)
{
    const QString help = programFolder() + QStringLiteral("Tessaran Docs/shoalmarkhelp.chm");
    writeProgramFile(QStringLiteral("Tessaran Docs/shoalmarkhelp.chm"), "ITSF help");
    writeProgramFile(QStringLiteral("Tessaran Docs/shoalmarktutorial.chm"), "ITSF tutorial");
    EnvSetting viewer("HELMKIT_HELP_VIEWER", recorder(QStringLiteral("viewer")));

    radar().mnuHelpTopics->trigger();
    ViewerRequest first = requestOf(record(QStringLiteral("viewer")));
    EXPECT_EQ(first.file, help);
    EXPECT_EQ(first.topic, QString());
    // The first call left the documentation folder as the current directory ...
    EXPECT_EQ(QDir::current().canonicalPath(), QDir(programFolder() + QStringLiteral("Tessaran Docs")).canonicalPath());
    // ... and the second still finds the file.
    radar().mnuHelpTopics->trigger();
    EXPECT_EQ(requestOf(record(QStringLiteral("viewer"))).file, help);

    radar().cmdCharts->click();
    const ViewerRequest charts = requestOf(record(QStringLiteral("viewer")));
    EXPECT_EQ(charts.file, help);
    EXPECT_EQ(charts.topic, QStringLiteral("/html/charts_in_use.htm"));

    radar().OpenHelpfile(QStringLiteral("shoalmarkhelp.chm"), QStringLiteral("set_vessels.htm"));
    EXPECT_EQ(requestOf(record(QStringLiteral("viewer"))).topic, QStringLiteral("/html/set_vessels.htm"));
    frmSetTargets::instance().cmdHelp->click();
    EXPECT_EQ(requestOf(record(QStringLiteral("viewer"))).topic, QStringLiteral("/html/set_vessels.htm"));

    radar().cmdTutorial->click();
    EXPECT_EQ(requestOf(record(QStringLiteral("viewer"))).file,
              programFolder() + QStringLiteral("Tessaran Docs/shoalmarktutorial.chm"));
    EXPECT_TRUE(responder.messages().empty());
}

TEST_F(HelpAboutTest, TheSupportPageOpensInTheBrowser)
{
    // A desktop whose program for web pages is the recorder.
    const QString bin = m_records.filePath(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(bin));
    QFile xdgMime(bin + QStringLiteral("/xdg-mime"));
    ASSERT_TRUE(xdgMime.open(QIODevice::WriteOnly));
    xdgMime.write("#!/bin/sh\ncase \"$2\" in filetype) echo 'text/html';; default) echo 'browser.desktop';; esac\n");
    xdgMime.close();
    xdgMime.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    const QString browser = recorder(QStringLiteral("browser"));
    const QString apps = m_records.filePath(QStringLiteral("home/applications"));
    ASSERT_TRUE(QDir().mkpath(apps));
    QFile desktop(apps + QStringLiteral("/browser.desktop"));
    ASSERT_TRUE(desktop.open(QIODevice::WriteOnly));
    desktop.write("[Desktop Entry]\nType=Application\nName=Browser\nExec=" + QFile::encodeName(browser) + " %u\n");
    desktop.close();
    EnvSetting path("PATH", bin + QStringLiteral(":/usr/bin:/bin"));
    EnvSetting home("XDG_DATA_HOME", m_records.filePath(QStringLiteral("home")));
    EnvSetting dirs("XDG_DATA_DIRS", m_records.filePath(QStringLiteral("none")));
    EnvSetting tmp("TMP", m_records.path());

    radar().mnuOnlineHelp->trigger();
    const QStringList started = record(QStringLiteral("browser"));
    ASSERT_EQ(started.size(), 3) << started.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(started[1], frmRadarLand::SupportPageAddress());
    EXPECT_TRUE(started[1].startsWith(QLatin1String("https://")));
    EXPECT_TRUE(started[1].endsWith(QLatin1String("/support/support_title.htm")));
}

TEST_F(HelpAboutTest, MissingManualAndPlottingSimulatorAreReported)
{
    radar().mnuManual->trigger();
    ASSERT_EQ(responder.messages().size(), 1u);
    EXPECT_EQ(responder.lastMessage().text, QStringLiteral("File ") + programFolder()
                                                + QStringLiteral("Tessaran Docs/shoalmarkmanual.pdf not found"));
    EXPECT_EQ(responder.lastMessage().title, QStringLiteral("Can't open manual"));

    responder.clear();
    radar().mnuPlotwake->trigger();
    ASSERT_EQ(responder.messages().size(), 1u);
    EXPECT_EQ(responder.lastMessage().text, programFolder() + QStringLiteral("plotwake not found"));
    EXPECT_EQ(responder.lastMessage().title, QStringLiteral("Can't run Plotwake"));
    EXPECT_EQ(responder.lastMessage().icon, MsgIcon::Exclamation);
}

TEST_F(HelpAboutTest, ThePlottingSimulatorStartsFromTheProgramFolderInTheCurrentDirectory)
{
    writeProgramFile(QStringLiteral("Tessaran Docs/shoalmarkhelp.chm"), "ITSF help");
    EnvSetting viewer("HELMKIT_HELP_VIEWER", recorder(QStringLiteral("viewer")));
    radar().mnuHelpTopics->trigger();
    record(QStringLiteral("viewer"));
    QFile::copy(recorder(QStringLiteral("plotwake")), programFolder() + QStringLiteral("plotwake"));
    QFile(programFolder() + QStringLiteral("plotwake")).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    radar().mnuPlotwake->trigger();
    // Started after a help call, it inherits the documentation folder as its directory.
    EXPECT_EQ(record(QStringLiteral("plotwake")),
              QStringList(
                  {programFolder() + QStringLiteral("plotwake"),
                   QStringLiteral("cwd=") + QDir(programFolder() + QStringLiteral("Tessaran Docs")).canonicalPath()}));
    EXPECT_TRUE(responder.messages().empty());
}

TEST_F(HelpAboutTest, VersionLineHasTwoDigitMinorThreeDigitRevisionAndTheDate)
{
    const QDateTime modified(QDate(2026, 7, 4), QTime(15, 30));
    const QString s = QString(platform::systemDateSeparator());
    EXPECT_EQ(frmAbout::VersionLine(3, 1, 7, modified),
              QStringLiteral("Version 3.01.007 - 07") + s + QStringLiteral("04") + s + QStringLiteral("2026"));
    EXPECT_EQ(frmAbout::VersionLine(12, 34, 5678, modified).left(20), QStringLiteral("Version 12.34.5678 -"));
}

TEST_F(HelpAboutTest, AboutBoxShowsTheVersionAndTheExecutablesDate)
{
    // The program's own file in the program folder, with a date of its own.
    const QString exe = programFolder() + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    writeProgramFile(QFileInfo(exe).fileName(), "program");
    QFile f(exe);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2025, 11, 3), QTime(9, 0)), QFileDevice::FileModificationTime));
    f.close();
    EXPECT_EQ(frmAbout::ExecutablePath(), exe);

    QString caption, version;
    responder.onModal([&](QWidget &w) {
        caption = w.windowTitle();
        version = frmAbout::instance().lblVersion->text();
        frmAbout::instance().cmdClose->click();
    });
    radar().mnuAbout->trigger();
    EXPECT_EQ(caption, QStringLiteral("About Tessaran"));
    const QString s = QString(platform::systemDateSeparator());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Version \\d+\\.\\d\\d+\\.\\d\\d\\d+ - 11")
                                   + QRegularExpression::escape(s) + QStringLiteral("03")
                                   + QRegularExpression::escape(s) + QStringLiteral("2025$"))
                    .match(version)
                    .hasMatch())
        << version.toStdString();
    EXPECT_FALSE(frmAbout::isLoaded());
}

TEST_F(HelpAboutTest, SplashCentresItsPicture)
{
    frmSplash &splash = frmSplash::instance();
    for (const QSize size : {QSize(700, 500), QSize(900, 420)}) {
        splash.resize(size);
        splash.hide();
        splash.show();
        const QRect picture = splash.imgSplash->geometry();
        EXPECT_LE(std::abs(picture.center().x() - splash.rect().center().x()), 1) << size.width();
        EXPECT_LE(std::abs(picture.center().y() - splash.rect().center().y()), 1) << size.width();
    }
}
