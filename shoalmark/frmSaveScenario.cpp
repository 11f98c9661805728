#include "shoalmark/frmSaveScenario.h"

#include "shoalmark/LandGlobals.h"
#include "shoalmark/ScenarioFile.h"
#include "shoalmark/frmRadarLand.h"
#include "shoalmark/modShoalmarkLand.h"

#include "common/modShoalmarkCommon.h"
#include "platform/Dialogs.h"
#include "platform/FileLookup.h"
#include "platform/NumberParse.h"
#include "platform/RuntimeError.h"
#include "platform/TextOutput.h"
#include "platform/WholeNumber.h"
#include "platform/WidgetTwips.h"

#include <cmath>

using namespace modShoalmarkLand;
using namespace platform;

namespace {
const QString CantSave = QStringLiteral("Can't save scenario yet");
constexpr double RowTop = 3300;   // twips
constexpr double RowHeight = 285;
} // namespace

frmSaveScenario::frmSaveScenario()
{
    setWindowTitle(QStringLiteral("Save"));
    auto label = [this](const QString &text, double left, double top, double width) {
        auto *l = new QLabel(text, this);
        setGeometryTw(l, left, top, width, RowHeight);
        return l;
    };
    label(QStringLiteral("File name (without extension):"), 120, 120, 3600);
    txtFilename = new QLineEdit(this);
    setGeometryTw(txtFilename, 3800, 90, 3000, 330);
    label(QStringLiteral("Description"), 120, 540, 2000);
    txtDescription = new QLineEdit(this);
    setGeometryTw(txtDescription, 120, 840, 6680, 330);
    label(QStringLiteral("Discussion"), 120, 1290, 2000);
    txtDiscussion = new QPlainTextEdit(this);
    setGeometryTw(txtDiscussion, 120, 1590, 6680, 1200);
    label(QStringLiteral("East"), 2700, 2960, 900);
    label(QStringLiteral("North"), 3750, 2960, 900);
    label(QStringLiteral("Course"), 4800, 2960, 900);
    label(QStringLiteral("Speed"), 5850, 2960, 900);

    lblVessel[1] = label(QStringLiteral("Vessel A"), 120, RowTop, 2500);
    const struct { std::array<QLineEdit *, 7> *group; double left; } boxes[] = {
        {&txtLon, 2700}, {&txtLat, 3750}, {&txtCourse, 4800}, {&txtSpeed, 5850},
    };
    for (const auto &b : boxes) {
        (*b.group)[1] = new QLineEdit(this);
        setGeometryTw((*b.group)[1], b.left, RowTop - 30, 950, 330);
    }

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdOK->setDefault(true);
    resize(twipsToPixels(6950), twipsToPixels(RowTop + 2400));
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    loadRow(1);
}

bool frmSaveScenario::loadRow(int i)
{
    if (i < 1 || i > MaxScenarioVessels)
        return false;
    if (!lblVessel[static_cast<std::size_t>(i)]) {
        if (!loadRow(i - 1))
            return false;
        const auto prev = static_cast<std::size_t>(i - 1), at = static_cast<std::size_t>(i);
        const double top = topTw(lblVessel[prev]) + 1.2 * heightTw(lblVessel[prev]);
        lblVessel[at] = new QLabel(this);
        lblVessel[at]->setGeometry(lblVessel[prev]->geometry());
        setTopTw(lblVessel[at], top);
        lblVessel[at]->show();
        for (auto *group : {&txtLon, &txtLat, &txtCourse, &txtSpeed}) {
            (*group)[at] = new QLineEdit(this);
            (*group)[at]->setGeometry((*group)[prev]->geometry());
            setTopTw((*group)[at], top - 30);
            (*group)[at]->show();
        }
    }
    // The buttons stay below the last row.
    const double buttonsTop = topTw(lblVessel[static_cast<std::size_t>(rowCount())]) + 500;
    setGeometryTw(cmdOK, 3800, buttonsTop, 1400, 420);
    setGeometryTw(cmdCancel, 5400, buttonsTop, 1400, 420);
    resize(width(), std::max(height(), twipsToPixels(buttonsTop + 650)));
    return true;
}

int frmSaveScenario::rowCount() const
{
    int n = 0;
    while (n + 1 < static_cast<int>(lblVessel.size()) && lblVessel[static_cast<std::size_t>(n + 1)])
        ++n;
    return n;
}

void frmSaveScenario::refuse(const QString &text, QWidget *focus)
{
    msgBox(text, MsgButtons::OK, MsgIcon::Exclamation, CantSave);
    if (focus)
        focus->setFocus();
}

void frmSaveScenario::cmdOK_Click()
{
    const QString name = txtFilename->text();
    if (name.isEmpty()) {
        refuse(QStringLiteral("Enter a filename"), txtFilename);
        return;
    }
    // The file goes into the program folder: a name may not lead anywhere else.
    if (!isPlainFileName(name + QStringLiteral(".tsd")) || name.contains(QLatin1String(".."))) {
        refuse(QStringLiteral("Enter a filename without a folder"), txtFilename);
        return;
    }

    const int rows = rowCount();
    for (int i = 1; i <= rows; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const double course = roundHalfEven(leadingNumber(txtCourse[at]->text()));
        if (!(course >= 0 && course <= 359)) {
            refuse(QStringLiteral("Invalid course for vessel ") + lblVessel[at]->text(), txtCourse[at]);
            return;
        }
        const double speed = leadingNumber(txtSpeed[at]->text());
        if (!(speed >= 0 && speed <= 99)) {
            refuse(QStringLiteral("Invalid speed for vessel ") + lblVessel[at]->text(), txtCourse[at]);
            return;
        }
    }

    const QString folder = modShoalmarkCommon::AppFolder();
    const QString scenarioName = name + QStringLiteral(".tsd");
    if (fileExists(folder, scenarioName)) {
        const MsgResult answer =
            msgBox(QStringLiteral("File name ") + name + QStringLiteral(" already exists. Do you want to overwrite it?"),
                   MsgButtons::YesNo, MsgIcon::None, QStringLiteral("Quorvel Tessaran"));
        if (answer == MsgResult::No)
            return;
    }

    // The offered ranges: the first enabled scale and the unbroken run of enabled ones after it.
    frmRadarLand &main = frmRadarLand::instance();
    float lowest = 0, highest = 0;
    int first = -1;
    for (int k = 0; k < static_cast<int>(main.mnuRadarRange.size()); ++k) {
        QAction *item = main.mnuRadarRange[static_cast<std::size_t>(k)];
        if (!item)
            break;
        if (first < 0) {
            if (item->isEnabled()) {
                first = k;
                lowest = highest = RangeScales(k + 1).fRange;
            }
        } else if (item->isEnabled()) {
            highest = RangeScales(k + 1).fRange;
        } else {
            break;
        }
    }

    std::vector<SavedVesselRow> vesselRows;
    for (int i = 1; i <= rows; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const double size = i <= Vessels.Count() ? Vessels(i).VesselType() : 0.0;
        vesselRows.push_back({txtLon[at]->text(), txtLat[at]->text(), txtCourse[at]->text(), txtSpeed[at]->text(), size});
    }

    try {
        writeTextFile(folder + scenarioName,
                      ScenarioFileLines(txtDescription->text(), ChartFile, ChartRefX, ChartRefY, ChartWidth, vesselRows,
                                        lowest, highest, CurrentRange ? CurrentRange->fRange : 0.0f));
        // The discussion text as typed, followed by CR LF.
        QString discussion = txtDiscussion->toPlainText();
        discussion.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        writeTextFile(folder + DiscussionFileName(scenarioName), discussion.split(QLatin1Char('\n')));
    } catch (const RuntimeError &e) {
        // Nothing is half written; the dialog stays open so that nothing typed is lost.
        msgBox(e.description(), MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Can't save scenario"));
        return;
    }

    main.LoadDemoList();
    ScenarioFile = scenarioName;
    LoadScenario();
    unload();
}

void frmSaveScenario::cmdCancel_Click()
{
    unload();
}
