// Setting vessels on the chart: the palette and its refusals, drops that add and move vessels,
// the settings dialog, removal and the own ship, Done with the run loop going on from there,
// Repeat from the placed positions, drags through the window's own drag and drop, and vessels
// that run off the chart. The run loop runs on the test clock.
#include "LandFixture.h"
#include "support/widgets/ScreenPixels.h"
#include "support/widgets/ScriptedDrops.h"

#include "shoalmark/frmSetTargets.h"
#include "shoalmark/frmVesselControls.h"
#include "shoalmark/frmVesselSettings.h"
#include "support/widgets/Paste.h"

#include "platform/EventPump.h"
#include "platform/widgets/DragAndDrop.h"
#include "platform/Twips.h"

#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using namespace modShoalmarkLand;
using platform::MsgIcon;
using platform::dropEffect::Copy;
using platform::dropEffect::Move;

namespace {

// A own ship, B medium, C small, D large, all on open water of the fixture chart (2 x 2 nm,
// 0.01 nm a pixel).
constexpr char Scenario[] = "DESCRIPTION Set vessels\r\n"
                            "CHART spine.gif,0,2,2\r\n"
                            "VESSEL 1,1,0,10,M\r\n"
                            "VESSEL 0.5,1.5,45,6,M\r\n"
                            "VESSEL 1.5,1.7,270,4,S\r\n"
                            "VESSEL 0.5,0.5,90,3,L\r\n"
                            "RANGES 0.25,24,0.75\r\n";

constexpr std::int64_t PassMs = 3060;
constexpr platform::ColourValue Red = 0x0000FF;

class SetVesselsTest : public landtest::LandFixture {
public:
    void SetUp() override
    {
        LandFixture::SetUp();
        if (HasFatalFailure())
            return;
        writeProgramFile(QStringLiteral("default.tsd"), Scenario);
        loadLand();
        ASSERT_EQ(Vessels.Count(), 4);
        responder.clear();
    }

    static frmSetTargets &palette() { return frmSetTargets::instance(); }
    static bool paletteOpen() { return frmSetTargets::isLoaded() && palette().isVisible(); }

    void openPalette()
    {
        radar().cmdSetVessels->click();
        ASSERT_TRUE(paletteOpen()) << responder.messageTexts().join(" | ").toStdString();
    }

    static QPointF markerCentre(int k)
    {
        const platform::SurfaceLabel *m = radar().lblVesselChart[k];
        return {m->left() + m->widthInScale() / 2, m->top() - m->heightInScale() / 2};
    }
    static QPointF at(const clsVessel &v) { return {v.Lon(), v.Lat()}; }
    static QPointF startOf(const clsVessel &v) { return {v.StartLon(), v.StartLat()}; }

    static void drop(const char *letter, double x, double y, int effect = Copy)
    {
        radar().picChart_OLEDragDrop(QString::fromLatin1(letter), effect, x, y);
    }
    static void moveMarker(int k, double x, double y)
    {
        radar().DraggedMarker = radar().lblVesselChart[k];
        radar().picChart_OLEDragDrop(QString(), Move, x, y);
    }

    // Opens the settings of vessel k by a right-click on its marker; the action runs while they
    // are shown.
    void withSettings(int k, std::function<void(frmVesselSettings &)> action)
    {
        responder.onModal([action](QWidget &w) { action(static_cast<frmVesselSettings &>(w)); });
        radar().lblVesselChart_MouseDown(k, platform::mouse::RightButton);
    }
    // OK with the course and speed texts is refused with the message: the dialog stays open
    // with the focus in the box, vessel B (045 at 6 kt) keeps its settings.
    void expectRefused(const char *course, const char *speed, const char *message, QLineEdit *frmVesselSettings::*box)
    {
        responder.clear();
        bool stayedOpen = false, focused = false;
        withSettings(2, [&](frmVesselSettings &s) {
            s.txtCourse->setText(QString::fromLatin1(course));
            s.txtSpeed->setText(QString::fromLatin1(speed));
            s.cmdOK->click();
            stayedOpen = frmVesselSettings::isLoaded() && s.isVisible();
            focused = s.focusWidget() == s.*box;
            s.close();
        });
        ASSERT_EQ(responder.messages().size(), 1u);
        EXPECT_EQ(responder.lastMessage().text, QString::fromLatin1(message));
        EXPECT_EQ(responder.lastMessage().title, platform::programTitle());
        EXPECT_EQ(responder.lastMessage().icon, MsgIcon::Exclamation);
        EXPECT_TRUE(stayedOpen);
        EXPECT_TRUE(focused);
        EXPECT_EQ(Vessels(2).IntendedCourse(), 45);
        EXPECT_EQ(Vessels(2).ActualSpeed(), 6.0f);
    }
    void removeVessel(int k)
    {
        withSettings(k, [](frmVesselSettings &s) { s.cmdRemove->click(); });
    }

    // Presses Done; the run loop it starts goes on until the test clock is `ms` further.
    void doneAndRunFor(std::int64_t ms)
    {
        clock.after(ms, [] { Paused = true; });
        palette().cmdDone->click();
    }
};

bool nearPoint(const QPointF &a, const QPointF &b, double tolerance = 1e-5)
{
    return std::fabs(a.x() - b.x()) <= tolerance && std::fabs(a.y() - b.y()) <= tolerance;
}

#define EXPECT_AT(actual, expected)                                                                                    \
    EXPECT_PRED2([](const QPointF &a, const QPointF &b) { return nearPoint(a, b); }, actual, expected)

}   // namespace

TEST_F(SetVesselsTest, OpeningPausesAndShowsThePaletteAtTheRightWithAMarkerOnEveryVessel)
{
    frmRadarLand &w = radar();
    const QPointF b = at(Vessels(2));
    ASSERT_TRUE(testsupport::SeenPicture(*w.picChart).near(b, Red, 0));

    openPalette();
    EXPECT_TRUE(responder.messages().empty());
    EXPECT_TRUE(Paused);
    EXPECT_EQ(w.cmdPause->text(), QStringLiteral("Resume"));
    EXPECT_FALSE(w.cmdPause->isEnabled());   // Done resumes
    EXPECT_FALSE(w.cmdLoadScenario->isEnabled());

    frmSetTargets &p = palette();
    EXPECT_EQ(p.windowTitle(), QStringLiteral("Set Vessels"));
    EXPECT_EQ(p.parentWidget(), &w);
    EXPECT_TRUE(p.isWindow());
    EXPECT_TRUE(p.windowFlags() & Qt::Tool);
    EXPECT_EQ(p.frameGeometry().right(), w.frameGeometry().right() - platform::twipsToPixels(100));
    EXPECT_EQ(p.lblDrag->text(), QStringLiteral("Drag a vessel to the chart to set a target."));
    EXPECT_EQ(p.lblRightClick->text(), QStringLiteral("Then right-click it on the chart to set its properties."));
    EXPECT_EQ(p.cmdRemoveAll->text(), QStringLiteral("Remove All Vessels"));
    EXPECT_EQ(p.cmdDone->text(), QStringLiteral("Done"));
    EXPECT_EQ(p.cmdHelp->text(), QStringLiteral("Help"));
    // Three different pictures, the larger vessel the longer one.
    const QImage small = p.imgSmallTarget->pixmap().toImage();
    const QImage medium = p.imgMediumTarget->pixmap().toImage();
    const QImage large = p.imgLargeTarget->pixmap().toImage();
    ASSERT_FALSE(small.isNull());
    EXPECT_NE(small, medium);
    EXPECT_NE(medium, large);
    auto hullLength = [](const QImage &image) {
        int n = 0;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (qRed(image.pixel(x, y)) > 150 && qGreen(image.pixel(x, y)) < 80) {
                    ++n;
                    break;
                }
        return n;
    };
    EXPECT_LT(hullLength(small), hullLength(medium));
    EXPECT_LT(hullLength(medium), hullLength(large));

    // A red marker on every vessel, none beyond; the vessels' circles are gone from the chart.
    EXPECT_EQ(w.VesselsPlaced, 4);
    for (int k = 1; k <= 4; ++k) {
        ASSERT_TRUE(w.lblVesselChart.isLoaded(k)) << k;
        EXPECT_TRUE(w.lblVesselChart[k]->isVisible()) << k;
        EXPECT_EQ(w.lblVesselChart[k]->backColour(), Red) << k;
        EXPECT_AT(markerCentre(k), at(Vessels(k)));
    }
    EXPECT_FALSE(w.lblVesselChart.isLoaded(5));
    EXPECT_FALSE(testsupport::SeenPicture(*w.picChart).near(b, Red, 3));
}

TEST_F(SetVesselsTest, OpeningIsRefusedWhilePausedAndInScreenViewAndDoesNothingWhenOpen)
{
    frmRadarLand &w = radar();
    w.cmdPause->click();
    w.mnuSetTargets->trigger();
    ASSERT_EQ(responder.messages().size(), 1u);
    EXPECT_EQ(responder.lastMessage().text, QStringLiteral("Can't set targets while paused"));
    EXPECT_EQ(responder.lastMessage().title, QStringLiteral("Set Targets"));
    EXPECT_EQ(responder.lastMessage().icon, MsgIcon::Exclamation);
    EXPECT_FALSE(frmSetTargets::isLoaded());
    EXPECT_TRUE(Paused);

    Paused = false;
    w.mnuScreenMode->trigger();
    ASSERT_EQ(ViewMode, 1);
    EXPECT_FALSE(w.mnuSetTargets->isEnabled());
    responder.clear();
    w.mnuSetTargets_Click();
    ASSERT_EQ(responder.messages().size(), 1u);
    EXPECT_EQ(responder.lastMessage().text, QStringLiteral("Please switch to Chart View before setting targets"));
    EXPECT_EQ(responder.lastMessage().title, QStringLiteral("Set Targets"));
    EXPECT_FALSE(frmSetTargets::isLoaded());
    EXPECT_FALSE(Paused);

    w.mnuChartMode->trigger();
    responder.clear();
    openPalette();
    // Once open, the menu item changes nothing: no message, still paused.
    w.mnuSetTargets->trigger();
    EXPECT_TRUE(responder.messages().empty());
    EXPECT_TRUE(Paused);
    EXPECT_TRUE(paletteOpen());
}

TEST_F(SetVesselsTest, TheFirstVesselOnAnEmptyListIsTheOwnShipLetteredAAtDone)
{
    frmRadarLand &w = radar();
    openPalette();
    palette().cmdRemoveAll->click();
    EXPECT_EQ(Vessels.Count(), 0);
    EXPECT_EQ(OwnVessel, nullptr);
    EXPECT_EQ(OwnVesselIndex, 0);
    EXPECT_EQ(w.VesselsPlaced, 0);
    EXPECT_FALSE(w.lblVesselChart[1]->isVisible());
    EXPECT_FALSE(w.lblVesselChart.isLoaded(2));
    EXPECT_FALSE(w.lblVessel.isLoaded(2));
    EXPECT_TRUE(w.lblVessel[1]->isHidden());
    EXPECT_TRUE(paletteOpen());

    drop("M", 0.6, 1.4);
    ASSERT_EQ(Vessels.Count(), 1);
    EXPECT_EQ(OwnVessel, &Vessels(1));
    EXPECT_EQ(OwnVesselIndex, 1);
    EXPECT_EQ(Vessels(1).VesselType(), 0.1);
    EXPECT_AT(at(Vessels(1)), QPointF(0.6, 1.4));
    EXPECT_AT(startOf(Vessels(1)), QPointF(0.6, 1.4));
    EXPECT_EQ(Vessels(1).ActualSpeed(), 0.0f);
    EXPECT_TRUE(w.lblVesselChart[1]->isVisible());
    EXPECT_AT(markerCentre(1), QPointF(0.6, 1.4));

    drop("L", 1.2, 0.6);
    drop("S", 0.3, 0.3);
    ASSERT_EQ(Vessels.Count(), 3);
    EXPECT_EQ(OwnVesselIndex, 1);
    EXPECT_EQ(OwnVessel, &Vessels(1));
    EXPECT_EQ(Vessels(2).VesselType(), 0.15);
    EXPECT_EQ(Vessels(3).VesselType(), 0.05);
    EXPECT_EQ(w.VesselsPlaced, 3);
    EXPECT_TRUE(w.lblVessel.isLoaded(3));
    EXPECT_AT(markerCentre(3), QPointF(0.3, 0.3));

    doneAndRunFor(100);
    EXPECT_TRUE(responder.messages().empty()) << responder.messageTexts().join(" | ").toStdString();
    EXPECT_EQ(w.lblVessel[1]->text(), QStringLiteral("A"));
    EXPECT_EQ(w.lblVessel[2]->text(), QStringLiteral("B"));
    EXPECT_EQ(w.lblVessel[3]->text(), QStringLiteral("C"));
}

TEST_F(SetVesselsTest, ASeventhVesselIsRefusedWhileMarkersStillMove)
{
    frmRadarLand &w = radar();
    openPalette();
    drop("S", 0.2, 1.8);
    drop("M", 1.8, 0.2);
    ASSERT_EQ(Vessels.Count(), 6);
    EXPECT_EQ(w.VesselsPlaced, 6);
    EXPECT_TRUE(responder.messages().empty());

    drop("L", 1.0, 0.3);
    ASSERT_EQ(responder.messages().size(), 1u);
    EXPECT_EQ(responder.lastMessage().text, QStringLiteral("No more targets available"));
    EXPECT_EQ(responder.lastMessage().title, QStringLiteral("All Targets Assigned"));
    EXPECT_EQ(responder.lastMessage().icon, MsgIcon::Exclamation);
    EXPECT_EQ(Vessels.Count(), 6);
    EXPECT_EQ(w.VesselsPlaced, 6);

    moveMarker(3, 0.3, 1.2);
    EXPECT_AT(at(Vessels(3)), QPointF(0.3, 1.2));
    EXPECT_AT(markerCentre(3), QPointF(0.3, 1.2));
    moveMarker(6, 1.6, 0.4);
    EXPECT_AT(at(Vessels(6)), QPointF(1.6, 0.4));
    EXPECT_EQ(responder.messages().size(), 1u);
}

TEST_F(SetVesselsTest, RemovingVesselTwoOfFourRenumbersTheMarkers)
{
    frmRadarLand &w = radar();
    openPalette();
    const clsVessel *c = &Vessels(3);
    const clsVessel *d = &Vessels(4);
    const QPointF third = markerCentre(3), fourth = markerCentre(4);

    removeVessel(2);
    ASSERT_EQ(Vessels.Count(), 3);
    EXPECT_EQ(&Vessels(2), c);
    EXPECT_EQ(&Vessels(3), d);
    EXPECT_AT(markerCentre(2), third);
    EXPECT_AT(markerCentre(3), fourth);
    EXPECT_FALSE(w.lblVesselChart.isLoaded(4));
    EXPECT_EQ(w.VesselsPlaced, 3);
    EXPECT_FALSE(frmVesselSettings::isLoaded());
    EXPECT_EQ(OwnVessel, &Vessels(1));
}

TEST_F(SetVesselsTest, TheOwnShipStaysWithItsVesselOrIsTheFirstOneLeft)
{
    const struct {
        int own, removed;
        int ownAfter;   // number of the own ship afterwards
        int ownWas;     // its number before the removal
    } cases[] = {
        {1, 1, 1, 2},   // the own ship goes: the first one left takes its place
        {3, 1, 2, 3},   // one before it goes: it moves up with its vessel
        {3, 3, 1, 1},
        {2, 4, 2, 2},   // one behind it goes: nothing changes for it
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "own " << c.own << ", removed " << c.removed);
        writeProgramFile(QStringLiteral("default.tsd"), Scenario);
        ScenarioFile = QStringLiteral("default.tsd");
        LoadScenario();
        if (c.own != 1) {
            radar().optJumpTo->click();
            radar().cmdVessel[c.own]->click();
        }
        // After a jump to C, the buttons give CPA data.
        (c.own == 3 ? radar().optCPAInfo : radar().optManeuver)->click();
        ASSERT_EQ(OwnVesselIndex, c.own);
        const clsVessel *expected = &Vessels(c.ownWas);
        openPalette();
        removeVessel(c.removed);
        EXPECT_EQ(OwnVesselIndex, c.ownAfter);
        EXPECT_EQ(OwnVessel, expected);
        EXPECT_EQ(OwnVessel, &Vessels(OwnVesselIndex));
        doneAndRunFor(100);
        // Its button is the own ship's, disabled with CPA info selected.
        EXPECT_TRUE(radar().cmdVessel[c.ownAfter]->font().bold());
        EXPECT_EQ(radar().cmdVessel[c.ownAfter]->isEnabled(), c.own != 3);
        for (int i = 1; i <= 3; ++i) {
            if (i != c.ownAfter) {
                EXPECT_FALSE(radar().cmdVessel[i]->font().bold()) << i;
            }
        }
        EXPECT_TRUE(responder.messages().empty()) << responder.messageTexts().join(" | ").toStdString();
        Paused = false;
    }
}

TEST_F(SetVesselsTest, WithNoVesselsLeftDoneClosingAndSavingAreRefused)
{
    const struct {
        const char *name;
        std::function<void(SetVesselsTest &)> empty;
    } cases[] = {
        {"Remove All", [](SetVesselsTest &) { palette().cmdRemoveAll->click(); }},
        {"one by one",
         [](SetVesselsTest &t) {
             for (int n = 4; n >= 1; --n) {
                 t.removeVessel(1);
                 ASSERT_EQ(Vessels.Count(), n - 1);
                 EXPECT_EQ(OwnVessel, n > 1 ? &Vessels(1) : nullptr);
             }
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ScenarioFile = QStringLiteral("default.tsd");
        LoadScenario();
        openPalette();
        c.empty(*this);
        frmRadarLand &w = radar();
        ASSERT_EQ(Vessels.Count(), 0);
        EXPECT_EQ(OwnVesselIndex, 0);
        EXPECT_EQ(w.VesselsPlaced, 0);
        EXPECT_FALSE(w.lblVesselChart[1]->isVisible());
        EXPECT_FALSE(w.lblVesselChart.isLoaded(2));

        responder.clear();
        palette().cmdDone->click();
        palette().close();
        w.mnuSaveScenario->trigger();
        ASSERT_EQ(responder.messages().size(), 3u);
        for (const auto &m : responder.messages()) {
            EXPECT_EQ(m.text, QStringLiteral("You have no vessels - please add at least one."));
            EXPECT_EQ(m.title, QStringLiteral("Set Vessels"));
            EXPECT_EQ(m.icon, MsgIcon::Exclamation);
        }
        EXPECT_TRUE(responder.modalWindows().empty());
        EXPECT_TRUE(paletteOpen());
        EXPECT_TRUE(Paused);
        // Nothing under the open palette needs an own ship: the views, the chart's centring.
        w.mnuChartMode->trigger();
        w.cmdCenter->click();
        w.cmdChangeMode->click();
        EXPECT_FALSE(processEnd.ended());

        // A new vessel, and Done goes on.
        drop("S", 1.0, 1.0);
        doneAndRunFor(100);
        EXPECT_FALSE(frmSetTargets::isLoaded());
        EXPECT_EQ(responder.messages().size(), 3u);
        Paused = false;
    }
}

TEST_F(SetVesselsTest, ClosingTheSettingsOtherThanByOKOrRemoveChangesNothing)
{
    openPalette();
    const clsVessel &b = Vessels(2);
    withSettings(2, [](frmVesselSettings &s) {
        s.txtCourse->setText(QStringLiteral("123"));
        s.txtSpeed->setText(QStringLiteral("20"));
        s.optLarge->setChecked(true);
        s.close();
    });
    EXPECT_FALSE(frmVesselSettings::isLoaded());
    EXPECT_EQ(Vessels.Count(), 4);
    EXPECT_EQ(b.IntendedCourse(), 45);
    EXPECT_EQ(b.ActualSpeed(), 6.0f);
    EXPECT_EQ(b.VesselType(), 0.1);
    EXPECT_EQ(radar().VesselsPlaced, 4);
}

TEST_F(SetVesselsTest, TheSettingsShowTheVesselsCourseSpeedAndSize)
{
    Vessels(3).VesselType(0.12);   // a size of none of the three
    const struct {
        int vessel;
        const char *course, *speed;
        QRadioButton *frmVesselSettings::*option;
    } cases[] = {
        {1, "000", "10.0", &frmVesselSettings::optMedium},
        {2, "045", "6.0", &frmVesselSettings::optMedium},
        {3, "270", "4.0", &frmVesselSettings::optSmall},
        {4, "090", "3.0", &frmVesselSettings::optLarge},
    };
    openPalette();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.vessel);
        QStringList seen;
        bool selected = false;
        withSettings(c.vessel, [&](frmVesselSettings &s) {
            seen << s.windowTitle() << s.txtCourse->text() << s.txtSpeed->text() << QString::number(s.VesselIndex)
                 << s.txtCourse->selectedText() << (s.focusWidget() == s.txtCourse ? "course focused" : "");
            selected = (s.*c.option)->isChecked();
            s.close();
        });
        EXPECT_EQ(seen, (QStringList{QStringLiteral("Vessel Settings"), QString::fromLatin1(c.course),
                                     QString::fromLatin1(c.speed), QString::number(c.vessel),
                                     QString::fromLatin1(c.course), QStringLiteral("course focused")}));
        EXPECT_TRUE(selected);
    }
}

TEST_F(SetVesselsTest, TheCourseMustBeAWholeNumberFrom0To359AndTheSettingsTakeEffectAtOnce)
{
    openPalette();
    // The last ones pasted: numbers the key filter (digits only) would never let through.
    const char *refused[] = {"360", "", "12a", "-1", "1000", "45.4", " 45", "1e2", "+5"};
    for (const char *text : refused) {
        SCOPED_TRACE(text);
        expectRefused(text, "20", "Invalid course", &frmVesselSettings::txtCourse);
    }

    responder.clear();
    withSettings(2, [](frmVesselSettings &s) {
        s.txtCourse->setText(QStringLiteral("359"));
        s.txtSpeed->setText(QStringLiteral("12.5"));
        s.optLarge->setChecked(true);
        s.cmdOK->click();
    });
    EXPECT_TRUE(responder.messages().empty());
    EXPECT_FALSE(frmVesselSettings::isLoaded());
    const clsVessel &b = Vessels(2);
    // At once: no turning, no speeding up.
    EXPECT_EQ(b.IntendedCourse(), 359);
    EXPECT_EQ(b.ActualCourse(), 359.0f);
    EXPECT_EQ(b.IntendedSpeed(), 12.5f);
    EXPECT_EQ(b.ActualSpeed(), 12.5f);
    EXPECT_EQ(b.StartCourse(), 359);
    EXPECT_EQ(b.StartSpeed(), 12.5f);
    EXPECT_EQ(b.VesselType(), 0.15);
    EXPECT_EQ(b.TurnRate(), 5);

    // An empty speed is 0; the medium size gives its own turn rate.
    withSettings(2, [](frmVesselSettings &s) {
        s.txtCourse->setText(QStringLiteral("7"));
        s.txtSpeed->clear();
        s.optMedium->setChecked(true);
        s.cmdOK->click();
    });
    EXPECT_EQ(b.ActualCourse(), 7.0f);
    EXPECT_EQ(b.ActualSpeed(), 0.0f);
    EXPECT_EQ(b.VesselType(), 0.1);
    EXPECT_EQ(b.TurnRate(), 15);
}

// Only what a scenario file holds: 0 to below 100 kt, as typed through the key filter.
TEST_F(SetVesselsTest, TheSpeedMustBeFrom0ToBelow100Knots)
{
    openPalette();
    // The last ones pasted: the key filter lets only digits and points through.
    const char *refused[] = {"999999999999", "100", "99.99999999", "-5", "1e1", " 5", "12.5.1"};
    for (const char *text : refused) {
        SCOPED_TRACE(text);
        expectRefused("90", text, "Invalid speed", &frmVesselSettings::txtSpeed);
    }

    // Pasted with Shift+Insert, past the key filter.
    responder.clear();
    QString inBox;
    withSettings(2, [&](frmVesselSettings &s) {
        testsupport::pasteInto(s.txtSpeed, QStringLiteral("-5"));
        inBox = s.txtSpeed->text();
        s.cmdOK->click();
        s.close();
    });
    EXPECT_EQ(inBox, QStringLiteral("-5"));
    EXPECT_EQ(responder.messageTexts(), QStringList{QStringLiteral("Invalid speed")});
    EXPECT_EQ(Vessels(2).ActualSpeed(), 6.0f);

    for (const char *text : {"99.9", "0"}) {
        SCOPED_TRACE(text);
        responder.clear();
        withSettings(2, [&](frmVesselSettings &s) {
            s.txtCourse->setText(QStringLiteral("90"));
            s.txtSpeed->setText(QString::fromLatin1(text));
            s.cmdOK->click();
        });
        EXPECT_TRUE(responder.messages().empty());
        EXPECT_FALSE(frmVesselSettings::isLoaded());
        EXPECT_EQ(Vessels(2).ActualSpeed(), QString::fromLatin1(text).toFloat());
    }
}

// The key filters pass Escape on: with either box focused it closes the dialog, which changes
// nothing, as any close other than OK or Remove.
TEST_F(SetVesselsTest, EscapeInABoxClosesTheSettings)
{
    openPalette();
    for (QLineEdit *frmVesselSettings::*box : {&frmVesselSettings::txtCourse, &frmVesselSettings::txtSpeed}) {
        bool closed = false;
        withSettings(2, [&](frmVesselSettings &s) {
            s.txtCourse->setText(QStringLiteral("123"));
            s.txtSpeed->setText(QStringLiteral("20"));
            (s.*box)->setFocus();
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
            QCoreApplication::sendEvent(s.*box, &escape);
            closed = !frmVesselSettings::isLoaded();
        });
        EXPECT_TRUE(closed);
        EXPECT_EQ(Vessels(2).IntendedCourse(), 45);
        EXPECT_EQ(Vessels(2).ActualSpeed(), 6.0f);
    }
}

TEST_F(SetVesselsTest, TheBoxesTakeOnlyDigitsAndTheSpeedAPoint)
{
    frmVesselSettings &s = frmVesselSettings::instance();
    s.show();
    auto type = [](QLineEdit *box, const QString &keys) {
        for (QChar k : keys) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(k));
            QCoreApplication::sendEvent(box, &press);
        }
    };
    auto backspace = [](QLineEdit *box) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
        QCoreApplication::sendEvent(box, &press);
    };
    s.txtCourse->clear();
    type(s.txtCourse, QStringLiteral("1a2.-3 4"));
    EXPECT_EQ(s.txtCourse->text(), QStringLiteral("1234"));
    backspace(s.txtCourse);
    EXPECT_EQ(s.txtCourse->text(), QStringLiteral("1234"));
    s.txtSpeed->clear();
    type(s.txtSpeed, QStringLiteral("1a2.-5,x"));
    EXPECT_EQ(s.txtSpeed->text(), QStringLiteral("12.5"));
    backspace(s.txtSpeed);
    EXPECT_EQ(s.txtSpeed->text(), QStringLiteral("12.5"));
}

TEST_F(SetVesselsTest, DoneMakesThePresentTheStartAndTheRunLoopGoesOnFromThere)
{
    frmRadarLand &w = radar();
    openPalette();
    palette().cmdRemoveAll->click();
    drop("S", 0.7, 1.3);
    drop("M", 1.0, 1.6);
    drop("L", 0.4, 0.6);
    withSettings(1, [](frmVesselSettings &s) {
        s.txtCourse->setText(QStringLiteral("90"));
        s.txtSpeed->setText(QStringLiteral("5"));
        s.optSmall->setChecked(true);
        s.cmdOK->click();
    });
    withSettings(2, [](frmVesselSettings &s) {
        s.txtCourse->setText(QStringLiteral("180"));
        s.txtSpeed->setText(QStringLiteral("12"));
        s.optMedium->setChecked(true);
        s.cmdOK->click();
    });
    // The present state differs from the start now: the start follows at Done.
    Vessels(3).Lat(0.65f);
    Vessels(3).Lon(0.45f);

    struct Seen {
        double scaleLeft = 0, scaleTop = 0;
        bool targetOnChart = false, ownOnChart = true;
        QString pause;
        bool pauseEnabled = false;
    } seen;
    clock.after(10, [&] {
        seen.scaleLeft = w.picScreen->scaleLeft();
        seen.scaleTop = w.picScreen->scaleTop();
        testsupport::SeenPicture chart(*w.picChart);
        seen.targetOnChart = chart.near(QPointF(1.0, 1.6), Red, 0);
        seen.ownOnChart = chart.near(QPointF(0.7, 1.3), Red, 2);
        seen.pause = w.cmdPause->text();
        seen.pauseEnabled = w.cmdPause->isEnabled();
    });
    const double clockBefore = ScenarioClock;
    doneAndRunFor(2 * PassMs + 100);
    EXPECT_TRUE(responder.messages().empty()) << responder.messageTexts().join(" | ").toStdString();

    EXPECT_FALSE(frmSetTargets::isLoaded());
    for (const QPointF &start : {startOf(Vessels(1)), startOf(Vessels(2)), startOf(Vessels(3))})
        EXPECT_FALSE(std::isnan(start.x()));
    EXPECT_AT(startOf(Vessels(1)), QPointF(0.7, 1.3));
    EXPECT_AT(startOf(Vessels(3)), QPointF(0.45, 0.65));
    EXPECT_EQ(Vessels(2).StartCourse(), 180);
    EXPECT_EQ(Vessels(2).StartSpeed(), 12.0f);
    // Markers gone; one letter and one enabled button per vessel.
    EXPECT_FALSE(w.lblVesselChart[1]->isVisible());
    EXPECT_FALSE(w.lblVesselChart.isLoaded(2));
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(w.lblVessel.isLoaded(i), i <= 3) << i;
        if (i <= 3) {
            EXPECT_EQ(w.lblVessel[i]->text(), QString(QChar(64 + i))) << i;
        }
        EXPECT_EQ(w.cmdVessel[i]->isEnabled(), i <= 3) << i;
    }
    EXPECT_TRUE(w.cmdVessel[1]->font().bold());
    const frmVesselControls &controls = frmVesselControls::instance();
    EXPECT_EQ(controls.lblCourse->text(), QStringLiteral("090"));
    EXPECT_EQ(controls.lblSpeed->text(), QStringLiteral("5.0 kt"));

    // As the loop began: the radar centred on the own ship, the targets painted into the chart,
    // the own ship not, the pause button back.
    const double r = CurrentRange->fRange;
    EXPECT_NEAR(seen.scaleLeft, 0.7 - 1.05 * r, 1e-5);
    EXPECT_NEAR(seen.scaleTop, 1.3 + 1.05 * r, 1e-5);
    EXPECT_TRUE(seen.targetOnChart);
    EXPECT_FALSE(seen.ownOnChart);
    EXPECT_EQ(seen.pause, QStringLiteral("Pause"));
    EXPECT_TRUE(seen.pauseEnabled);
    // And it ran: two passes moved the vessels and the clock.
    EXPECT_GT(ScenarioClock, clockBefore);
    EXPECT_GT(Vessels(1).Lon(), 0.7f);
    EXPECT_LT(Vessels(2).Lat(), 1.6f);
    EXPECT_TRUE(Paused);
}

TEST_F(SetVesselsTest, AMovedVesselStartsFromTheDropPointSoRepeatRestartsItThere)
{
    frmRadarLand &w = radar();
    openPalette();
    moveMarker(2, 0.3, 1.2);
    const clsVessel &b = Vessels(2);
    EXPECT_AT(at(b), QPointF(0.3, 1.2));
    EXPECT_AT(startOf(b), QPointF(0.3, 1.2));
    EXPECT_AT(markerCentre(2), QPointF(0.3, 1.2));
    EXPECT_EQ(b.IntendedCourse(), 45);
    EXPECT_EQ(b.ActualSpeed(), 6.0f);
    EXPECT_EQ(b.VesselType(), 0.1);

    // Done, two passes, then Repeat while it runs; shortly after, B is back where it was put.
    QPointF afterPasses, afterRepeat;
    clock.after(2 * PassMs + 100, [&] {
        afterPasses = at(b);
        w.cmdRepeat->click();
    });
    clock.after(2 * PassMs + 200, [&] {
        afterRepeat = at(b);
        Paused = true;
    });
    palette().cmdDone->click();
    EXPECT_TRUE(responder.messages().empty()) << responder.messageTexts().join(" | ").toStdString();
    EXPECT_GT(afterPasses.y(), 1.2);
    EXPECT_GT(afterPasses.x(), 0.3);
    EXPECT_AT(afterRepeat, QPointF(0.3, 1.2));
}

TEST_F(SetVesselsTest, ScreenViewAndLoadingAreRefusedWhileThePaletteIsOpen)
{
    frmRadarLand &w = radar();
    openPalette();
    w.cmdChangeMode->click();
    w.mnuScreenMode->trigger();
    EXPECT_EQ(ViewMode, 0);
    EXPECT_TRUE(w.mnuChartMode->isChecked());
    EXPECT_FALSE(w.mnuScreenMode->isChecked());
    EXPECT_EQ(RadarScale, 1.0f);
    EXPECT_TRUE(w.cmdSetVessels->isVisible());

    w.cmdLoadScenario_Click();
    ASSERT_EQ(responder.messages().size(), 1u);
    EXPECT_EQ(responder.lastMessage().text, QStringLiteral("Close Set Vessels before opening a new scenario"));
    EXPECT_EQ(responder.lastMessage().title, QStringLiteral("Can't Load Scenario Now"));
    EXPECT_EQ(Vessels.Count(), 4);
    EXPECT_TRUE(paletteOpen());

    doneAndRunFor(100);
    w.mnuScreenMode->trigger();
    EXPECT_EQ(ViewMode, 1);
}

TEST_F(SetVesselsTest, DropsOfOtherTextsAndDropsWhileThePaletteIsClosedChangeNothing)
{
    drop("S", 1.0, 0.3);
    EXPECT_EQ(Vessels.Count(), 4);

    openPalette();
    const struct {
        const char *text;
        int effect;
    } ignored[] = {{"X", Copy}, {"s", Copy}, {"", Copy}, {"SM", Copy}, {"S", Copy | Move}, {"S", 0}};
    for (const auto &c : ignored) {
        drop(c.text, 1.0, 0.3, c.effect);
        EXPECT_EQ(Vessels.Count(), 4) << c.text << " " << c.effect;
        EXPECT_EQ(radar().VesselsPlaced, 4);
    }
    // A move with no marker dragged moves nothing.
    const QPointF b = at(Vessels(2));
    radar().picChart_OLEDragDrop(QString(), Move, 1.0, 0.3);
    for (int k = 1; k <= 4; ++k)
        EXPECT_AT(markerCentre(k), at(Vessels(k)));
    EXPECT_AT(at(Vessels(2)), b);
    EXPECT_TRUE(responder.messages().empty());
}

TEST_F(SetVesselsTest, RealDragsFromThePaletteAndFromAMarkerEndAtTheDropPoint)
{
    frmRadarLand &w = radar();
    openPalette();
    testsupport::ScriptedDrops drops;
    // The chart's frame shows a strip of it around the own ship; B and D are put there.
    moveMarker(2, 1.1, 1.3);
    moveMarker(4, 0.9, 0.8);
    const QRect shown(w.picChart->mapFrom(w.picFrame, QPoint(0, 0)), w.picFrame->size());
    for (const QPointF &p : {QPointF(1.1, 1.3), QPointF(0.9, 0.8), QPointF(0.725, 0.475)})
        ASSERT_TRUE(shown.adjusted(12, 12, -12, -12).contains(w.picChart->pixelAt(p.x(), p.y())))
            << p.x() << "," << p.y();

    // From the medium picture to a chart pixel: a new vessel at the pixel's centre.
    const QPoint pixel(72, 152);
    drops.dropNextAt(w.picChart, pixel);
    QTest::mousePress(palette().imgMediumTarget, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    QTest::mouseRelease(palette().imgMediumTarget, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    platform::yieldNow();
    ASSERT_EQ(drops.drags().size(), 1u);
    EXPECT_EQ(drops.drags()[0].text, QStringLiteral("M"));
    EXPECT_EQ(drops.drags()[0].allowed, Qt::DropActions(Qt::CopyAction));
    EXPECT_EQ(drops.drags()[0].taken, Qt::CopyAction);
    ASSERT_EQ(Vessels.Count(), 5);
    EXPECT_AT(at(Vessels(5)), QPointF(0.725, 0.475));
    EXPECT_EQ(Vessels(5).VesselType(), 0.1);
    EXPECT_AT(markerCentre(5), QPointF(0.725, 0.475));

    // A marker dragged onto a point where another marker lies: the chart takes the drop.
    const QPointF d = markerCentre(4);
    const QPoint onD(w.picChart->pixelAt(d.x(), d.y()));
    drops.dropNextAt(w.lblVesselChart[4], w.lblVesselChart[4]->mapFrom(w.picChart, onD));
    QTest::mousePress(w.lblVesselChart[2], Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QTest::mouseRelease(w.lblVesselChart[2], Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    platform::yieldNow();
    ASSERT_EQ(drops.drags().size(), 2u);
    EXPECT_EQ(drops.drags()[1].text, QString());
    EXPECT_EQ(drops.drags()[1].allowed, Qt::DropActions(Qt::MoveAction));
    EXPECT_EQ(drops.drags()[1].taken, Qt::MoveAction);
    EXPECT_AT(at(Vessels(2)), w.picChart->pixelCentre(onD));
    EXPECT_AT(startOf(Vessels(2)), w.picChart->pixelCentre(onD));
    EXPECT_EQ(Vessels.Count(), 5);

    // A right-click on the last marker opens its settings once the click is over; removing that
    // very vessel takes its marker away.
    responder.onModal([](QWidget &s) { static_cast<frmVesselSettings &>(s).cmdRemove->click(); });
    QTest::mouseClick(w.lblVesselChart[5], Qt::RightButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_TRUE(responder.modalWindows().empty());
    platform::yieldNow();
    EXPECT_EQ(responder.modalWindows().size(), 1);
    EXPECT_EQ(Vessels.Count(), 4);
    EXPECT_FALSE(w.lblVesselChart.isLoaded(5));
    EXPECT_TRUE(responder.messages().empty());
}

TEST_F(SetVesselsTest, VesselsThatRunOffTheChartAreNeitherReadNorPaintedOutsideIt)
{
    frmRadarLand &w = radar();
    openPalette();
    palette().cmdRemoveAll->click();
    // The own ship at the east edge and a target at the north edge, both fast and outward.
    drop("S", 1.95, 1.0);
    drop("L", 1.0, 1.95);
    const struct {
        int vessel;
        const char *course;
    } orders[] = {{1, "90"}, {2, "0"}};
    for (const auto &o : orders)
        withSettings(o.vessel, [&](frmVesselSettings &s) {
            s.txtCourse->setText(QString::fromLatin1(o.course));
            s.txtSpeed->setText(QStringLiteral("99"));
            s.cmdOK->click();
        });
    w.setTimeFactorIndex(5);   // x 10: almost 0.85 nm a pass
    doneAndRunFor(4 * PassMs + 100);

    EXPECT_TRUE(responder.messages().empty()) << responder.messageTexts().join(" | ").toStdString();
    EXPECT_FALSE(processEnd.ended());
    EXPECT_GT(Vessels(1).Lon(), 4.0f);
    EXPECT_GT(Vessels(2).Lat(), 4.0f);
    // Off the chart nothing reads as land: the target keeps its speed, the own ship too.
    EXPECT_EQ(Vessels(1).ActualSpeed(), 99.0f);
    EXPECT_EQ(Vessels(2).ActualSpeed(), 99.0f);
    // The target's circle is nowhere on the chart any more, only its grey trail.
    const testsupport::SeenPicture chart(*w.picChart);
    EXPECT_EQ(chart.count(QPointF(0, 2), QPointF(1.999, 0.001), Red), 0);
    EXPECT_GT(chart.count(QPointF(0.9, 2), QPointF(1.1, 1.9), 0xC0C0C0), 0);
}

TEST_F(SetVesselsTest, HelpIsTheSetVesselsTopicOfTheHelpFile)
{
    openPalette();
    palette().cmdHelp->click();
    ASSERT_EQ(responder.messages().size(), 1u);
    EXPECT_EQ(responder.lastMessage().text,
              QStringLiteral("File ") + programFolder() + QStringLiteral("Tessaran Docs/shoalmarkhelp.chm not found"));
    EXPECT_EQ(responder.lastMessage().title, QStringLiteral("Can't open help"));
}
