#include "shoalmark/frmVesselSettings.h"

#include "shoalmark/frmRadarLand.h"
#include "shoalmark/model/LandGlobals.h"
#include "shoalmark/model/ScenarioFile.h"

#include "common/widgets/modShoalmarkCommonWindows.h"
#include "platform/Dialogs.h"
#include "platform/NumberParse.h"
#include "platform/WholeNumber.h"
#include "platform/widgets/WindowSize.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QVBoxLayout>

using namespace modShoalmarkLand;
using namespace platform;

namespace {

// Takes vessel k out of the list. The own ship keeps its place in the list; when it is the one
// removed, the first vessel left becomes the own ship, or there is none until the next drop.
void removeVessel(int k)
{
    Vessels.Remove(k);
    if (k < OwnVesselIndex) {
        --OwnVesselIndex;
    } else if (k == OwnVesselIndex) {
        OwnVesselIndex = Vessels.Count() > 0 ? 1 : 0;
    }
    OwnVessel = OwnVesselIndex > 0 ? &Vessels(OwnVesselIndex) : nullptr;
}

// A key that types a character reaches the box only when it is one of these; every other
// character, Backspace included, is dropped.
std::int16_t onlyCharacters(std::int16_t keyAscii, const char *allowed)
{
    for (const char *c = allowed; *c; ++c)
        if (keyAscii == *c)
            return keyAscii;
    return 0;
}

}   // namespace

frmVesselSettings::frmVesselSettings()
{
    setWindowTitle(QStringLiteral("Vessel Settings"));
    auto *layout = new QVBoxLayout(this);
    auto *boxes = new QGridLayout;
    txtCourse = new QLineEdit(this);
    txtSpeed = new QLineEdit(this);
    // Far more digits than any speed, few enough that every text the box holds is a Single.
    txtSpeed->setMaxLength(12);
    for (QLineEdit *box : {txtCourse, txtSpeed}) {
        box->setMaximumWidth(90);
        box->installEventFilter(this);
    }
    boxes->addWidget(new QLabel(QStringLiteral("Course"), this), 0, 0);
    boxes->addWidget(txtCourse, 0, 1);
    boxes->addWidget(new QLabel(QStringLiteral("Speed"), this), 1, 0);
    boxes->addWidget(txtSpeed, 1, 1);
    layout->addLayout(boxes);

    auto *types = new QHBoxLayout;
    types->addWidget(new QLabel(QStringLiteral("Type:"), this));
    optSmall = new QRadioButton(QStringLiteral("Small"), this);
    optMedium = new QRadioButton(QStringLiteral("Medium"), this);
    optLarge = new QRadioButton(QStringLiteral("Large"), this);
    for (QRadioButton *o : {optSmall, optMedium, optLarge})
        types->addWidget(o);
    optSmall->setChecked(true);
    layout->addLayout(types);

    auto *buttons = new QHBoxLayout;
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdRemove = new QPushButton(QStringLiteral("Remove this target"), this);
    // Enter must never remove a vessel.
    cmdRemove->setAutoDefault(false);
    cmdOK->setDefault(true);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdRemove);
    layout->addLayout(buttons);

    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdRemove, &QPushButton::clicked, this, [this] { cmdRemove_Click(); });
}

void frmVesselSettings::Form_Load()
{
    platform::settleSize(*this);
    modShoalmarkCommon::CenterForm(*this);
}

void frmVesselSettings::txtCourse_KeyPress(std::int16_t &keyAscii)
{
    keyAscii = onlyCharacters(keyAscii, "0123456789");
}

void frmVesselSettings::txtSpeed_KeyPress(std::int16_t &keyAscii)
{
    keyAscii = onlyCharacters(keyAscii, "0123456789.");
}

void frmVesselSettings::cmdOK_Click()
{
    using modShoalmarkCommon::PassesNumericFilter;
    // A course that does not read as a whole number (an empty box, say) is no course either;
    // nor is a text the key filter would never let through (a paste).
    const QString courseText = txtCourse->text();
    const double course = PassesNumericFilter(courseText, false, false) && isNumeric(courseText)
                              ? roundHalfEven(numberFromText(courseText))
                              : -1;
    if (course > 359 || course < 0) {
        msgBox(QStringLiteral("Invalid course"), MsgButtons::OK, MsgIcon::Exclamation);
        txtCourse->setFocus();
        return;
    }
    // Only what a scenario file can hold, as the vessel will hold it (a Single): a save of
    // anything faster would be refused.
    const QString speedText = txtSpeed->text();
    const auto speed = static_cast<float>(leadingNumber(speedText));
    if (!PassesNumericFilter(speedText, false, true) || !(speed >= 0 && speed < SpeedLimit)) {
        msgBox(QStringLiteral("Invalid speed"), MsgButtons::OK, MsgIcon::Exclamation);
        txtSpeed->setFocus();
        return;
    }
    if (VesselIndex >= 1 && VesselIndex <= Vessels.Count()) {
        clsVessel &v = Vessels(VesselIndex);
        std::int16_t c = toInt16(course);
        v.StartCourse(c);
        v.StartSpeed(speed);
        v.SetCourse(c, true);
        v.SetSpeed(speed, true);
        v.VesselType(optSmall->isChecked() ? 0.05 : optMedium->isChecked() ? 0.1 : 0.15);
    }
    unload();
}

void frmVesselSettings::cmdRemove_Click()
{
    frmRadarLand &w = frmRadarLand::instance();
    const int k = VesselIndex;
    const int n = w.VesselsPlaced;
    if (k >= 1 && k <= Vessels.Count()) {
        removeVessel(k);
        // The markers behind it move up one, so that marker i stays on vessel i. Each takes the
        // centre of the next: their letters differ in width.
        for (int i = k; i < n; ++i) {
            const SurfaceLabel *next = w.lblVesselChart[i + 1];
            w.placeVesselMarker(i, next->left() + next->widthInScale() / 2, next->top() - next->heightInScale() / 2);
        }
        if (n >= 1)
            w.unloadVesselMarker(n);
        w.VesselsPlaced = static_cast<std::int16_t>(w.VesselsPlaced - 1);
    }
    unload();
}

void frmVesselSettings::reject()
{
    unload();
}

bool frmVesselSettings::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || (watched != txtCourse && watched != txtSpeed))
        return QDialog::eventFilter(watched, event);
    const std::optional<std::int16_t> code = modShoalmarkCommon::KeyAsciiOf(*static_cast<QKeyEvent *>(event));
    if (!code)
        return false;
    std::int16_t keyAscii = *code;
    if (watched == txtCourse)
        txtCourse_KeyPress(keyAscii);
    else
        txtSpeed_KeyPress(keyAscii);
    return keyAscii == 0;   // a dropped key goes nowhere
}
