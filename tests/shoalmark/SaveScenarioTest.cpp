// The save dialog's OK: its checks, the overwrite question, the files it writes and the scenario
// it makes active. The rows are filled here as the Save menu item will fill them.
#include "LandFixture.h"

#include "shoalmark/model/ScenarioFile.h"
#include "shoalmark/frmSaveScenario.h"
#include "shoalmark/frmVesselControls.h"

#include "platform/NumberText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <gtest/gtest.h>

using namespace modShoalmarkLand;
using platform::MsgIcon;
using platform::MsgResult;

namespace {

class SaveScenarioTest : public landtest::LandFixture {
protected:
    void SetUp() override
    {
        LandFixture::SetUp();
        if (HasFatalFailure())
            return;
        loadLand();
    }

    // The dialog with one row per vessel holding its present values, and a description, which
    // every save needs.
    frmSaveScenario &dialogWithRows()
    {
        frmSaveScenario &d = frmSaveScenario::instance();
        d.txtDescription->setText(QStringLiteral("Saved"));
        for (int i = 1; i <= Vessels.Count(); ++i) {
            EXPECT_TRUE(d.loadRow(i));
            const auto at = static_cast<std::size_t>(i);
            const clsVessel &v = Vessels(i);
            d.lblVessel[at]->setText(QString(QChar(64 + i)) + QStringLiteral(" Medium vessel"));
            d.txtLon[at]->setText(platform::plainNumberText(v.Lon(), QStringLiteral(".")));
            d.txtLat[at]->setText(platform::plainNumberText(v.Lat(), QStringLiteral(".")));
            d.txtCourse[at]->setText(platform::plainNumberText(v.ActualCourse(), QStringLiteral(".")));
            d.txtSpeed[at]->setText(platform::plainNumberText(v.ActualSpeed(), QStringLiteral(".")));
        }
        return d;
    }

    QByteArray programFile(const QString &name)
    {
        QFile f(programFolder() + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    bool programFileExists(const QString &name) { return QFile::exists(programFolder() + name); }
};

}   // namespace

TEST_F(SaveScenarioTest, WritesTheScenarioAndItsDiscussionThenMakesItActive)
{
    frmSaveScenario &d = dialogWithRows();
    ASSERT_EQ(d.rowCount(), 3);
    d.txtFilename->setText(QStringLiteral("my harbour"));
    d.txtDescription->setText(QStringLiteral("Harbour, at dusk"));
    d.txtDiscussion->setPlainText(QStringLiteral("Watch the ferry.\nKeep clear."));
    d.txtSpeed[2]->setText(QStringLiteral("12,5"));   // a comma is written as a point
    d.cmdOK->click();

    EXPECT_TRUE(responder.messages().empty()) << responder.lastMessage().text.toStdString();
    EXPECT_EQ(programFile(QStringLiteral("my harbour.tsd")), QByteArray("DESCRIPTION Harbour, at dusk\r\n"
                                                                        "CHART SPINE.GIF,0,2,2\r\n"
                                                                        "VESSEL 1,1,120,0,M\r\n"
                                                                        "VESSEL 1.2121,1.2121,0,12.5,M\r\n"
                                                                        "VESSEL 1.3889,1.3889,0,0,M\r\n"
                                                                        "RANGES 0.25,24,0.75\r\n"));
    EXPECT_EQ(programFile(QStringLiteral("my harbour.dsc")), QByteArray("Watch the ferry.\r\nKeep clear.\r\n"));
    EXPECT_FALSE(frmSaveScenario::isLoaded());
    EXPECT_EQ(ScenarioFile, QStringLiteral("my harbour.tsd"));
    EXPECT_EQ(Vessels(2).ActualSpeed(), 12.5f);
    frmRadarLand &w = radar();
    EXPECT_EQ(w.cboScenario->currentText(), QStringLiteral("Harbour, at dusk"));
    EXPECT_TRUE(w.windowTitle().startsWith(QStringLiteral("Quorvel Tessaran - HARBOUR, chart width 2")));
}

TEST_F(SaveScenarioTest, EmptyDiscussionIsWrittenToo)
{
    frmSaveScenario &d = dialogWithRows();
    d.txtFilename->setText(QStringLiteral("quiet"));
    d.cmdOK->click();
    EXPECT_EQ(programFile(QStringLiteral("quiet.dsc")), QByteArray("\r\n"));
    EXPECT_TRUE(programFile(QStringLiteral("quiet.tsd")).startsWith("DESCRIPTION Saved\r\nCHART "));
    EXPECT_EQ(Vessels.Count(), 3);
}

TEST_F(SaveScenarioTest, RefusesBadEntriesWithTheirMessagesAndWritesNothing)
{
    const struct {
        const char *name;
        int row;
        const char *course;
        const char *speed;
        const char *message;
        const char *description = "Saved";
    } cases[] = {
        {"", 1, "120", "0", "Enter a filename"},
        // The title of the list entry and of the caption: none would save a blank scenario.
        {"x", 1, "10", "5", "Enter a description", ""},
        {"x", 1, "10", "5", "Enter a description", "   "},
        {"", 1, "10", "5", "Enter a filename", ""},        // the name first
        {"x", 2, "360", "5", "Enter a description", ""},   // then the description
        {"x", 2, "360", "5", "Invalid course for vessel B Medium vessel"},
        {"x", 1, "359.5", "5", "Invalid course for vessel A Medium vessel"},   // rounds to 360
        {"x", 3, "-1", "5", "Invalid course for vessel C Medium vessel"},
        {"x", 2, "10", "99.5", "Invalid speed for vessel B Medium vessel"},
        {"x", 1, "10", "-0.5", "Invalid speed for vessel A Medium vessel"},
        {"../outside", 1, "10", "5", "Enter a filename without a folder"},
        {"sub/inner", 1, "10", "5", "Enter a filename without a folder"},
        // A "." would make the discussion file another scenario's (the name up to its first ".").
        {"x.v2", 1, "10", "5", "Enter a filename without \".\""},
        {"x.", 1, "10", "5", "Enter a filename without \".\""},
        // Values as the file is read back: a comma is written as a point, so these pass the
        // check as typed (359 and 99) but are read as 3.599e11 and 9.99e10.
        {"x", 2, "359,9e9", "5", "Invalid course for vessel B Medium vessel"},
        {"x", 3, "10", "99,9e9", "Invalid speed for vessel C Medium vessel"},
    };
    for (const auto &c : cases) {
        responder.clear();
        frmSaveScenario &d = dialogWithRows();
        d.txtFilename->setText(QString::fromLatin1(c.name));
        d.txtDescription->setText(QString::fromLatin1(c.description));
        d.txtCourse[static_cast<std::size_t>(c.row)]->setText(QString::fromLatin1(c.course));
        d.txtSpeed[static_cast<std::size_t>(c.row)]->setText(QString::fromLatin1(c.speed));
        d.cmdOK->click();
        ASSERT_EQ(responder.messages().size(), 1u) << c.message;
        EXPECT_EQ(responder.lastMessage().text, QString::fromLatin1(c.message));
        EXPECT_EQ(responder.lastMessage().title, QStringLiteral("Can't save scenario yet"));
        EXPECT_EQ(responder.lastMessage().icon, MsgIcon::Exclamation);
        if (QLatin1String(c.message) == QLatin1String("Enter a description")) {
            EXPECT_EQ(d.focusWidget(), d.txtDescription);
        }
        EXPECT_TRUE(frmSaveScenario::isLoaded());
        EXPECT_FALSE(programFileExists(QStringLiteral("x.tsd")));
        EXPECT_FALSE(programFileExists(QStringLiteral("x.dsc")));
        EXPECT_FALSE(QFile::exists(programFolder() + QStringLiteral("../outside.tsd")));
        frmSaveScenario::unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(SaveScenarioTest, EdgeValuesPassTheChecks)
{
    frmSaveScenario &d = dialogWithRows();
    d.txtFilename->setText(QStringLiteral("edges"));
    d.txtCourse[1]->setText(QStringLiteral("359.4"));
    d.txtCourse[2]->setText(QStringLiteral("-0.4"));
    d.txtSpeed[1]->setText(QStringLiteral("99"));
    d.txtSpeed[3]->setText(QStringLiteral("12,5"));     // read as 12 by the check
    d.txtCourse[3]->setText(QStringLiteral("359,6"));   // 359 by the check, saved as 359.6
    d.txtSpeed[2]->setText(QStringLiteral("99,9"));     // 99 by the check, saved as 99.9
    d.cmdOK->click();
    EXPECT_TRUE(responder.messages().empty()) << responder.lastMessage().text.toStdString();
    EXPECT_TRUE(programFileExists(QStringLiteral("edges.tsd")));
    EXPECT_EQ(ScenarioFile, QStringLiteral("edges.tsd"));   // and it loads again
}

// "359,6" passes the check as 359 and is saved as 359.6; read back it rounds to 360, which is
// north: the own ship steers 000 and its steering window says so.
TEST_F(SaveScenarioTest, ACourseSavedAs359Point6LoadsAsNorth)
{
    frmSaveScenario &d = dialogWithRows();
    d.txtFilename->setText(QStringLiteral("north"));
    d.txtCourse[1]->setText(QStringLiteral("359,6"));
    d.cmdOK->click();
    ASSERT_TRUE(responder.messages().empty()) << responder.lastMessage().text.toStdString();
    ASSERT_EQ(ScenarioFile, QStringLiteral("north.tsd"));
    EXPECT_EQ(Vessels(1).IntendedCourse(), 0);
    EXPECT_EQ(Vessels(1).ActualCourse(), 0.0f);
    EXPECT_EQ(frmVesselControls::instance().lblCourse->text(), QStringLiteral("000"));
}

TEST_F(SaveScenarioTest, AnExistingFileIsOverwrittenOnlyAfterYes)
{
    writeProgramFile(QStringLiteral("old.tsd"),
                     "DESCRIPTION Old\r\nCHART spine.gif,0,2,2\r\nVESSEL 1,1,0,0,M\r\nRANGES 0.25,24,3\r\n");
    frmSaveScenario &d = dialogWithRows();
    d.txtFilename->setText(QStringLiteral("old"));
    responder.answerMessage(MsgResult::No);
    d.cmdOK->click();
    ASSERT_EQ(responder.messages().size(), 1u);
    EXPECT_EQ(responder.lastMessage().text,
              QStringLiteral("File name old already exists. Do you want to overwrite it?"));
    EXPECT_EQ(responder.lastMessage().title, QStringLiteral("Quorvel Tessaran"));
    EXPECT_EQ(responder.lastMessage().buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(responder.lastMessage().icon, MsgIcon::None);
    EXPECT_TRUE(programFile(QStringLiteral("old.tsd")).startsWith("DESCRIPTION Old"));
    EXPECT_TRUE(frmSaveScenario::isLoaded());

    responder.answerMessage(MsgResult::Yes);
    d.txtDescription->setText(QStringLiteral("New"));
    d.cmdOK->click();
    EXPECT_TRUE(programFile(QStringLiteral("old.tsd")).startsWith("DESCRIPTION New\r\n"));
    EXPECT_FALSE(frmSaveScenario::isLoaded());
}

TEST_F(SaveScenarioTest, RangesAreTheFirstUnbrokenRunOfOfferedScales)
{
    const struct {
        const char *ranges;
        const char *choose;
        const char *written;
    } cases[] = {
        {"3,24,6", nullptr, "RANGES 3,24,6"},
        {"0.25,0.25,0.25", nullptr, "RANGES 0.25,0.25,0.25"},
        {"0.5,1.5,0.75", "1.5", "RANGES 0.5,1.5,1.5"},
    };
    int n = 0;
    for (const auto &c : cases) {
        const QString file = QStringLiteral("band%1.tsd").arg(n);
        writeProgramFile(file, QByteArray("DESCRIPTION Band\r\nCHART spine.gif,0,2,2\r\nVESSEL 1,1,0,0,M\r\nRANGES ")
                                   + c.ranges + "\r\n");
        ScenarioFile = file;
        LoadScenario();
        if (c.choose)
            radar().mnuRadarRange_Click(RangeScales(QString::fromLatin1(c.choose)).iMenuSubscript);
        frmSaveScenario &d = dialogWithRows();
        d.txtFilename->setText(QStringLiteral("saved%1").arg(n));
        d.cmdOK->click();
        const QList<QByteArray> lines = programFile(QStringLiteral("saved%1.tsd").arg(n)).split('\n');
        ASSERT_GE(lines.size(), 2);
        EXPECT_EQ(lines[lines.size() - 2], QByteArray(c.written) + "\r");
        ++n;
    }
}

TEST_F(SaveScenarioTest, CancelWritesNothing)
{
    frmSaveScenario &d = dialogWithRows();
    d.txtFilename->setText(QStringLiteral("never"));
    d.cmdCancel->click();
    EXPECT_FALSE(frmSaveScenario::isLoaded());
    EXPECT_FALSE(programFileExists(QStringLiteral("never.tsd")));
    EXPECT_FALSE(programFileExists(QStringLiteral("never.dsc")));
}

TEST_F(SaveScenarioTest, AFailedWriteKeepsTheDialogAndLosesNothing)
{
    frmSaveScenario &d = dialogWithRows();
    d.txtFilename->setText(QStringLiteral("blocked"));
    // A folder in the way of the file: the write fails.
    ASSERT_TRUE(QDir().mkpath(programFolder() + QStringLiteral("blocked.tsd")));
    responder.answerMessage(MsgResult::Yes);   // "already exists", overwrite
    d.cmdOK->click();
    EXPECT_TRUE(frmSaveScenario::isLoaded());
    EXPECT_EQ(responder.lastMessage().title, QStringLiteral("Can't save scenario"));
    EXPECT_EQ(responder.lastMessage().icon, MsgIcon::Critical);
    EXPECT_TRUE(responder.lastMessage().text.contains(QStringLiteral("blocked.tsd")))
        << responder.lastMessage().text.toStdString();
    EXPECT_EQ(d.txtFilename->text(), QStringLiteral("blocked"));
    EXPECT_EQ(ScenarioFile, QStringLiteral("default.tsd"));
    EXPECT_FALSE(programFileExists(QStringLiteral("blocked.dsc")));
}

TEST_F(SaveScenarioTest, RowsArePlacedBelowEachOther)
{
    frmSaveScenario &d = frmSaveScenario::instance();
    EXPECT_EQ(d.rowCount(), 1);
    EXPECT_EQ(d.lblVessel[1]->text(), QStringLiteral("Vessel A"));
    ASSERT_TRUE(d.loadRow(3));
    EXPECT_EQ(d.rowCount(), 3);
    for (std::size_t i = 2; i <= 3; ++i) {
        EXPECT_NEAR(d.lblVessel[i]->y() - d.lblVessel[i - 1]->y(), 1.2 * d.lblVessel[i - 1]->height(), 1);
        EXPECT_EQ(d.txtCourse[i]->y() - d.txtCourse[i - 1]->y(), d.lblVessel[i]->y() - d.lblVessel[i - 1]->y());
    }
    EXPECT_FALSE(d.loadRow(7));
}

TEST_F(SaveScenarioTest, ANameWithADotTouchesNoOtherScenariosFiles)
{
    writeProgramFile(QStringLiteral("night.tsd"), "DESCRIPTION Night\r\nCHART spine.gif,0,2,2\r\nVESSEL 1,1,0,0,M\r\n");
    writeProgramFile(QStringLiteral("night.dsc"), "Night watch.\r\n");
    frmSaveScenario &d = dialogWithRows();
    d.txtFilename->setText(QStringLiteral("night.v2"));
    d.txtDiscussion->setPlainText(QStringLiteral("Another text"));
    d.cmdOK->click();
    ASSERT_EQ(responder.messages().size(), 1u);
    EXPECT_EQ(responder.lastMessage().title, QStringLiteral("Can't save scenario yet"));
    EXPECT_EQ(programFile(QStringLiteral("night.dsc")), QByteArray("Night watch.\r\n"));
    EXPECT_FALSE(programFileExists(QStringLiteral("night.v2.tsd")));
    EXPECT_TRUE(frmSaveScenario::isLoaded());
}

TEST_F(SaveScenarioTest, OverwritingAFileOfAnotherCaseWritesThatFile)
{
    writeProgramFile(QStringLiteral("Harbour.tsd"), "DESCRIPTION Old\r\nCHART spine.gif,0,2,2\r\nVESSEL 1,1,0,0,M\r\n");
    writeProgramFile(QStringLiteral("Harbour.dsc"), "Old discussion\r\n");
    radar().LoadDemoList();
    frmSaveScenario &d = dialogWithRows();
    d.txtFilename->setText(QStringLiteral("harbour"));
    d.txtDescription->setText(QStringLiteral("New harbour"));
    d.txtDiscussion->setPlainText(QStringLiteral("New discussion"));
    responder.answerMessage(MsgResult::Yes);
    d.cmdOK->click();
    ASSERT_EQ(responder.messages().size(), 1u);
    EXPECT_EQ(responder.lastMessage().text,
              QStringLiteral("File name harbour already exists. Do you want to overwrite it?"));
    EXPECT_FALSE(frmSaveScenario::isLoaded());
    // One scenario and one discussion of that name, both the new ones.
    const QStringList harbours =
        QDir(programFolder()).entryList({QStringLiteral("harbour.*")}, QDir::Files | QDir::CaseSensitive);
    EXPECT_TRUE(harbours.isEmpty()) << harbours.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(programFile(QStringLiteral("Harbour.tsd")).startsWith("DESCRIPTION New harbour\r\n"));
    EXPECT_EQ(programFile(QStringLiteral("Harbour.dsc")), QByteArray("New discussion\r\n"));
    EXPECT_EQ(ScenarioFile, QStringLiteral("Harbour.tsd"));
    EXPECT_EQ(radar().cboScenario->currentText(), QStringLiteral("New harbour"));
}

// The discussion cannot be written (a folder stands in its place): the scenario file is put
// back as it was, or removed when it is new, and the message names the file that failed.
TEST_F(SaveScenarioTest, AFailedDiscussionPutsTheScenarioFileBack)
{
    const QByteArray old = "DESCRIPTION Old pair\nCHART spine.gif,0,2,2\nVESSEL 1,1,0,0,M\n\xe9";
    // A link stood under the name: the link is put back, pointing where it pointed.
    writeProgramFile(QStringLiteral("pointed-at.tsd"), old);
    const struct {
        const char *name;
        bool existed, link;
    } cases[] = {{"pair", true, false}, {"fresh", false, false}, {"linked", true, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        responder.clear();
        const QString name = QString::fromLatin1(c.name);
        if (c.link)
            ASSERT_TRUE(QFile::link(QStringLiteral("pointed-at.tsd"), programFolder() + name + QStringLiteral(".tsd")));
        else if (c.existed)
            writeProgramFile(name + QStringLiteral(".tsd"), old);
        ASSERT_TRUE(QDir().mkpath(programFolder() + name + QStringLiteral(".dsc")));
        frmSaveScenario &d = dialogWithRows();
        d.txtFilename->setText(name);
        d.txtDescription->setText(QStringLiteral("New pair"));
        responder.answerMessage(MsgResult::Yes);   // overwrite, when asked
        d.cmdOK->click();
        ASSERT_FALSE(responder.messages().empty());
        const platform::MessageRequest &m = responder.lastMessage();
        EXPECT_EQ(m.title, QStringLiteral("Can't save scenario"));
        EXPECT_EQ(m.icon, MsgIcon::Critical);
        EXPECT_TRUE(m.text.contains(name + QStringLiteral(".dsc"))) << m.text.toStdString();
        if (c.existed)
            EXPECT_EQ(programFile(name + QStringLiteral(".tsd")), old);
        else
            EXPECT_FALSE(programFileExists(name + QStringLiteral(".tsd")));
        EXPECT_EQ(QFileInfo(programFolder() + name + QStringLiteral(".tsd")).symLinkTarget(),
                  c.link ? programFolder() + QStringLiteral("pointed-at.tsd") : QString());
        EXPECT_TRUE(frmSaveScenario::isLoaded());
        EXPECT_EQ(ScenarioFile, QStringLiteral("default.tsd"));
        frmSaveScenario::unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// However the dialog is closed, it is unloaded as by Cancel: the next opening starts afresh.
TEST_F(SaveScenarioTest, ClosingByEscapeOrTheWindowActsAsCancel)
{
    for (const bool byEscape : {true, false}) {
        SCOPED_TRACE(byEscape ? "Escape" : "close");
        frmSaveScenario &d = dialogWithRows();
        d.show();
        d.txtFilename->setText(QStringLiteral("typed"));
        if (byEscape) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(&d, &escape);
        } else {
            d.close();
        }
        EXPECT_FALSE(frmSaveScenario::isLoaded());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frmSaveScenario &again = frmSaveScenario::instance();
        EXPECT_TRUE(again.txtFilename->text().isEmpty());
        EXPECT_EQ(again.rowCount(), 1);
        EXPECT_FALSE(programFileExists(QStringLiteral("typed.tsd")));
        frmSaveScenario::unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// What the scenario reader would refuse is refused here, with the dialog's own message.
TEST_F(SaveScenarioTest, RefusesPositionsTheScenarioReaderWouldRefuse)
{
    const struct {
        int row;
        const char *east;
        const char *north;
        const char *message;
    } cases[] = {
        {2, "1e39", "1", "Invalid east coordinate for vessel B Medium vessel"},
        {1, "1", "-1e39", "Invalid north coordinate for vessel A Medium vessel"},
        {3, "1e400", "1", "Invalid east coordinate for vessel C Medium vessel"},
        {3, "1", "3,5e38", "Invalid north coordinate for vessel C Medium vessel"},   // written 3.5e38
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        responder.clear();
        frmSaveScenario &d = dialogWithRows();
        d.txtFilename->setText(QStringLiteral("far"));
        const auto row = static_cast<std::size_t>(c.row);
        d.txtLon[row]->setText(QString::fromLatin1(c.east));
        d.txtLat[row]->setText(QString::fromLatin1(c.north));
        d.cmdOK->click();
        ASSERT_EQ(responder.messages().size(), 1u);
        EXPECT_EQ(responder.lastMessage().text, QString::fromLatin1(c.message));
        EXPECT_EQ(responder.lastMessage().title, QStringLiteral("Can't save scenario yet"));
        EXPECT_EQ(responder.lastMessage().icon, MsgIcon::Exclamation);
        EXPECT_FALSE(programFileExists(QStringLiteral("far.tsd")));
        EXPECT_TRUE(frmSaveScenario::isLoaded());
        frmSaveScenario::unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The largest values a Single holds are saved and load again.
    responder.clear();
    frmSaveScenario &d = dialogWithRows();
    d.txtFilename->setText(QStringLiteral("far"));
    d.txtLon[3]->setText(QStringLiteral("3e38"));
    d.cmdOK->click();
    EXPECT_TRUE(responder.messages().empty()) << responder.lastMessage().text.toStdString();
    EXPECT_FALSE(frmSaveScenario::isLoaded());
    EXPECT_EQ(ScenarioFile, QStringLiteral("far.tsd"));
    EXPECT_EQ(Vessels(3).Lon(), 3e38f);
}

// A link of that name in the program folder is replaced by the saved scenario; the file it
// points to, outside the folder, is left alone.
TEST_F(SaveScenarioTest, ALinkOfThatNameIsReplacedNotWrittenThrough)
{
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString target = outside.filePath(QStringLiteral("elsewhere.tsd"));
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a scenario of this folder");
    }
    ASSERT_TRUE(QFile::link(target, programFolder() + QStringLiteral("linked.tsd")));
    frmSaveScenario &d = dialogWithRows();
    d.txtFilename->setText(QStringLiteral("linked"));
    responder.answerMessage(MsgResult::Yes);   // "already exists", overwrite
    d.cmdOK->click();
    ASSERT_EQ(responder.messages().size(), 1u) << responder.lastMessage().text.toStdString();
    EXPECT_FALSE(frmSaveScenario::isLoaded());
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("not a scenario of this folder"));
    EXPECT_FALSE(QFileInfo(programFolder() + QStringLiteral("linked.tsd")).isSymLink());
    EXPECT_TRUE(programFile(QStringLiteral("linked.tsd")).startsWith("DESCRIPTION Saved\r\n"));
    EXPECT_EQ(ScenarioFile, QStringLiteral("linked.tsd"));
}

// The east and north boxes show the longest values the dialog gives them whole, sign and
// leading digits included.
TEST_F(SaveScenarioTest, CoordinateBoxesShowTheirLongestValuesWhole)
{
    const QString dp = platform::systemDecimalPoint();
    const QStringList texts = {
        QStringLiteral("0") + dp + QStringLiteral("03871087"), QStringLiteral("-0") + dp + QStringLiteral("1171188"),
        QStringLiteral("-1") + dp + QStringLiteral("234568E-05"),
        QStringLiteral("-0") + dp + QStringLiteral("0001234567"), QStringLiteral("-1234") + dp + QStringLiteral("567")};
    frmSaveScenario &d = dialogWithRows();
    d.show();
    for (QLineEdit *box : {d.txtLon[1], d.txtLat[1], d.txtLon[3], d.txtLat[3]}) {
        for (const QString &text : texts) {
            SCOPED_TRACE(text.toStdString());
            box->setText(text);   // the caret at the end, as the dialog leaves it
            box->grab();          // lays the text out as it is painted
            const QRect inside = box->contentsRect();
            EXPECT_EQ(box->cursorPositionAt(QPoint(inside.left() + 1, inside.center().y())), 0)
                << "the start is hidden";
            EXPECT_EQ(box->cursorPositionAt(QPoint(inside.right() - 1, inside.center().y())), text.size())
                << "the end is hidden";
        }
    }
    // Wider boxes push the others right, and the window takes them in.
    EXPECT_GE(d.txtLat[1]->x(), d.txtLon[1]->geometry().right());
    EXPECT_GE(d.txtCourse[1]->x(), d.txtLat[1]->geometry().right());
    EXPECT_GE(d.txtSpeed[1]->x(), d.txtCourse[1]->geometry().right());
    EXPECT_LE(d.txtSpeed[1]->geometry().right(), d.width());
    EXPECT_LE(d.cmdCancel->geometry().right(), d.width());
    EXPECT_EQ(d.cmdCancel->geometry().right(), d.txtSpeed[1]->geometry().right());
}
