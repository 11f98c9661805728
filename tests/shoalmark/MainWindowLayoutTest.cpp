// The main window's layout on the screens it must serve, from the smallest the program accepts:
// the Chart View placement rules, the readouts on the radar screen, and every control of both
// views inside the window, clear of the others and wide enough for its text.
#include "LandFixture.h"

#include "shoalmark/frmVesselControls.h"
#include "shoalmark/model/ScenarioFile.h"

#include "platform/TextInput.h"
#include "platform/widgets/Beep.h"
#include "platform/widgets/WidgetTwips.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace modShoalmarkLand;
using platform::heightTw;
using platform::leftTw;
using platform::topTw;
using platform::widthTw;

namespace {

struct Screen {
    int width, height;
};
inline void PrintTo(const Screen &s, std::ostream *os)
{
    *os << s.width << "x" << s.height;
}

// A placement read back in twips is a whole number of pixels: within half a pixel of the rule.
constexpr double Pixel = 8;

class LayoutTest : public landtest::LandFixture, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override
    {
        LandFixture::SetUp();
        if (HasFatalFailure())
            return;
        loadLand();
        // The window takes 0.95 of the screen, as it does when it loads.
        radar().resize(static_cast<int>(0.95 * GetParam().width), static_cast<int>(0.95 * GetParam().height));
        QCoreApplication::processEvents();
    }

    static void showView(int view)
    {
        if (view == 0)
            radar().mnuChartMode->trigger();
        else
            radar().mnuScreenMode->trigger();
        QCoreApplication::processEvents();
        ASSERT_EQ(ViewMode, view);
    }

    // A widget's rectangle in the window's client area.
    static QRect inClient(const QWidget *w)
    {
        return QRect(w->mapTo(radar().centralWidget(), QPoint(0, 0)), w->size());
    }

    // The controls of the client area that are shown, without the labels on the radar screen and
    // the chart (placed in their scales) and without the parts of the combo boxes.
    static QList<QWidget *> shownControls()
    {
        frmRadarLand &w = radar();
        QList<QWidget *> controls;
        for (QWidget *c : w.centralWidget()->findChildren<QWidget *>()) {
            if (!c->isVisibleTo(w.centralWidget()))
                continue;
            bool inside = false;
            for (QWidget *p = c->parentWidget(); p && p != w.centralWidget(); p = p->parentWidget())
                inside = inside || p == w.picScreen || p == w.picFrame || qobject_cast<QComboBox *>(p);
            if (!inside && c != w.picScreen && c != w.picFrame)
                controls << c;
        }
        return controls;
    }

    // The width the text of a control needs, or 0.
    static int neededWidth(const QWidget *c)
    {
        const QFontMetrics fm = c->fontMetrics();
        if (auto *radio = qobject_cast<const QRadioButton *>(c))
            return c->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, c)
                   + c->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, c)
                   + fm.horizontalAdvance(radio->text());
        if (auto *button = qobject_cast<const QPushButton *>(c))
            return button->text().isEmpty() ? 0 : fm.horizontalAdvance(button->text()) + 4;
        if (auto *label = qobject_cast<const QLabel *>(c))
            return label->text().isEmpty() ? 0 : fm.horizontalAdvance(label->text());
        if (auto *frame = qobject_cast<const QGroupBox *>(c))
            return frame->title().isEmpty() ? 0 : fm.horizontalAdvance(frame->title()) + 8;
        return 0;
    }
};

const Screen Screens[] = {{1024, 768}, {1280, 1024}, {1920, 1080}};

}   // namespace

TEST_P(LayoutTest, ChartViewFollowsItsPlacementRules)
{
    frmRadarLand &w = radar();
    showView(0);
    const double clientW = widthTw(w.centralWidget()), clientH = heightTw(w.centralWidget());
    const double saved = w.SavedControlsWidth;
    EXPECT_TRUE(w.picFrame->isVisible());
    EXPECT_TRUE(w.pnlPan->isVisible());
    EXPECT_TRUE(w.cmdChartScan->isVisible());
    EXPECT_TRUE(w.pnlView->isVisible());

    EXPECT_NEAR(widthTw(w.pnlControls1), saved, Pixel);
    EXPECT_NEAR(heightTw(w.pnlControls2), heightTw(w.fraScenario) + heightTw(w.fraTime) + 100, Pixel);
    EXPECT_NEAR(leftTw(w.picFrame), 100, Pixel);
    EXPECT_NEAR(topTw(w.picFrame), 100, Pixel);
    EXPECT_NEAR(widthTw(w.picFrame), clientW - saved - 300, Pixel);
    EXPECT_NEAR(heightTw(w.picFrame), clientH - heightTw(w.pnlControls2) - 300, Pixel);
    EXPECT_NEAR(leftTw(w.picScreen), widthTw(w.picFrame) + 200, Pixel);
    EXPECT_NEAR(topTw(w.picScreen), 100, Pixel);
    EXPECT_NEAR(widthTw(w.picScreen), clientW - leftTw(w.picScreen) - 100, Pixel);
    EXPECT_EQ(w.picScreen->height(), w.picScreen->width());
    EXPECT_EQ(w.pnlControls1->x(), w.picScreen->x());
    EXPECT_NEAR(topTw(w.pnlControls1), heightTw(w.picScreen) + 200, Pixel);
    EXPECT_EQ(w.pnlControls1->width(), w.picScreen->width());
    EXPECT_NEAR(heightTw(w.pnlControls1), heightTw(w.fraEBLVRM) + 200, Pixel);
    EXPECT_EQ(w.fraVessels->parentWidget(), w.pnlControls1);
    EXPECT_NEAR(leftTw(w.fraVessels), leftTw(w.fraRRSHL) + widthTw(w.fraRRSHL) + 100, Pixel);
    EXPECT_EQ(w.fraVessels->y(), w.fraRRSHL->y());
    EXPECT_EQ(w.fraView->parentWidget(), w.pnlView);
    EXPECT_NEAR(leftTw(w.fraView), 100, Pixel);
    EXPECT_NEAR(topTw(w.fraView), 50, Pixel);
    EXPECT_NEAR(leftTw(w.pnlPan), 100, Pixel);
    EXPECT_NEAR(topTw(w.pnlPan), heightTw(w.picFrame) + 200, Pixel);
    EXPECT_NEAR(leftTw(w.pnlControls2), widthTw(w.pnlPan) + 200, Pixel);
    EXPECT_NEAR(topTw(w.pnlControls2), heightTw(w.picFrame) + 200, Pixel);
    EXPECT_EQ(w.pnlPan->height(), w.pnlControls2->height());
    EXPECT_NEAR(leftTw(w.pnlView), leftTw(w.pnlControls2) + widthTw(w.pnlControls2) + 100, Pixel);
    EXPECT_EQ(w.pnlView->y(), w.pnlControls2->y());
    EXPECT_EQ(w.pnlView->height(), w.pnlControls2->height());
}

TEST_P(LayoutTest, EveryControlOfBothViewsIsInsideTheWindowClearOfTheOthersAndWideEnough)
{
    frmRadarLand &w = radar();
    const QRect client = w.centralWidget()->rect();
    // Chart View again after Screen View as well: the round trip must leave nothing behind.
    int step = 0;
    for (const int view : {0, 1, 0}) {
        SCOPED_TRACE((view == 0 ? "Chart View, step " : "Screen View, step ") + std::to_string(++step));
        showView(view);
        // The chart, the radar screen and the panels lie apart.
        QList<QWidget *> areas;
        const QList<QWidget *> all = {w.picFrame, w.picScreen, w.pnlControls1, w.pnlControls2, w.pnlPan, w.pnlView};
        for (QWidget *a : all) {
            if (a->isVisibleTo(w.centralWidget()))
                areas << a;
        }
        for (int i = 0; i < areas.size(); ++i) {
            EXPECT_TRUE(client.contains(inClient(areas[i]))) << areas[i]->objectName().toStdString() << i;
            for (int j = i + 1; j < areas.size(); ++j)
                EXPECT_FALSE(inClient(areas[i]).intersects(inClient(areas[j]))) << "areas " << i << " and " << j;
        }
        for (QWidget *c : shownControls()) {
            const QString what = QString::fromLatin1(c->metaObject()->className()) + QStringLiteral(" \"")
                                 + (qobject_cast<QAbstractButton *>(c) ? qobject_cast<QAbstractButton *>(c)->text()
                                    : qobject_cast<QLabel *>(c)        ? qobject_cast<QLabel *>(c)->text()
                                    : qobject_cast<QGroupBox *>(c)     ? qobject_cast<QGroupBox *>(c)->title()
                                                                       : QString())
                                 + u'"';
            SCOPED_TRACE(what.toStdString());
            EXPECT_TRUE(client.contains(inClient(c)));
            EXPECT_TRUE(c->parentWidget()->rect().contains(c->geometry()));
            EXPECT_LE(neededWidth(c), c->width());
            // Controls of one container do not overlap; the two mode panels of the EBL / VRM
            // frame lie on each other by design (one is brought to the front).
            for (QObject *o : c->parentWidget()->children()) {
                auto *sibling = qobject_cast<QWidget *>(o);
                if (!sibling || sibling == c || !sibling->isVisibleTo(w.centralWidget()) || sibling->isWindow())
                    continue;
                const bool modePanels = (c == w.pnlKeysMode || c == w.pnlCursorMode)
                                        && (sibling == w.pnlKeysMode || sibling == w.pnlCursorMode);
                if (!modePanels && c->parentWidget() != w.centralWidget()) {
                    EXPECT_FALSE(c->geometry().intersects(sibling->geometry()))
                        << "overlaps a " << sibling->metaObject()->className();
                }
            }
        }
    }
}

// Chart View is the same however often the student went to Radar View and back, by the menu or
// by the mode button: every control where it was, in the container it was in, shown or hidden
// as it was. (The readouts on the radar screen lie in its scale, see below.)
TEST_P(LayoutTest, ChartViewGivesBackExactlyItsLayoutAfterEveryRoundTrip)
{
    frmRadarLand &w = radar();
    struct Placed {
        QWidget *control;
        QWidget *parent;
        QRect geometry;
        bool shown;
        bool operator==(const Placed &) const = default;
    };
    const auto layout = [&] {
        std::vector<Placed> all;
        for (QWidget *c : w.centralWidget()->findChildren<QWidget *>()) {
            if (c->parentWidget() != w.picScreen)
                all.push_back({c, c->parentWidget(), c->geometry(), c->isVisibleTo(w.centralWidget())});
        }
        return all;
    };
    showView(0);
    const std::vector<Placed> chartView = layout();
    const struct {
        const char *how;
        std::function<void()> there, back;
    } trips[] = {
        {"View menu", [&] { showView(1); }, [&] { showView(0); }},
        {"mode button", [&] { w.cmdChangeMode->click(); }, [&] { w.cmdChangeMode->click(); }},
        {"View menu again", [&] { showView(1); }, [&] { w.cmdChangeMode->click(); }},
    };
    for (const auto &trip : trips) {
        SCOPED_TRACE(trip.how);
        trip.there();
        QCoreApplication::processEvents();
        ASSERT_EQ(ViewMode, 1);
        trip.back();
        QCoreApplication::processEvents();
        ASSERT_EQ(ViewMode, 0);
        const std::vector<Placed> now = layout();
        ASSERT_EQ(now.size(), chartView.size());
        for (std::size_t i = 0; i < now.size(); ++i) {
            const Placed &was = chartView[i];
            EXPECT_TRUE(now[i] == was) << was.control->metaObject()->className() << " "
                                       << was.control->objectName().toStdString() << " at " << was.geometry.x() << ","
                                       << was.geometry.y() << " " << was.geometry.width() << "x"
                                       << was.geometry.height() << ", now " << now[i].geometry.x() << ","
                                       << now[i].geometry.y() << " " << now[i].geometry.width() << "x"
                                       << now[i].geometry.height();
        }
    }
}

// A shipped chart, larger than the frame on every screen, never shows past its edge: not when a
// load centres it on an own ship near a corner, not at the end of a pan, not when the window
// grows. (Where it would, the frame's grey shows in a strip beside the chart.)
TEST_P(LayoutTest, TheChartNeverShowsPastItsEdge)
{
    frmRadarLand &w = radar();
    QFile shipped(testsupport::builtProgramFolder() + QStringLiteral("boston_harbor.gif"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    writeProgramFile(QStringLiteral("harbour.gif"), shipped.readAll());
    int beeps = 0;
    platform::setBeepHook([&] { ++beeps; });
    const auto covered = [&] { return w.picChart->geometry().contains(w.picFrame->rect()); };
    const auto chartEdge = [&] {
        return std::to_string(w.picChart->x()) + "," + std::to_string(w.picChart->y()) + " in "
               + std::to_string(w.picFrame->width()) + "x" + std::to_string(w.picFrame->height());
    };
    // The chart spans east -9 to 9 and north -7.5 to 7.5.
    const struct {
        const char *corner;
        float east, north;
    } ships[] = {
        {"north-east", 8.9f, 7.4f},  {"south-east", 8.9f, -7.4f}, {"south-west", -8.9f, -7.4f},
        {"north-west", -8.9f, 7.4f}, {"middle", 0.0f, 0.0f},
    };
    for (const auto &ship : ships) {
        SCOPED_TRACE(ship.corner);
        w.resize(static_cast<int>(0.95 * GetParam().width), static_cast<int>(0.95 * GetParam().height));
        QCoreApplication::processEvents();
        writeProgramFile(QStringLiteral("corner.tsd"),
                         QStringLiteral("DESCRIPTION Corner\r\nCHART harbour.gif,-9,7.5,18\r\nVESSEL %1,%2,0,0,M\r\n")
                             .arg(ship.east)
                             .arg(ship.north)
                             .toLatin1());
        ScenarioFile = QStringLiteral("corner.tsd");
        LoadScenario();
        QCoreApplication::processEvents();
        ASSERT_GT(w.picChart->width(), w.picFrame->width());
        ASSERT_GT(w.picChart->height(), w.picFrame->height());
        EXPECT_TRUE(covered()) << "after the load: " << chartEdge();
        // A ship in the middle stays in the middle.
        if (ship.east == 0) {
            const QPoint at = w.picChart->pos() + w.picChart->pixelAt(0, 0);
            EXPECT_LE((at - w.picFrame->rect().center()).manhattanLength(), 2);
        }

        // Pan right, then down, until the beep: never past the edge, and up to it within a step.
        for (const int action : {frmRadarLand::HoldPanRight, frmRadarLand::HoldPanDown}) {
            beeps = 0;
            w.cmdPan_MouseDown(action);
            for (int tick = 0; tick < 500 && beeps == 0; ++tick) {
                w.tmrUtility_Timer();
                ASSERT_TRUE(covered()) << "panning, tick " << tick << ": " << chartEdge();
            }
            w.cmdPan_MouseUp();
            ASSERT_EQ(beeps, 1);
            if (action == frmRadarLand::HoldPanRight)
                EXPECT_LE(w.picChart->geometry().right() - w.picFrame->rect().right(), 7) << chartEdge();
            else
                EXPECT_LE(w.picChart->geometry().bottom() - w.picFrame->rect().bottom(), 7) << chartEdge();
        }

        // At the edge, the window grows to the largest screen's size and shrinks again.
        for (const QSize size : {QSize(1824, 1026), QSize(973, 730)}) {
            w.resize(size);
            QCoreApplication::processEvents();
            EXPECT_TRUE(covered()) << "window " << size.width() << "x" << size.height() << ": " << chartEdge();
        }
    }
    platform::setBeepHook({});
}

// The scenario box shows the whole title of every scenario that ships.
TEST_P(LayoutTest, TheScenarioBoxShowsEveryShippedTitleWhole)
{
    QComboBox *box = radar().cboScenario;
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = false;
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    const QString folder = testsupport::builtProgramFolder();
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.tsd")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString &file : files) {
        platform::TextInput in(folder + file);
        const QString title = ScenarioListTitle(in.readLine(), file);
        EXPECT_LE(box->fontMetrics().horizontalAdvance(title), field.width()) << title.toStdString();
    }
}

// The readouts lie inside the radar screen, those on the right as far in from its edge as those
// on the left, the two-line course and speed readout clear of the bottom.
TEST_P(LayoutTest, ReadoutsLieInsideTheRadarScreenClearOfItsEdges)
{
    frmRadarLand &w = radar();
    VRM = 0.4f;
    SetVRM(true);
    SetEBL(true);
    w.lblCourseSpeed->setText(QStringLiteral("Course 255\rSpeed 10.0 kt"));
    w.lblPlot->setText(QStringLiteral("Plot ON Continuous"));
    for (const int view : {0, 1}) {
        SCOPED_TRACE(view == 0 ? "Chart View" : "Screen View");
        showView(view);
        const platform::DrawingSurface &s = *w.picScreen;
        const double left = s.scaleLeft(), top = s.scaleTop(), width = s.scaleWidth(), height = s.scaleHeight();
        const double pixel = width / s.width();
        // Placed by picScreen_Resize in the screen's scale.
        for (const platform::SurfaceLabel *l : {w.lblRadarMode, w.lblRange, w.lblRR, w.lblEBL, w.lblVRM})
            EXPECT_NEAR(l->left(), left + 0.015 * width, pixel);
        EXPECT_NEAR(w.lblEBL->top(), top + 0.90 * height, pixel);
        EXPECT_NEAR(w.lblVRM->top(), top + 0.95 * height, pixel);
        EXPECT_NEAR(w.lblCourseSpeed->left() + w.lblCourseSpeed->widthInScale(), left + 0.985 * width, pixel);
        EXPECT_NEAR(w.lblPlot->left() + w.lblPlot->widthInScale(), left + 0.985 * width, pixel);
        EXPECT_NEAR(w.lblPlotClock->left() + w.lblPlotClock->widthInScale(), left + 0.985 * width, pixel);
        // Whole, clear of the right and bottom edges.
        const QRect screen = s.rect();
        const int margin = static_cast<int>(0.015 * s.width()) - 1;
        for (const platform::SurfaceLabel *l :
             {w.lblRadarMode, w.lblRange, w.lblRR, w.lblEBL, w.lblVRM, w.lblCourseSpeed, w.lblPlot, w.lblPlotClock}) {
            SCOPED_TRACE(l->text().toStdString());
            EXPECT_TRUE(screen.contains(l->geometry()));
            EXPECT_GE(screen.right() - l->geometry().right(), margin);
            EXPECT_GE(screen.bottom() - l->geometry().bottom(), margin);
        }
    }
}

// The steering window sits over the main window's bottom right corner, where it hides none of
// the main window's controls, nor the radar, on every screen.
TEST_P(LayoutTest, TheSteeringWindowHidesNoControl)
{
    frmRadarLand &w = radar();
    frmVesselControls &steering = frmVesselControls::instance();
    for (const int view : {0, 1}) {
        SCOPED_TRACE(view == 0 ? "Chart View" : "Screen View");
        showView(view);
        steering.PlaceAtMainWindow();
        ASSERT_TRUE(steering.isVisible());
        const QRect covered = steering.frameGeometry();
        QList<QWidget *> controls = shownControls();
        controls << w.picScreen << w.picFrame;
        for (QWidget *c : controls) {
            if (!c->isVisible())
                continue;
            const QRect onScreen(c->mapToGlobal(QPoint(0, 0)), c->size());
            if (!onScreen.intersects(covered))
                continue;
            ADD_FAILURE() << c->metaObject()->className() << " under the steering window";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutTest, ::testing::ValuesIn(Screens), [](const auto &info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
});
