// The radar picture painted from the chart, one revolution at a time, without any window: on
// canvases of their own, with the small fixture chart (tests/fixtures/land/make_chart.py) and
// its scenario, the own ship at (1, 1), the 0.75 nm scale, north up unless a test says
// otherwise. Waits take no time on the test clock, so a revolution is instant.
#include "RecordingReadouts.h"

#include "shoalmark/model/BlipsFile.h"
#include "shoalmark/model/ChartLegend.h"
#include "shoalmark/model/LandGlobals.h"
#include "shoalmark/model/RadarSweep.h"
#include "shoalmark/model/RangeScales.h"
#include "shoalmark/model/ScenarioFile.h"
#include "shoalmark/model/SweepTable.h"

#include "platform/Canvas.h"
#include "platform/Clock.h"
#include "platform/Colour.h"
#include "platform/ProcessEnd.h"
#include "platform/Random.h"
#include "support/CanvasPixels.h"
#include "support/ProcessEndRecorder.h"
#include "support/ScriptedResponder.h"

#include <QRectF>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

using namespace modShoalmarkLand;
using namespace modShoalmarkLand::chartlegend;
using platform::ColourValue;
using testsupport::polar;
using testsupport::SeenPicture;
namespace colour = platform::colour;

// Readable failure messages for Qt texts.
static void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// Places on the fixture chart (nautical miles, east and north).
const QPointF Own(1.0, 1.0);
const QPointF EastLow(1.35, 1.0);         // low land 0.30 to 0.40 east of the own ship
const QPointF EastLowBehind(1.60, 1.0);   // more low land, 0.55 to 0.65 east
const QPointF WestHigh(0.65, 1.0);        // high land 0.30 to 0.40 west
const QPointF WestLowBehind(0.39, 1.0);   // low land behind it, 0.56 to 0.66 west
const QPointF SouthDrying(1.0, 0.65);     // drying area 0.30 to 0.40 south
const QPointF NorthEastLow(1.48, 1.48);   // low land behind the two vessels on bearing 045
const QPointF FarLow(0.69, 0.15);         // low land about 0.9 nm away on bearing 200

// Bearings on which the beam meets only water, where nothing but rings, VRM and speckle is drawn
// (the land lies between 037 and 053, 056 and 124, 146 and 214, 236 and 304).
const double WaterBearings[] = {20, 30, 130, 140, 220, 230, 310, 320, 340};
bool onWater(double bearing)
{
    return (bearing > 7 && bearing < 36) || (bearing > 125 && bearing < 145) || (bearing > 215 && bearing < 235)
           || bearing > 305;
}

const QString GroundingText = QStringLiteral(
    "You have run aground. Reverse course and reset speed to drive off the beach, or use Set Vessels menu in "
    "Chart View to move the vessel into the water. Time Factor has been set to 1.");

// A state, a radar screen and a chart of the test's own, set up as the program leaves them after
// loading the fixture scenario in Chart View: the echo settings, the range scales, the vessels
// (the own ship first) on the start range, the chart with the targets painted into it and the
// own ship on it, and the radar screen, 512 pixels square as the main window makes it on the
// tests' screen (the pixel boxes below are made for that size).
class SweepTest : public ::testing::Test {
protected:
    static constexpr int ScreenPixels = 512;

    void SetUp() override
    {
        resetGlobals();   // the sweep table
        setLandReadouts(nullptr);
        platform::resetRandom();
        platform::setClock(&clock);

        const QString folder = QStringLiteral(TEST_FIXTURES_DIR "/land/");
        const BlipSettings blips = ReadBlipsFile(folder + QStringLiteral("blips.txt"));
        state.BlipExtent = blips.extent;
        state.BlipWidth = blips.width;
        state.BlipChartScale = blips.chartScale;
        const ScenarioData scenario = ReadScenario(folder, QStringLiteral("default.tsd"));
        ASSERT_TRUE(scenario.chart && scenario.ranges);
        AddRangeScales(state.RangeScales);
        for (const ScenarioVessel &v : scenario.vessels)
            state.Vessels.Add(StartVessel(v));
        state.OwnVesselIndex = 1;
        state.OwnVessel = &state.Vessels(1);
        state.HeadingLineOn = true;
        for (clsRange &scale : state.RangeScales)
            if (scale.fRange == scenario.ranges->start)
                state.CurrentRange = &scale;
        ASSERT_NE(state.CurrentRange, nullptr);
        state.CurrentRange->SetupRange(state.SweepStep);

        // The chart's scale as the program sets it: from its top-left corner, square pixels.
        chart.loadPicture(scenario.chart->picture);
        const double ratio = static_cast<double>(chart.height()) / chart.width();
        chart.setScale(scenario.chart->refX, scenario.chart->refY, scenario.chart->width,
                       -ratio * scenario.chart->width);
        screen.resize(ScreenPixels, ScreenPixels);
        screen.setBackColour(colour::Black);
        screen.setForeColour(colour::Green);
        for (int i = 2; i <= state.Vessels.Count(); ++i)
            DisplayTargetonChart(static_cast<std::int16_t>(i));
        modShoalmarkLand::DisplayMyPositionOnChart(state, chart);

        ASSERT_EQ(state.Vessels.Count(), 3);
        ASSERT_FLOAT_EQ(state.CurrentRange->fRange, 0.75f);
        // A plain picture unless a test asks for more.
        state.HeadingMode = 1;
        state.RangeRingsOn = false;
        state.HeadingLineOn = false;
        freshScreen();
    }

    void TearDown() override
    {
        platform::setClock(nullptr);
        resetGlobals();
    }

    // The procedures on this test's state and canvases, by the names the program calls them.
    void Sweep() { modShoalmarkLand::Sweep(state, screen, chart, readouts); }
    void DisplayTargetonChart(std::int16_t i) { modShoalmarkLand::DisplayTargetonChart(state, chart, i); }
    void EraseTargetOnChart(std::int16_t i) { modShoalmarkLand::EraseTargetOnChart(state, chart, i); }

    // Centres the radar screen on the own ship and clears it to the bearing scale, as the
    // program's screen set-up does: 2.1 ranges across, north up.
    void freshScreen()
    {
        const double r = state.CurrentRange->fRange;
        screen.setScale(state.OwnVessel->Lon() - 1.05 * r, state.OwnVessel->Lat() + 1.05 * r, 2.1 * r, -2.1 * r);
        screen.clear();
        DrawTicks(state, screen);
    }

    // Makes a scale current as the range controls do.
    void useRange(const QString &title)
    {
        state.CurrentRange = &state.RangeScales(title);
        state.CurrentRange->SetupRange(state.SweepStep);
        freshScreen();
    }

    SeenPicture seenScreen() const { return SeenPicture(screen); }

    // Moves the own ship and sets it going at the speed (at once, no speed-up).
    void placeOwnShip(const QPointF &at, float speed)
    {
        state.OwnVessel->Lon(static_cast<float>(at.x()));
        state.OwnVessel->Lat(static_cast<float>(at.y()));
        state.OwnVessel->SetSpeed(speed, true);
        freshScreen();
    }

    // The point at a bearing and distance from the own ship.
    QPointF fromOwn(double bearing, double distance) const
    {
        return polar(state.OwnVessel->Lon(), state.OwnVessel->Lat(), bearing, distance);
    }

    platform::ManualClock clock;
    testsupport::ScriptedResponder responder;
    testsupport::ProcessEndRecorder processEnd;
    LandState state;
    platform::Canvas screen;
    platform::Canvas chart;
    landtest::RecordingReadouts readouts;
};

// A box of half side h around a point.
double greenAround(const SeenPicture &p, const QPointF &at, double h)
{
    return p.fractionAround(at, h, colour::Green);
}

}   // namespace

TEST_F(SweepTest, FixtureChartHoldsItsColoursWhereTheTestsExpectThem)
{
    EXPECT_EQ(chart.colourAt(Own.x(), Own.y()), Water);
    EXPECT_EQ(chart.colourAt(EastLow.x(), EastLow.y()), LowLand);
    EXPECT_EQ(chart.colourAt(EastLowBehind.x(), EastLowBehind.y()), LowLand);
    EXPECT_EQ(chart.colourAt(WestHigh.x(), WestHigh.y()), HighLand);
    EXPECT_EQ(chart.colourAt(WestLowBehind.x(), WestLowBehind.y()), LowLand);
    EXPECT_EQ(chart.colourAt(SouthDrying.x(), SouthDrying.y()), DryingArea);
    EXPECT_EQ(chart.colourAt(NorthEastLow.x(), NorthEastLow.y()), LowLand);
    EXPECT_EQ(chart.colourAt(FarLow.x(), FarLow.y()), LowLand);
}

TEST_F(SweepTest, LowLandEchoesAndLetsTheBeamGoOn)
{
    Sweep();
    const SeenPicture seen = seenScreen();
    EXPECT_GT(greenAround(seen, EastLow, 0.03), 0.6);
    EXPECT_GT(greenAround(seen, EastLowBehind, 0.03), 0.6);
    // The water between them shows speckle at most.
    EXPECT_LT(greenAround(seen, QPointF(1.47, 1.0), 0.03), 0.05);
    EXPECT_TRUE(responder.messages().empty());
}

TEST_F(SweepTest, HighLandEchoesOnceAndShadowsEverythingBehindIt)
{
    Sweep();
    const SeenPicture seen = seenScreen();
    // The beam ends at the first high-land sample: the near edge echoes, the inside does not.
    // (The first sample lies up to a sample step inside the edge, so the echoes fill about half
    // of this narrow box, depending on the screen's pixel size.)
    EXPECT_GT(seen.fraction(QPointF(0.69, 0.95), QPointF(0.705, 1.05), colour::Green), 0.35);
    EXPECT_LT(greenAround(seen, QPointF(0.63, 1.0), 0.02), 0.05);
    // Behind it not one pixel: no echo of the low land, not even speckle.
    EXPECT_EQ(seen.count(QPointF(0.34, 0.92), QPointF(0.60, 1.08), colour::Green), 0);
    EXPECT_GT(seen.area(QPointF(0.34, 0.92), QPointF(0.60, 1.08)), 1000);
}

class DryingTest : public SweepTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DryingTest, DryingAreaNeverEchoesAtAnyTide)
{
    state.TideLow = GetParam();
    Sweep();
    const SeenPicture seen = seenScreen();
    EXPECT_LT(greenAround(seen, SouthDrying, 0.03), 0.05);
    EXPECT_GT(greenAround(seen, EastLow, 0.03), 0.6);
}

INSTANTIATE_TEST_SUITE_P(Tides, DryingTest, ::testing::Values(false, true),
                         [](const auto &info) { return info.param ? "LowTide" : "HighTide"; });

TEST_F(SweepTest, BeamStopsAtTheChartEdge)
{
    placeOwnShip(QPointF(1.8, 1.0), 0);
    Sweep();
    const SeenPicture seen = seenScreen();
    // East of the chart's edge (east 2.0) nothing is sampled, so nothing is drawn.
    EXPECT_EQ(seen.count(QPointF(2.01, 0.7), QPointF(2.4, 1.3), colour::Green), 0);
    EXPECT_GT(seen.area(QPointF(2.01, 0.7), QPointF(2.4, 1.3)), 10000);
    // West, inside the chart, the land echoes as before.
    EXPECT_GT(greenAround(seen, EastLowBehind, 0.03), 0.6);
    EXPECT_GT(greenAround(seen, EastLow, 0.03), 0.5);
}

// The beam samples only out to the range: land beyond it, in the screen's corners outside the
// range circle, is not painted. From (1.29, 0.75) the far low land lies 0.82 to 0.9 nm away on
// bearing 225, between the 0.75 nm range (and the bearing scale just outside it) and the corner
// of the screen.
TEST_F(SweepTest, LandBeyondTheRangeInTheScreensCornerIsNotPainted)
{
    placeOwnShip(QPointF(1.29, 0.75), 0);
    std::int16_t course = 90;
    state.OwnVessel->SetCourse(course, true);
    ASSERT_EQ(chart.colourAt(fromOwn(225, 0.86).x(), fromOwn(225, 0.86).y()), LowLand);
    const struct {
        const char *mode;
        std::int16_t headingMode;
        double screenBearing;
    } modes[] = {
        {"North-up", 1, 225},
        {"Heads-up", 2, 225 - 90},
    };
    for (const auto &m : modes) {
        SCOPED_TRACE(m.mode);
        state.HeadingMode = m.headingMode;
        freshScreen();
        Sweep();
        const SeenPicture seen = seenScreen();
        const QPointF far = fromOwn(m.screenBearing, 0.86);
        ASSERT_TRUE(QRectF(screen.rect()).contains(QPointF(screen.toPixelX(far.x()), screen.toPixelY(far.y()))));
        EXPECT_GT(seen.area(far - QPointF(0.025, 0.025), far + QPointF(0.025, 0.025)), 100);
        EXPECT_EQ(seen.countAround(far, 0.025, colour::Green), 0);
    }
    // On the 1.5 nm scale the same land lies inside the range and echoes.
    state.HeadingMode = 1;
    useRange(QStringLiteral("1.5"));
    Sweep();
    EXPECT_GT(greenAround(seenScreen(), fromOwn(225, 0.86), 0.025), 0.5);
}

TEST_F(SweepTest, OnlyTheNearestVesselOnABearingEchoesAndLandBehindItStillDoes)
{
    const clsVessel &near = state.Vessels(2);
    const clsVessel &far = state.Vessels(3);
    // Two red circles on bearing 045.
    EXPECT_EQ(chart.colourAt(near.Lon(), near.Lat()), VesselRed);
    EXPECT_EQ(chart.colourAt(far.Lon(), far.Lat()), VesselRed);

    Sweep();
    const SeenPicture seen = seenScreen();
    // The near vessel echoes once a beam, at its near edge (0.26 nm); its far side is water.
    EXPECT_GT(greenAround(seen, fromOwn(45, 0.263), 0.008), 0.5);
    EXPECT_LT(greenAround(seen, fromOwn(45, 0.32), 0.012), 0.05);
    // The far vessel lies wholly in its shadow: no echo.
    EXPECT_LT(greenAround(seen, QPointF(far.Lon(), far.Lat()), 0.04), 0.05);
    // Land behind both still echoes.
    EXPECT_GT(greenAround(seen, NorthEastLow, 0.03), 0.6);
}

TEST_F(SweepTest, PlotMarksAreWhiteAndTurnMagentaUnderTheNextRevolutionsEraseLine)
{
    clsVessel &target = state.Vessels(2);
    const QPointF mark = fromOwn(45, 0.265);
    Sweep();
    const int white = SeenPicture(screen).countAround(mark, 0.03, colour::White);
    EXPECT_GT(white, 10);

    // The target moves away, as the run loop moves it: a grey trail where it was.
    target.SetSpeed(5, true);
    EraseTargetOnChart(2);
    target.Lat(target.Lat() + 0.2f);
    DisplayTargetonChart(2);
    Sweep();
    const SeenPicture seen = seenScreen();
    // The erase lines are a degree apart, so a stray pixel of the mark may stay white.
    EXPECT_LE(seen.countAround(mark, 0.03, colour::White), white / 10);
    EXPECT_GE(seen.countAround(mark, 0.03, colour::Magenta), white * 8 / 10);
    // The target now echoes and is plotted where it went.
    EXPECT_GT(seen.countAround(QPointF(target.Lon(), target.Lat()), 0.05, colour::White), 10);
}

TEST_F(SweepTest, NoPlotMarksWithPlottingOff)
{
    state.PlotOn = false;
    Sweep();
    const SeenPicture seen = seenScreen();
    EXPECT_EQ(seen.count(QPointF(0, 0), QPointF(2, 2), colour::White), 0);
    EXPECT_GT(greenAround(seen, fromOwn(45, 0.263), 0.008), 0.5);
}

TEST_F(SweepTest, PlotIntervalPlotsTheFirstRevolutionThenWaitsForTheInterval)
{
    state.PlotInterval = 3;
    const QPointF mark = fromOwn(45, 0.265);
    Sweep();   // the first after the load plots
    EXPECT_GT(SeenPicture(screen).countAround(mark, 0.03, colour::White), 10);
    EXPECT_NE(state.LastPlotTime, 0.0);

    Sweep();   // three seconds later: not yet
    EXPECT_EQ(SeenPicture(screen).countAround(mark, 0.03, colour::White), 0);

    clock.advance(3 * 60 * 1000);
    Sweep();   // three minutes later
    EXPECT_GT(SeenPicture(screen).countAround(mark, 0.03, colour::White), 10);
}

struct Presentation {
    const char *name;
    std::int16_t headingMode;
    std::int16_t courseUpReference;
    double rotation;   // screen angle = true bearing - rotation
};
inline void PrintTo(const Presentation &p, std::ostream *os)
{
    *os << p.name;
}

class PresentationTest : public SweepTest, public ::testing::WithParamInterface<Presentation> {};

TEST_P(PresentationTest, HeadingLineAndEchoesAtTheirScreenAngles)
{
    const Presentation &p = GetParam();
    state.HeadingMode = p.headingMode;
    state.CourseUpReference = p.courseUpReference;
    state.HeadingLineOn = true;
    Sweep();
    const SeenPicture seen = seenScreen();
    const double course = state.OwnVessel->ActualCourse();   // 120
    const double headingAngle = course - p.rotation;
    const double r = state.CurrentRange->fRange;
    EXPECT_GT(seen.lineCoverage(fromOwn(headingAngle, 0.05 * r), fromOwn(headingAngle, 0.95 * r), colour::Green), 0.95);
    // The low land east of the own ship appears turned by the same rotation.
    const double eastAngle = 90 - p.rotation;
    EXPECT_GT(greenAround(seen, fromOwn(eastAngle, 0.35), 0.02), 0.6);
    EXPECT_LT(greenAround(seen, fromOwn(eastAngle + 180, 0.6), 0.02), 0.05);
}

INSTANTIATE_TEST_SUITE_P(Modes, PresentationTest,
                         ::testing::Values(Presentation{"NorthUp", 1, 0, 0}, Presentation{"HeadsUp", 2, 0, 120},
                                           Presentation{"CourseUp", 3, 100, 100}),
                         [](const auto &info) { return std::string(info.param.name); });

struct ModeSwitch {
    const char *name;
    std::int16_t from, to;
    std::int16_t courseUpReference;   // before the switch
    double rotationAfter;             // screen angle = true bearing - rotation
    double eblAfter;                  // the EBL's screen angle after the switch
};
inline void PrintTo(const ModeSwitch &m, std::ostream *os)
{
    *os << m.name;
}

class ModeSwitchTest : public SweepTest, public ::testing::WithParamInterface<ModeSwitch> {};

// A heading-mode button pressed mid-revolution turns every later beam of that revolution: its
// echoes, the heading line, the EBL, and the erase line that runs just ahead of the beam.
TEST_P(ModeSwitchTest, AChangeMidRevolutionTakesEffectFromTheNextBeam)
{
    const ModeSwitch &m = GetParam();
    state.HeadingMode = m.from;
    state.CourseUpReference = m.courseUpReference;
    state.HeadingLineOn = true;
    state.RangeRingsOn = true;
    state.EBLOn = true;
    state.EBLAngle = 100;
    const double switchBearing = 72;   // the button is pressed at about bearing 71
    // What the heading-mode button does to the picture: the new mode, the screen cleared to its
    // bearing scale.
    clock.at(clock.tickCount() + 600, [this, &m] {
        state.HeadingMode = m.to;
        screen.clear();
    });
    Sweep();
    ASSERT_EQ(state.HeadingMode, m.to);

    const SeenPicture seen = seenScreen();
    const double r = state.CurrentRange->fRange;
    auto screenAngle = [&](double trueBearing) { return trueBearing - m.rotationAfter; };
    // The own course 120 and the low land east (090) come after the switch.
    EXPECT_GT(
        seen.lineCoverage(fromOwn(screenAngle(120), 0.05 * r), fromOwn(screenAngle(120), 0.95 * r), colour::Green),
        0.95);
    EXPECT_GT(greenAround(seen, fromOwn(screenAngle(90), 0.35), 0.02), 0.6);
    EXPECT_LT(greenAround(seen, fromOwn(screenAngle(90) + 180, 0.6), 0.02), 0.05);
    EXPECT_GT(seen.lineCoverage(fromOwn(m.eblAfter, 0.05), fromOwn(m.eblAfter, 0.7), colour::Green), 0.35);
    // Every beam after the switch keeps its ring point: no erase line went over it.
    int beams = 0, rings = 0;
    for (double b = switchBearing + 10; b <= 350; b += 1) {
        ++beams;
        rings += seen.near(fromOwn(screenAngle(b), 0.25), colour::Green, 1) ? 1 : 0;
    }
    EXPECT_GT(static_cast<double>(rings) / beams, 0.97);
}

INSTANTIATE_TEST_SUITE_P(Switches, ModeSwitchTest,
                         ::testing::Values(ModeSwitch{"NorthUpToHeadsUp", 1, 2, 0, 120, 100},
                                           // An old Course-up reference must not turn North-up.
                                           ModeSwitch{"HeadsUpToNorthUp", 2, 1, 50, 0, 220}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(SweepTest, NoHeadingLineWhenSwitchedOff)
{
    Sweep();
    const SeenPicture seen = seenScreen();
    EXPECT_LT(seen.lineCoverage(fromOwn(120, 0.05), fromOwn(120, 0.7), colour::Green), 0.2);
}

struct RingCase {
    const char *range;
    std::vector<double> rings;   // nm
};
inline void PrintTo(const RingCase &c, std::ostream *os)
{
    *os << c.range << " nm";
}

class RingTest : public SweepTest, public ::testing::WithParamInterface<RingCase> {};

TEST_P(RingTest, RingPointsLieAtTheRingDistances)
{
    useRange(QString::fromLatin1(GetParam().range));
    state.RangeRingsOn = true;
    Sweep();
    const SeenPicture seen = seenScreen();
    // The share of the water beams (one a degree, each drawing one point of every ring) with
    // green at a distance.
    auto coverage = [&](double distance, int reach) {
        int hits = 0, all = 0;
        for (double b = 0; b < 360; b += 1) {
            if (!onWater(b))
                continue;
            ++all;
            hits += seen.near(fromOwn(b, distance), colour::Green, reach) ? 1 : 0;
        }
        return static_cast<double>(hits) / all;
    };
    for (double ring : GetParam().rings) {
        EXPECT_GT(coverage(ring, 1), 0.98) << "ring " << ring;
        // Half way to the next ring there is none, only the odd speckle dot on the chart.
        EXPECT_LT(coverage(ring - 0.5 * state.CurrentRange->fRingInterval, 0), 0.2) << "below ring " << ring;
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, RingTest,
                         ::testing::Values(RingCase{"0.75", {0.25, 0.5}}, RingCase{"3", {0.5, 1.0, 1.5, 2.0, 2.5}}),
                         [](const auto &info) { return info.index == 0 ? "Range075" : "Range3"; });

TEST_F(SweepTest, VrmIsADotEachBeamAtItsDistance)
{
    state.VRM = 0.4f;
    state.VRMOn = true;
    Sweep();
    const SeenPicture seen = seenScreen();
    for (double b : WaterBearings)
        EXPECT_TRUE(seen.near(fromOwn(b, 0.4), colour::Green)) << "bearing " << b;

    state.VRMOn = false;
    freshScreen();
    Sweep();
    const SeenPicture without = seenScreen();
    int dots = 0;
    for (double b : WaterBearings)
        dots += without.near(fromOwn(b, 0.4), colour::Green, 0) ? 1 : 0;
    EXPECT_LE(dots, 1);
}

TEST_F(SweepTest, EblIsDottedAtItsAngleFromTheHeading)
{
    state.EBLOn = true;
    state.EBLAngle = 100;   // relative to the heading 120: true 220 in North-up
    Sweep();
    const SeenPicture seen = seenScreen();
    const double dotted = seen.lineCoverage(fromOwn(220, 0.05), fromOwn(220, 0.7), colour::Green);
    EXPECT_GT(dotted, 0.35);
    EXPECT_LT(dotted, 0.7);
    EXPECT_LT(seen.lineCoverage(fromOwn(230, 0.05), fromOwn(230, 0.7), colour::Green), 0.2);
}

struct Grounding {
    const char *name;
    QPointF place;
    float speed;
    bool tideLow;
    const char *title;   // nullptr: no message
};
inline void PrintTo(const Grounding &g, std::ostream *os)
{
    *os << g.name;
}

class GroundingTest : public SweepTest, public ::testing::WithParamInterface<Grounding> {};

TEST_P(GroundingTest, MovingOwnShipOnLandRunsAground)
{
    const Grounding &g = GetParam();
    placeOwnShip(g.place, g.speed);
    state.TideLow = g.tideLow;
    state.RangeRingsOn = true;
    state.TimeFactor = 5;   // as the list's "x 5" sets it

    Sweep();
    if (!g.title) {
        EXPECT_TRUE(responder.messages().empty());
        EXPECT_FLOAT_EQ(state.OwnVessel->ActualSpeed(), g.speed);
        EXPECT_EQ(state.TimeFactor, 5);
        return;
    }
    ASSERT_EQ(responder.messages().size(), 1u);
    const platform::MessageRequest &m = responder.messages()[0];
    EXPECT_EQ(m.text, GroundingText);
    EXPECT_EQ(m.title, QString::fromLatin1(g.title));
    EXPECT_EQ(m.icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(m.buttons, platform::MsgButtons::OK);
    EXPECT_FLOAT_EQ(state.OwnVessel->ActualSpeed(), 0.0f);
    EXPECT_FLOAT_EQ(state.OwnVessel->IntendedSpeed(), 0.0f);
    EXPECT_EQ(readouts.steeringSpeeds, QStringList{QStringLiteral("0.0")});
    EXPECT_EQ(state.TimeFactor, 1);
    EXPECT_EQ(readouts.timeFactorIndexes, std::vector<int>{0});   // the list's first entry, "x 1"
    // The revolution went on after the message: the last beams drew their ring points.
    EXPECT_TRUE(seenScreen().near(fromOwn(350, 0.25), colour::Green));

    // Once stopped it is not aground again.
    Sweep();
    EXPECT_EQ(responder.messages().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Places, GroundingTest,
                         ::testing::Values(Grounding{"LowLand", EastLow, 10, false, "ON THE BEACH! C0E8F0"},
                                           Grounding{"HighLand", WestHigh, 10, false, "ON THE BEACH! A8E0F8"},
                                           Grounding{"DryingAtLowTide", SouthDrying, 10, true, "ON THE BEACH! C0D8D0"},
                                           Grounding{"DryingAtHighTide", SouthDrying, 10, false, nullptr},
                                           Grounding{"Water", Own, 10, true, nullptr},
                                           Grounding{"StoppedOnLand", EastLow, 0, false, nullptr}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(SweepTest, PauseLeavesAHalfPaintedPictureAndTheNextRevolutionStartsAtBearingZero)
{
    state.RangeRingsOn = true;
    const std::int64_t t0 = clock.tickCount();
    clock.at(t0 + 1500, [this] { state.Paused = true; });   // about bearing 176
    Sweep();
    EXPECT_LT(clock.tickCount() - t0, 1600);
    SeenPicture half = seenScreen();
    EXPECT_GT(greenAround(half, EastLow, 0.03), 0.6);                          // bearing 090: painted
    EXPECT_EQ(half.countAround(QPointF(0.70, 1.0), 0.02, colour::Green), 0);   // 270: not yet
    EXPECT_TRUE(half.near(fromOwn(160, 0.25), colour::Green));
    EXPECT_FALSE(half.near(fromOwn(230, 0.25), colour::Green));

    state.Paused = false;
    freshScreen();
    const std::int64_t t1 = clock.tickCount();
    clock.at(t1 + 255, [this] { state.Paused = true; });   // about bearing 30
    Sweep();
    SeenPicture start = seenScreen();
    EXPECT_TRUE(start.near(fromOwn(20, 0.25), colour::Green));
    EXPECT_FALSE(start.near(fromOwn(160, 0.25), colour::Green));
    EXPECT_LT(greenAround(start, EastLow, 0.03), 0.05);
}

TEST_F(SweepTest, RangeChangeMidRevolutionIsTakenAtTheEndOfTheBeam)
{
    const std::int64_t t0 = clock.tickCount();
    // About bearing 117 the range goes to 1.5 nm, as the range controls do it.
    clock.at(t0 + 1000, [this] {
        useRange(QStringLiteral("1.5"));
        state.RangeChanged = true;
    });
    Sweep();
    EXPECT_FALSE(state.RangeChanged);
    const SeenPicture seen = seenScreen();
    // Beams after the change reach 1.5 nm: the land 0.9 nm away on bearing 200 echoes.
    EXPECT_GT(greenAround(seen, FarLow, 0.03), 0.5);
}

TEST_F(SweepTest, RunTimeErrorInTheSweepEndsTheProgramThroughTheFatalReport)
{
    SweepTable.clear();   // every lookup now fails: subscript out of range
    EXPECT_THROW(Sweep(), platform::ProcessEnded);
    ASSERT_TRUE(processEnd.ended());
    ASSERT_EQ(responder.messages().size(), 1u);
    const platform::MessageRequest &m = responder.messages()[0];
    EXPECT_TRUE(m.text.startsWith(QStringLiteral("Error: Subscript out of range"))) << m.text.toStdString();
    EXPECT_TRUE(m.text.endsWith(QStringLiteral("\r\n occurred at Sweep\r\n"))) << m.text.toStdString();
    EXPECT_EQ(m.title, QStringLiteral("Fatal Error"));
    EXPECT_EQ(m.icon, platform::MsgIcon::Critical);
}

struct ChartTarget {
    const char *name;
    QPointF place;
    float speed;
    ColourValue afterErase;
    float speedAfterPainting;
};
inline void PrintTo(const ChartTarget &c, std::ostream *os)
{
    *os << c.name;
}

class ChartTargetTest : public SweepTest, public ::testing::WithParamInterface<ChartTarget> {};

TEST_P(ChartTargetTest, TargetsArePaintedIntoTheChartAndErasedOnlyWhenMoving)
{
    const ChartTarget &c = GetParam();
    clsVessel &v = state.Vessels(2);
    v.Lon(static_cast<float>(c.place.x()));
    v.Lat(static_cast<float>(c.place.y()));
    v.SetSpeed(c.speed, true);
    DisplayTargetonChart(2);
    EXPECT_EQ(chart.colourAt(c.place.x(), c.place.y()), VesselRed);
    EXPECT_FLOAT_EQ(v.ActualSpeed(), c.speedAfterPainting);
    EXPECT_TRUE(responder.messages().empty());
    // Radius: size 0.1 x chart width 2 x 0.2 from blips.txt = 0.04 nm.
    EXPECT_EQ(chart.colourAt(c.place.x() + 0.03, c.place.y()), VesselRed);
    EXPECT_NE(chart.colourAt(c.place.x() + 0.06, c.place.y()), VesselRed);

    EraseTargetOnChart(2);
    EXPECT_EQ(chart.colourAt(c.place.x(), c.place.y()), c.afterErase);
}

INSTANTIATE_TEST_SUITE_P(Targets, ChartTargetTest,
                         ::testing::Values(ChartTarget{"MovingOnWater", QPointF(1.2, 0.8), 6, TrailGrey, 6},
                                           ChartTarget{"StoppedOnWater", QPointF(1.2, 0.8), 0, VesselRed, 0},
                                           // On land a target lies aground, silently, and stays painted.
                                           ChartTarget{"MovingOnLand", EastLow, 6, VesselRed, 0}),
                         [](const auto &info) { return std::string(info.param.name); });
