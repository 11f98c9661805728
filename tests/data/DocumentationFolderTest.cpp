// The documentation folder the build puts into the program folder: the compiled help holds every
// topic that the programs open by name, the tutorial and the manual are what they claim to be,
// and both programs find it wherever they are started from.
#include "support/ProgramCopies.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray shipped(const char *name)
{
    QFile f(QStringLiteral(TEST_PROGRAM_FOLDER "/Tessaran Docs/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}   // namespace

TEST(DocumentationFolder, HelpHoldsEveryTopicTheProgramsOpen)
{
    const QByteArray help = shipped("shoalmarkhelp.chm");
    ASSERT_TRUE(help.startsWith("ITSF")) << "not a compiled help file";
    // The compiled file's directory names each page as a plain text.
    for (const char *topic : {"/html/index.htm", "/html/charts_in_use.htm", "/html/set_vessels.htm",
                              "/html/tshe0e7n.htm", "/html/tshe7i9e.htm", "/html/tshe0wvn.htm"})
        EXPECT_TRUE(help.contains(topic)) << topic;
}

TEST(DocumentationFolder, TutorialAndManualAreShipped)
{
    const QByteArray tutorial = shipped("shoalmarktutorial.chm");
    ASSERT_TRUE(tutorial.startsWith("ITSF"));
    EXPECT_TRUE(tutorial.contains("/html/index.htm"));
    EXPECT_TRUE(tutorial.contains("/html/lesson7_crossing.htm"));

    const QByteArray manual = shipped("shoalmarkmanual.pdf");
    ASSERT_TRUE(manual.startsWith("%PDF-"));
    EXPECT_TRUE(manual.trimmed().endsWith("%%EOF"));
    EXPECT_TRUE(manual.contains("Radar Navigation Manual"));
}

// The help locations are relative ("Tessaran Docs/..."), so each program, started from a
// terminal in another folder, makes its own folder the current directory before anything else.
class ProgramsStartedElsewhere : public testsupport::ProgramCopies {};

TEST_F(ProgramsStartedElsewhere, RunInTheirProgramFolderWhereTheHelpLocationsLead)
{
    const struct {
        const char *program;
        const char *shortName;
    } cases[] = {{"shoalmark", "SHOALMARK"}, {"plotwake", "PLOTWAKE"}};
    const QString programFolder = QDir(QStringLiteral(TEST_PROGRAM_FOLDER)).canonicalPath();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.program);
        QTemporaryDir elsewhere;
        QProcess p;
        p.setWorkingDirectory(elsewhere.path());
        start(p, QString::fromLatin1(c.program));
        ASSERT_TRUE(waitForLock(p, QString::fromLatin1(c.shortName))) << "it never took its lock";
        const QString cwd = QFileInfo(QStringLiteral("/proc/%1/cwd").arg(p.processId())).symLinkTarget();
        stop(p);
        EXPECT_EQ(cwd, programFolder);
        EXPECT_TRUE(QFileInfo::exists(cwd + QStringLiteral("/Tessaran Docs/shoalmarkhelp.chm")));
    }
}
