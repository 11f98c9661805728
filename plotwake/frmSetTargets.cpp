#include "plotwake/frmSetTargets.h"

#include "plotwake/TrafficSources.h"
#include "plotwake/frmRadar.h"
#include "plotwake/frmRadarMDI.h"
#include "plotwake/frmTextViewer.h"
#include "plotwake/modRadar.h"
#include "plotwake/model/DemoFile.h"

#include "common/Documentation.h"
#include "common/HelmkitBinding.h"
#include "common/modShoalmarkCommon.h"
#include "common/widgets/modShoalmarkCommonWindows.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "platform/TextOutput.h"
#include "platform/WholeNumber.h"
#include "platform/widgets/ControlBuilders.h"
#include "platform/widgets/WidgetTwips.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QShowEvent>

using namespace modRadar;
using namespace platform;

namespace {

// The design places of the columns (twips): row label, size, heading, speed, bearing, range.
constexpr double LabelLeft = 150, TypeLeft = 600, HeadingLeft = 2000, SpeedLeft = 3000, BearingLeft = 4000,
                 RangeLeft = 5000;
constexpr double TypeWidth = 1300, BoxWidth = 900, RowHeight = 330;
constexpr double Row0Top = 850, Row1Top = 1850;

const QStringList SizeNames{QStringLiteral("Small"), QStringLiteral("Medium"), QStringLiteral("Large")};

QLineEdit *rowBox(QWidget *parent, double left, double top)
{
    return newTextBox(parent, left, top, BoxWidth, RowHeight);
}

QComboBox *sizeList(QWidget *parent, double top)
{
    auto *c = new QComboBox(parent);
    setGeometryTw(c, TypeLeft, top, TypeWidth, RowHeight);
    c->addItems(SizeNames);
    c->setCurrentIndex(0);
    return c;
}

// The boxes' own texts always use "." as the decimal point: it is the only one their key filter
// lets through, and the demo files are written from them as they stand.
QString boxNumberText(float value)
{
    return plainNumberText(value, QStringLiteral("."));
}

}   // namespace

frmSetTargets::frmSetTargets()
{
    setWindowTitle(QStringLiteral("Set Your OwnTargets"));
    resize(twipsToPixels(6450), twipsToPixels(4650));

    newLabel(this, QStringLiteral("--- Your Vessel ---"), TypeLeft, 150, 3300, 300)->setAlignment(Qt::AlignCenter);
    newLabel(this, QStringLiteral("Type"), TypeLeft, 520, TypeWidth, 300);
    newLabel(this, QStringLiteral("Heading "), HeadingLeft, 520, BoxWidth, 300);
    newLabel(this, QStringLiteral("Speed"), SpeedLeft, 520, BoxWidth, 300);
    newLabel(this, QStringLiteral("Bearing"), BearingLeft, 520, BoxWidth, 300);
    newLabel(this, QStringLiteral("Range"), RangeLeft, 520, BoxWidth, 300);

    lblVessel.set(0, newLabel(this, QStringLiteral("A"), LabelLeft, Row0Top, 400, RowHeight));
    cboType.set(0, sizeList(this, Row0Top));
    txtHeading.set(0, rowBox(this, HeadingLeft, Row0Top));
    txtSpeed.set(0, rowBox(this, SpeedLeft, Row0Top));

    newLabel(this, QStringLiteral("Number of Targets:"), LabelLeft, 1380, 1700, 300);
    txtTargets = newTextBox(this, 1900, 1350, 500, RowHeight);
    txtTargets->setText(QStringLiteral("1"));
    for (int i = 1; i <= MaxTypedTargets; ++i)
        optTargets.set(i, newOption(this, QString::number(i), 2600 + (i - 1) * 650, 1350, 600, RowHeight));

    lblVessel.set(1, newLabel(this, QStringLiteral("B"), LabelLeft, Row1Top, 400, RowHeight));
    cboType.set(1, sizeList(this, Row1Top));
    txtHeading.set(1, rowBox(this, HeadingLeft, Row1Top));
    txtSpeed.set(1, rowBox(this, SpeedLeft, Row1Top));
    txtBearing.set(1, rowBox(this, BearingLeft, Row1Top));
    txtBearing[1]->setText(QStringLiteral("000"));
    txtRange.set(1, rowBox(this, RangeLeft, Row1Top));

    cmdRun = newButton(this, QStringLiteral("&Run"), 150, 4000, 1000, 420);
    cmdCancel = newButton(this, QStringLiteral("&Cancel"), 1250, 4000, 1000, 420);
    cmdSaveDemo = newButton(this, QStringLiteral("&Store as Demo"), 2350, 4000, 1600, 420);
    cmdDescription = newButton(this, QStringLiteral("&Description"), 4050, 4000, 1400, 420);
    cmdHelp = newButton(this, QStringLiteral("&Help"), 5550, 4000, 750, 420);
    for (QPushButton *b : {cmdRun, cmdCancel, cmdSaveDemo, cmdDescription, cmdHelp})
        b->setAutoDefault(false);
    setStoreEnabled(false);

    connect(txtTargets, &QLineEdit::textChanged, this, [this] { txtTargets_Change(); });
    txtTargets->installEventFilter(this);
    for (int i = 1; i <= MaxTypedTargets; ++i)
        connect(optTargets[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optTargets_Click(i);
        });
    watchRowBoxes(0);
    watchRowBoxes(1);
    connect(cmdRun, &QPushButton::clicked, this, [this] { cmdRun_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdSaveDemo, &QPushButton::clicked, this, [this] { cmdSaveDemo_Click(); });
    connect(cmdDescription, &QPushButton::clicked, this, [this] { cmdDescription_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
}

void frmSetTargets::watchRowBoxes(int row)
{
    QList<QLineEdit *> boxes{txtHeading[row], txtSpeed[row]};
    if (row > 0)
        boxes << txtBearing[row] << txtRange[row];
    for (QLineEdit *box : boxes) {
        connect(box, &QLineEdit::textChanged, this, [this] { txtRow_Change(); });
        box->installEventFilter(this);
    }
}

void frmSetTargets::Form_Load()
{
    modShoalmarkCommon::CenterForm(*this);
    for (int row = 2; row <= MaxTypedTargets; ++row)
        loadRow(row);
    QWidget *previous = txtSpeed[0];
    setTabOrder(cboType[0], txtHeading[0]);
    setTabOrder(txtHeading[0], txtSpeed[0]);
    setTabOrder(previous, txtTargets);
    previous = txtTargets;
    for (int row = 1; row <= MaxTypedTargets; ++row)
        for (QWidget *w : std::initializer_list<QWidget *>{cboType[row], txtHeading[row], txtSpeed[row],
                                                           txtBearing[row], txtRange[row]}) {
            setTabOrder(previous, w);
            previous = w;
        }
    for (QPushButton *b : {cmdRun, cmdCancel, cmdSaveDemo, cmdDescription, cmdHelp}) {
        setTabOrder(previous, b);
        previous = b;
    }
}

void frmSetTargets::loadRow(int row)
{
    const double step = 1.25 * heightTw(cboType[1]);
    const double top = roundHalfEven(topTw(cboType[1]) + (row - 1) * step);
    const auto place = [&](QWidget *w, double left) {
        setLeftTw(w, left);
        setTopTw(w, top);
    };
    lblVessel.setFactory([this](int) { return newLabel(this, QString(), LabelLeft, 0, 400, RowHeight); });
    cboType.setFactory([this](int) { return sizeList(this, 0); });
    const auto boxFactory = [this](int) { return rowBox(this, 0, 0); };
    for (auto *array : {&txtHeading, &txtSpeed, &txtBearing, &txtRange})
        array->setFactory(boxFactory);

    QLabel *label = lblVessel.load(row);
    place(label, LabelLeft);
    label->setText(frmRadar::instance().cmdVessel[row]->text());
    place(cboType.load(row), TypeLeft);
    place(txtHeading.load(row), HeadingLeft);
    place(txtSpeed.load(row), SpeedLeft);
    place(txtBearing.load(row), BearingLeft);
    place(txtRange.load(row), RangeLeft);
    watchRowBoxes(row);
    // Loaded rows stay hidden until the number of targets takes them in.
    for (QWidget *w : std::initializer_list<QWidget *>{lblVessel[row], cboType[row], txtHeading[row], txtSpeed[row],
                                                       txtBearing[row], txtRange[row]})
        w->setVisible(row <= TargetCount);
}

void frmSetTargets::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        Form_Activate();
}

void frmSetTargets::Form_Activate()
{
    // The own ship alone, or no exercise at all, shows one target row, empty.
    const int targets = VesselCount > 1 ? VesselCount - 1 : 1;
    txtTargets->setText(signPositionText(targets));
    optTargets[targets]->setChecked(true);

    for (int i = 0; i < VesselCount && i <= MaxTypedTargets; ++i) {
        const VesselMotion &m = VesselMotions[static_cast<std::size_t>(i)];
        ShowTargetFields(i);
        txtHeading[i]->setText(boxNumberText(m.ActualCourse));
        txtSpeed[i]->setText(boxNumberText(m.ActualSpeed));
        if (i == 0)
            continue;
        float bearing = 0.0f;
        double range = 0.0;
        modShoalmarkCommon::GetVector(VesselPositions[0], VesselPositions[static_cast<std::size_t>(i)], bearing, range);
        txtRange[i]->setText(formatNumber(range, QStringLiteral("###.0")));
        txtBearing[i]->setText(modShoalmarkCommon::AngleText(bearing));
    }
    for (int i = VesselCount > 0 ? VesselCount : 0; i <= targets; ++i) {
        txtHeading[i]->clear();
        txtSpeed[i]->clear();
        if (i > 0) {
            txtBearing[i]->clear();
            txtRange[i]->clear();
        }
    }
    // Only an exercise that came from this window or from the random traffic may be stored, as
    // it stands now; the writes above leave the buttons off only where a box changed.
    setStoreEnabled(TrafficSource == 1 || TrafficSource == 2);
}

void frmSetTargets::ShowTargetFields(int row)
{
    const double type = VesselMotions[static_cast<std::size_t>(row)].VesselType;
    if (type == 0.05)
        cboType[row]->setCurrentIndex(0);
    else if (type == 0.1)
        cboType[row]->setCurrentIndex(1);
    else if (type == 0.15)
        cboType[row]->setCurrentIndex(2);
}

void frmSetTargets::setStoreEnabled(bool enabled)
{
    cmdSaveDemo->setEnabled(enabled);
    cmdDescription->setEnabled(enabled);
}

void frmSetTargets::txtTargets_Change()
{
    setStoreEnabled(false);
    const TargetCountCheck check = CheckTargetCount(txtTargets->text());
    if (!check.message.isEmpty()) {
        msgBox(check.message);
        if (check.resetToOne)
            txtTargets->setText(QStringLiteral("1"));   // runs this handler again
        return;
    }
    TargetCount = static_cast<std::int16_t>(check.count);
    // The option button of the number, without its click writing the box over what was typed.
    {
        const QSignalBlocker quiet(optTargets[TargetCount]);
        optTargets[TargetCount]->setChecked(true);
    }
    for (int k = 1; k <= MaxTypedTargets; ++k) {
        if (!lblVessel.isLoaded(k))
            continue;
        for (QWidget *w : std::initializer_list<QWidget *>{lblVessel[k], cboType[k], txtHeading[k], txtSpeed[k],
                                                           txtRange[k], txtBearing[k]})
            w->setVisible(k <= TargetCount);
    }
}

void frmSetTargets::optTargets_Click(int index)
{
    txtTargets->setText(signPositionText(index));
}

void frmSetTargets::txtRow_Change()
{
    setStoreEnabled(false);
}

std::vector<TypedTargetRow> frmSetTargets::typedRows(int count) const
{
    std::vector<TypedTargetRow> rows;
    for (int i = 0; i <= count && i <= MaxTypedTargets; ++i) {
        TypedTargetRow r;
        r.sizeIndex = static_cast<std::int16_t>(cboType[i]->currentIndex());
        r.heading = txtHeading[i]->text();
        r.speed = txtSpeed[i]->text();
        if (i > 0) {
            r.bearing = txtBearing[i]->text();
            r.range = txtRange[i]->text();
        }
        rows.push_back(r);
    }
    return rows;
}

void frmSetTargets::ValidateTargets(bool &valid)
{
    std::vector<TypedTargetRow> rows = typedRows(TargetCount);
    // A text the key filters would never let through (a paste) is checked as a value below
    // every box's range, so that it is refused with its box's message in the checks' order.
    for (TypedTargetRow &r : rows)
        for (QString *text : {&r.heading, &r.speed, &r.bearing, &r.range})
            if (!modShoalmarkCommon::PassesNumericFilter(*text, false, true))
                *text = QStringLiteral("-1");
    const std::optional<TargetRowFault> fault = CheckTargetRows(rows, TargetCount);
    if (!fault) {
        valid = true;
        return;
    }
    msgBox(fault->message);
    QLineEdit *box = nullptr;
    switch (fault->field) {
    case TargetField::Heading: box = txtHeading[fault->row]; break;
    case TargetField::Speed: box = txtSpeed[fault->row]; break;
    case TargetField::Range: box = txtRange[fault->row]; break;
    case TargetField::Bearing: box = txtBearing[fault->row]; break;
    }
    box->setFocus();
    box->selectAll();
    valid = false;
}

void frmSetTargets::cmdRun_Click()
{
    frmRadarMDI &mdi = frmRadarMDI::instance();
    mdi.setSimEnabled(false);
    bool valid = false;
    ValidateTargets(valid);
    // Refused entries or a build that fails: the running exercise goes on as it was, paused or not.
    if (!valid || LoadOwnTargets() != 0) {
        mdi.setSimEnabled(frmRadar::instance().lblPaused->isHidden());
        return;
    }
    setStoreEnabled(true);
    hide();
    TrafficSource = 1;
}

void frmSetTargets::cmdSaveDemo_Click()
{
    bool valid = false;
    ValidateTargets(valid);
    if (!valid)
        return;
    const QString title = inputBox(QStringLiteral("Enter a title for this demo"), QStringLiteral("Saving as Demo"));
    if (title.isEmpty())
        return;
    SaveFileRequest request;
    request.title = QStringLiteral("Save Demo As");
    // The demo list shows the demos of the program folder; the dialog starts there.
    request.folder = modShoalmarkCommon::AppFolder();
    request.filter = QStringLiteral("Demo files (*.dem)");
    request.defaultSuffix = QStringLiteral("dem");
    const std::optional<QString> chosen = saveFileDialog(request);
    if (!chosen)
        return;
    // Only a demo file: a name like "Yaw.txt" would put demo text into one of the program's own.
    const std::optional<QString> path = StoredDemoPath(*chosen);
    if (!path) {
        msgBox(QStringLiteral("Can't store a demo as \"") + QFileInfo(*chosen).fileName()
                   + QStringLiteral("\": the name of a demo file ends in \".dem\"."),
               MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("Saving as Demo"));
        return;
    }

    try {
        std::vector<DemoRow> rows;
        for (int i = 0; i < VesselCount; ++i) {
            DemoRow r;
            r.sizeFactor = VesselMotions[static_cast<std::size_t>(i)].VesselType;
            r.course = txtHeading[i]->text();
            r.speed = txtSpeed[i]->text();
            if (i > 0) {
                r.bearing = txtBearing[i]->text();
                r.range = txtRange[i]->text();
            }
            rows.push_back(r);
        }
        // Written whole or not at all: a failure leaves any file of that name as it was.
        writeTextFile(*path, DemoFileLines(title, rows, frmTextViewer::instance().text()));
    } catch (const RuntimeError &e) {
        msgBox(QStringLiteral("Error in SaveDemo: ") + e.description());
        return;
    }
    LoadDemoList();
}

void frmSetTargets::cmdDescription_Click()
{
    frmTextViewer &viewer = frmTextViewer::instance();
    viewer.setLocked(false);
    showModal(viewer);
}

void frmSetTargets::cmdCancel_Click()
{
    hide();
    frmRadar &radar = frmRadar::instance();
    radar.cboSetTraffic->setEnabled(false);
    radar.setTrafficIndex(TrafficSource);
    radar.cboSetTraffic->setEnabled(true);
}

void frmSetTargets::reject()
{
    cmdCancel_Click();
}

void frmSetTargets::cmdHelp_Click()
{
    helmkit::guarded::KvHtmlHelp(
        modShoalmarkCommon::HelpLocation(QStringLiteral("shoalmarkhelp.chm"), QStringLiteral("tshe0e7n.htm")));
}

// --- key filters

void frmSetTargets::txtHeading_KeyPress(int index, std::int16_t &keyAscii)
{
    keyAscii = modShoalmarkCommon::FilterNumericKey(keyAscii, *txtHeading[index], false, true);
}

void frmSetTargets::txtSpeed_KeyPress(int index, std::int16_t &keyAscii)
{
    keyAscii = modShoalmarkCommon::FilterNumericKey(keyAscii, *txtSpeed[index], false, true);
}

void frmSetTargets::txtBearing_KeyPress(int index, std::int16_t &keyAscii)
{
    keyAscii = modShoalmarkCommon::FilterNumericKey(keyAscii, *txtBearing[index], false, true);
}

void frmSetTargets::txtRange_KeyPress(int index, std::int16_t &keyAscii)
{
    keyAscii = modShoalmarkCommon::FilterNumericKey(keyAscii, *txtRange[index], false, true);
}

void frmSetTargets::txtTargets_KeyPress(std::int16_t &keyAscii)
{
    keyAscii = modShoalmarkCommon::FilterNumericKey(keyAscii, *txtTargets, false, false);
}

bool frmSetTargets::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const std::optional<std::int16_t> code = modShoalmarkCommon::KeyAsciiOf(*static_cast<QKeyEvent *>(event));
    if (!code)
        return false;
    std::int16_t keyAscii = *code;
    const auto indexIn = [watched](const ControlArray<QLineEdit> &array) {
        for (int i = array.lower(); i <= array.upper(); ++i)
            if (array.isLoaded(i) && array[i] == watched)
                return i;
        return -1;
    };
    if (watched == txtTargets)
        txtTargets_KeyPress(keyAscii);
    else if (const int i = indexIn(txtHeading); i >= 0)
        txtHeading_KeyPress(i, keyAscii);
    else if (const int i = indexIn(txtSpeed); i >= 0)
        txtSpeed_KeyPress(i, keyAscii);
    else if (const int i = indexIn(txtBearing); i >= 0)
        txtBearing_KeyPress(i, keyAscii);
    else if (const int i = indexIn(txtRange); i >= 0)
        txtRange_KeyPress(i, keyAscii);
    else
        return false;
    return keyAscii == 0;   // a dropped key goes nowhere
}
