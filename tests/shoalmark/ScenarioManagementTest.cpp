// The main window's scenario commands: Load with its refusals, a damaged file that leaves the
// running exercise alone, the discussion window, the removal dialog and its list, the list
// chosen again afterwards, and the save dialog filled from the Save menu item.
#include "LandFixture.h"

#include "shoalmark/frmDiscussion.h"
#include "shoalmark/frmRemoveScenario.h"
#include "shoalmark/frmSaveScenario.h"

#include "platform/NumberText.h"
#include "platform/widgets/WidgetTwips.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace modShoalmarkLand;
using platform::MsgIcon;
using platform::MsgResult;

namespace {

// A second scenario on the fixture chart, with two vessels.
const QByteArray Harbour = "DESCRIPTION My harbour\r\nCHART spine.gif,0,2,2\r\nVESSEL 0.8,0.8,45,6,S\r\n"
                           "VESSEL 1.3,1.1,200,4,L\r\nRANGES 0.25,3,0.5\r\n";

class ScenarioManagementTest : public landtest::LandFixture {
protected:
    void SetUp() override
    {
        LandFixture::SetUp();
        if (HasFatalFailure())
            return;
        writeProgramFile(QStringLiteral("harbour.tsd"), Harbour);
        writeProgramFile(QStringLiteral("harbour.dsc"), "Watch the ferry.\r\nKeep clear.\r\n");
        writeProgramFile(QStringLiteral("lesson.tsd"),
                         "DESCRIPTION Lesson one TUTORIAL\r\nCHART spine.gif,0,2,2\r\nVESSEL 1,1,0,0,M\r\n");
        writeProgramFile(QStringLiteral("other.tsd"),
                         "DESCRIPTION Other waters\r\nCHART spine.gif,0,2,2\r\nVESSEL 1,1,90,5,M\r\n");
        loadLand();
    }

    // Selects the main list's entry with this text, as a user's choice does (no load).
    void chooseEntry(const QString &text)
    {
        QComboBox *list = radar().cboScenario;
        const int e = list->findText(text);
        ASSERT_GE(e, 0) << text.toStdString();
        list->setCurrentIndex(e);
    }
    QStringList entries(const QComboBox *list) const
    {
        QStringList texts;
        for (int e = 0; e < list->count(); ++e)
            texts << list->itemText(e);
        return texts;
    }
    bool programFileExists(const QString &name) const { return QFile::exists(programFolder() + name); }

    // Loads the chosen entry with the Load button; the loop runs until it is paused.
    void loadChosen()
    {
        pauseAt(clock.tickCount() - startTick() + 4000);
        radar().cmdLoadScenario->click();
    }

    // The removal dialog's list as it opens.
    QStringList removalList()
    {
        QStringList listed;
        responder.onModal([&](QWidget &) {
            listed = entries(frmRemoveScenario::instance().cboRemove);
            frmRemoveScenario::instance().cmdDone->click();
        });
        radar().mnuRemoveScenario->trigger();
        return listed;
    }
};

}   // namespace

TEST_F(ScenarioManagementTest, LoadRunsTheChosenScenario)
{
    chooseEntry(QStringLiteral("My harbour"));
    loadChosen();
    EXPECT_TRUE(responder.messages().empty()) << responder.lastMessage().text.toStdString();
    EXPECT_EQ(ScenarioFile, QStringLiteral("harbour.tsd"));
    ASSERT_EQ(Vessels.Count(), 2);
    EXPECT_EQ(Vessels(2).VesselType(), 0.15);
    EXPECT_EQ(CurrentRange->fRange, 0.5f);
    EXPECT_EQ(radar().cboScenario->currentText(), QStringLiteral("My harbour"));
    // The loop ran the new scenario until the pause: its vessels moved.
    EXPECT_TRUE(Paused);
    EXPECT_NE(Vessels(1).Lat(), 0.8f);
}

TEST_F(ScenarioManagementTest, LoadIsRefusedWhileSetVesselsIsOpen)
{
    QWidget palette;   // stands in for the Set Vessels palette
    palette.show();
    radar().SetVesselsPalette = &palette;
    chooseEntry(QStringLiteral("My harbour"));
    radar().cmdLoadScenario->click();
    ASSERT_EQ(responder.messages().size(), 1u);
    EXPECT_EQ(responder.lastMessage().text, QStringLiteral("Close Set Vessels before opening a new scenario"));
    EXPECT_EQ(responder.lastMessage().title, QStringLiteral("Can't Load Scenario Now"));
    EXPECT_EQ(responder.lastMessage().icon, MsgIcon::Exclamation);
    EXPECT_EQ(ScenarioFile, QStringLiteral("default.tsd"));
    EXPECT_EQ(Vessels.Count(), 3);

    // Hidden, it no longer stands in the way.
    palette.hide();
    responder.clear();
    loadChosen();
    EXPECT_TRUE(responder.messages().empty());
    EXPECT_EQ(ScenarioFile, QStringLiteral("harbour.tsd"));
}

TEST_F(ScenarioManagementTest, ADamagedScenarioFromTheListLeavesTheRunningOneAsItWas)
{
    writeProgramFile(QStringLiteral("broken.tsd"), "DESCRIPTION Broken one\r\nCHART spine.gif,0,2,2\r\nVESSEL 1,1\r\n");
    writeProgramFile(QStringLiteral("nochart.tsd"),
                     "DESCRIPTION No chart\r\nCHART gone.gif,0,2,2\r\nVESSEL 1,1,0,0,M\r\n");
    radar().LoadDemoList();
    std::int16_t course = 300;
    Vessels(2).SetCourse(course, true);
    const float lat = Vessels(2).Lat();
    for (const QString &title : {QStringLiteral("Broken one"), QStringLiteral("No chart")}) {
        SCOPED_TRACE(title.toStdString());
        responder.clear();
        chooseEntry(title);
        radar().cmdLoadScenario->click();
        ASSERT_EQ(responder.messages().size(), 1u);
        const platform::MessageRequest &m = responder.lastMessage();
        EXPECT_EQ(m.title, QStringLiteral("Can't load scenario"));
        EXPECT_EQ(m.icon, MsgIcon::Critical);
        EXPECT_TRUE(m.text.startsWith(QStringLiteral("Error: "))) << m.text.toStdString();
        EXPECT_TRUE(m.text.endsWith(QStringLiteral("\r\n occurred at LoadScenario\r\n"))) << m.text.toStdString();
        EXPECT_FALSE(processEnd.ended());
        EXPECT_EQ(ScenarioFile, QStringLiteral("default.tsd"));
        ASSERT_EQ(Vessels.Count(), 3);
        EXPECT_EQ(Vessels(2).ActualCourse(), 300.0f);
        EXPECT_EQ(Vessels(2).Lat(), lat);
        EXPECT_FALSE(Paused);
    }
    EXPECT_NE(responder.messages().front().text.indexOf(QStringLiteral("gone.gif"), 0, Qt::CaseInsensitive), -1)
        << responder.messages().front().text.toStdString();
}

TEST_F(ScenarioManagementTest, DiscussionShowsTheChosenEntrysText)
{
    QString shown, text;
    auto readDiscussion = [&] {
        responder.onModal([&](QWidget &) {
            shown = frmDiscussion::instance().txtDiscussion->toPlainText();
            text = frmDiscussion::instance().Text();
            frmDiscussion::instance().cmdClose->click();
        });
        radar().cmdDiscussion->click();
    };
    // Chosen without Load: its discussion, while the active scenario stays.
    chooseEntry(QStringLiteral("My harbour"));
    readDiscussion();
    EXPECT_EQ(text, QStringLiteral("Watch the ferry.\r\nKeep clear.\r\n"));
    EXPECT_EQ(shown, QStringLiteral("Watch the ferry.\nKeep clear.\n"));
    EXPECT_EQ(ScenarioFile, QStringLiteral("default.tsd"));
    EXPECT_FALSE(frmDiscussion::isLoaded());

    // Opened again: afresh, not appended to the last text.
    readDiscussion();
    EXPECT_EQ(text, QStringLiteral("Watch the ferry.\r\nKeep clear.\r\n"));

    chooseEntry(QStringLiteral("Other waters"));
    readDiscussion();
    EXPECT_EQ(shown, QStringLiteral("No discussion available"));

    // A discussion written with another case is found as the scenario is.
    writeProgramFile(QStringLiteral("OTHER.DSC"), "Open water.");
    readDiscussion();
    EXPECT_EQ(text, QStringLiteral("Open water.\r\n"));

    // Closed by Escape or the title bar: unloaded as by Close.
    responder.onModal([](QWidget &w) { w.close(); });
    radar().cmdDiscussion->click();
    EXPECT_FALSE(frmDiscussion::isLoaded());
}

TEST_F(ScenarioManagementTest, RemovalListLeavesOutTutorialsTheSelectedAndTheStartupScenario)
{
    // The default scenario is selected: the list holds the two user scenarios.
    EXPECT_EQ(removalList(), QStringList({QStringLiteral("My harbour"), QStringLiteral("Other waters")}));

    chooseEntry(QStringLiteral("My harbour"));
    QString message;
    bool removeEnabled = false;
    responder.onModal([&](QWidget &) {
        frmRemoveScenario &d = frmRemoveScenario::instance();
        EXPECT_EQ(entries(d.cboRemove), QStringList({QStringLiteral("Other waters")}));
        message = d.lblMsg->text();
        removeEnabled = d.cmdRemove->isEnabled();
        d.cmdDone->click();
    });
    radar().mnuRemoveScenario->trigger();
    EXPECT_EQ(message, QStringLiteral("Click Remove to delete this scenario"));
    EXPECT_TRUE(removeEnabled);
    EXPECT_FALSE(frmRemoveScenario::isLoaded());

    // Nothing to remove: the message says so and Remove is disabled.
    removeProgramFile(QStringLiteral("other.tsd"));
    responder.onModal([&](QWidget &) {
        frmRemoveScenario &d = frmRemoveScenario::instance();
        EXPECT_EQ(d.cboRemove->count(), 0);
        message = d.lblMsg->text();
        removeEnabled = d.cmdRemove->isEnabled();
        d.cmdRemove->click();   // does nothing
    });
    radar().mnuRemoveScenario->trigger();
    EXPECT_EQ(message, QStringLiteral("No user saved scenarios to remove"));
    EXPECT_FALSE(removeEnabled);
    EXPECT_TRUE(responder.messages().empty());
}

TEST_F(ScenarioManagementTest, RemoveDeletesTheScenarioAndItsDiscussionAfterTheQuestion)
{
    chooseEntry(QStringLiteral("Other waters"));
    QStringList left;
    QString msgAfter;
    bool removeEnabled = true;
    responder.answerMessage(MsgResult::No);
    responder.answerMessage(MsgResult::Yes);
    responder.onModal([&](QWidget &) {
        frmRemoveScenario &d = frmRemoveScenario::instance();
        ASSERT_EQ(entries(d.cboRemove), QStringList({QStringLiteral("My harbour")}));
        d.cmdRemove->click();   // No: nothing happens
        EXPECT_TRUE(programFileExists(QStringLiteral("harbour.tsd")));
        EXPECT_EQ(d.cboRemove->count(), 1);
        d.cmdRemove->click();   // Yes
        left = entries(d.cboRemove);
        msgAfter = d.lblMsg->text();
        removeEnabled = d.cmdRemove->isEnabled();
        d.cmdDone->click();
    });
    radar().mnuRemoveScenario->trigger();
    ASSERT_EQ(responder.messages().size(), 2u);
    EXPECT_EQ(responder.lastMessage().text, QStringLiteral("Are you sure you want to remove this scenario?"));
    EXPECT_EQ(responder.lastMessage().title, QStringLiteral("My harbour"));
    EXPECT_EQ(responder.lastMessage().icon, MsgIcon::Question);
    EXPECT_EQ(responder.lastMessage().buttons, platform::MsgButtons::YesNo);
    EXPECT_FALSE(programFileExists(QStringLiteral("harbour.tsd")));
    EXPECT_FALSE(programFileExists(QStringLiteral("harbour.dsc")));
    EXPECT_TRUE(programFileExists(QStringLiteral("other.tsd")));
    EXPECT_TRUE(programFileExists(QStringLiteral("lesson.tsd")));
    // The last one gone: an empty list, its message as it was until the next opening.
    EXPECT_TRUE(left.isEmpty());
    EXPECT_EQ(msgAfter, QStringLiteral("Click Remove to delete this scenario"));
    EXPECT_FALSE(removeEnabled);

    // The main list is built again and the remembered entry chosen again.
    EXPECT_EQ(radar().cboScenario->findText(QStringLiteral("My harbour")), -1);
    EXPECT_EQ(radar().cboScenario->currentText(), QStringLiteral("Other waters"));
    EXPECT_EQ(radar().fleScenarios.List(radar().cboScenario->currentData().toInt()), QStringLiteral("other.tsd"));
    EXPECT_EQ(ScenarioFile, QStringLiteral("default.tsd"));
}

TEST_F(ScenarioManagementTest, RemovingTheActiveScenarioIsRefused)
{
    chooseEntry(QStringLiteral("My harbour"));
    loadChosen();
    chooseEntry(QStringLiteral("Other waters"));   // chosen, not loaded: harbour stays active
    responder.onModal([&](QWidget &) {
        frmRemoveScenario &d = frmRemoveScenario::instance();
        d.cboRemove->setCurrentIndex(d.cboRemove->findText(QStringLiteral("My harbour")));
        d.cmdRemove->click();
        EXPECT_EQ(d.cboRemove->count(), 1);
        d.cmdDone->click();
    });
    radar().mnuRemoveScenario->trigger();
    ASSERT_EQ(responder.messages().size(), 1u);
    EXPECT_EQ(responder.lastMessage().text, QStringLiteral("Cannot remove the active scenario. Please load a different "
                                                           "scenario first, then remove this one."));
    EXPECT_EQ(responder.lastMessage().title, QStringLiteral("Can't remove this scenario"));
    EXPECT_EQ(responder.lastMessage().icon, MsgIcon::Exclamation);
    EXPECT_TRUE(programFileExists(QStringLiteral("harbour.tsd")));
    EXPECT_TRUE(programFileExists(QStringLiteral("harbour.dsc")));
}

TEST_F(ScenarioManagementTest, ADiscussionThatAnotherScenarioReadsStays)
{
    // Both read "night.dsc" (the name up to its first ".").
    writeProgramFile(QStringLiteral("night.tsd"), "DESCRIPTION Night\r\nCHART spine.gif,0,2,2\r\nVESSEL 1,1,0,0,M\r\n");
    writeProgramFile(QStringLiteral("night.v2.tsd"),
                     "DESCRIPTION Night again\r\nCHART spine.gif,0,2,2\r\nVESSEL 1,1,0,0,M\r\n");
    writeProgramFile(QStringLiteral("night.dsc"), "Lights only.\r\n");
    radar().LoadDemoList();
    responder.answerMessage(MsgResult::Yes);
    responder.answerMessage(MsgResult::Yes);
    responder.onModal([&](QWidget &) {
        frmRemoveScenario &d = frmRemoveScenario::instance();
        d.cboRemove->setCurrentIndex(d.cboRemove->findText(QStringLiteral("Night again")));
        d.cmdRemove->click();
        EXPECT_FALSE(programFileExists(QStringLiteral("night.v2.tsd")));
        EXPECT_TRUE(programFileExists(QStringLiteral("night.dsc")));
        // The last scenario reading it takes it along.
        d.cboRemove->setCurrentIndex(d.cboRemove->findText(QStringLiteral("Night")));
        d.cmdRemove->click();
        d.cmdDone->click();
    });
    radar().mnuRemoveScenario->trigger();
    EXPECT_FALSE(programFileExists(QStringLiteral("night.tsd")));
    EXPECT_FALSE(programFileExists(QStringLiteral("night.dsc")));
}

TEST_F(ScenarioManagementTest, SaveFromTheMenuFillsOneRowPerVesselAndTheSavedScenarioLoadsAgain)
{
    Vessels(2).VesselType(0.15);
    Vessels(3).VesselType(0.05);
    Vessels(2).SetSpeed(7.5f, true);
    QStringList labels, lons, lats, courses, speeds;
    std::vector<double> tops;
    double labelHeight = 0;
    QString name, description, discussion;
    responder.onModal([&](QWidget &) {
        frmSaveScenario &d = frmSaveScenario::instance();
        EXPECT_EQ(d.rowCount(), 3);
        for (int i = 1; i <= d.rowCount(); ++i) {
            const auto row = static_cast<std::size_t>(i);
            labels << d.lblVessel[row]->text();
            lons << d.txtLon[row]->text();
            lats << d.txtLat[row]->text();
            courses << d.txtCourse[row]->text();
            speeds << d.txtSpeed[row]->text();
            tops.push_back(platform::topTw(d.lblVessel[row]));
            EXPECT_TRUE(d.lblVessel[row]->isVisible());
            EXPECT_TRUE(d.txtSpeed[row]->isVisible());
        }
        labelHeight = platform::heightTw(d.lblVessel[1]);
        name = d.txtFilename->text();
        description = d.txtDescription->text();
        discussion = d.txtDiscussion->toPlainText();
        d.txtFilename->setText(QStringLiteral("evening"));
        d.txtDescription->setText(QStringLiteral("Evening run"));
        d.cmdOK->click();
    });
    radar().mnuSaveScenario->trigger();

    EXPECT_EQ(labels, QStringList({QStringLiteral("A Medium vessel"), QStringLiteral("B Large vessel"),
                                   QStringLiteral("C Small vessel")}));
    const QString dp = platform::systemDecimalPoint();
    EXPECT_EQ(lons, QStringList({QStringLiteral("1"), QStringLiteral("1") + dp + QStringLiteral("2121"),
                                 QStringLiteral("1") + dp + QStringLiteral("3889")}));
    EXPECT_EQ(lats, lons);
    EXPECT_EQ(courses, QStringList({QStringLiteral("120"), QStringLiteral("0"), QStringLiteral("0")}));
    EXPECT_EQ(speeds,
              QStringList({QStringLiteral("0"), QStringLiteral("7") + dp + QStringLiteral("5"), QStringLiteral("0")}));
    ASSERT_EQ(tops.size(), 3u);
    EXPECT_NEAR(tops[1] - tops[0], 1.2 * labelHeight, 15);   // within a pixel
    EXPECT_NEAR(tops[2] - tops[1], 1.2 * labelHeight, 15);
    EXPECT_TRUE(name.isEmpty() && description.isEmpty() && discussion.isEmpty());

    // Saved, listed, made active; chosen from the list later, it loads again.
    EXPECT_TRUE(programFileExists(QStringLiteral("evening.tsd")));
    EXPECT_EQ(ScenarioFile, QStringLiteral("evening.tsd"));
    ASSERT_GE(radar().cboScenario->findText(QStringLiteral("Evening run")), 0);
    chooseEntry(QStringLiteral("My harbour"));
    loadChosen();
    ASSERT_EQ(ScenarioFile, QStringLiteral("harbour.tsd"));
    chooseEntry(QStringLiteral("Evening run"));
    loadChosen();
    EXPECT_TRUE(responder.messages().empty()) << responder.lastMessage().text.toStdString();
    EXPECT_EQ(ScenarioFile, QStringLiteral("evening.tsd"));
    ASSERT_EQ(Vessels.Count(), 3);
    EXPECT_EQ(Vessels(2).VesselType(), 0.15);
    EXPECT_EQ(Vessels(2).StartSpeed(), 7.5f);
}
