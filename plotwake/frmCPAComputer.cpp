#include "plotwake/frmCPAComputer.h"

#include "plotwake/model/RadarGlobals.h"
#include "plotwake/modRadar.h"

#include "common/widgets/modShoalmarkCommonWindows.h"
#include "platform/Dialogs.h"
#include "platform/ErrorTrap.h"
#include "platform/NumberParse.h"
#include "platform/NumberText.h"
#include "platform/TimeFormat.h"
#include "platform/widgets/WindowSize.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLayout>
#include <QShowEvent>
#include <QVBoxLayout>

#include <functional>

using namespace modRadar;

namespace {

QLabel *heading(const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

QLabel *resultLabel(QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumWidth(72);
    return l;
}

// A time box tells its window when it got the focus, after its own handling of it.
class TimeBox : public QLineEdit {
public:
    TimeBox(QWidget *parent, std::function<void(QLineEdit *)> gotFocus)
        : QLineEdit(QStringLiteral("00"), parent), m_gotFocus(std::move(gotFocus))
    {
        setFixedWidth(34);
        setAlignment(Qt::AlignCenter);
    }

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        QLineEdit::focusInEvent(event);
        m_gotFocus(this);
    }

private:
    std::function<void(QLineEdit *)> m_gotFocus;
};

QLabel *colon(QWidget *parent)
{
    return new QLabel(QStringLiteral(":"), parent);
}

}   // namespace

frmCPAComputer::frmCPAComputer()
{
    setWindowTitle(QStringLiteral("CPA Computer"));
    auto *outer = new QVBoxLayout(this);

    auto *sightings = new QGridLayout;
    sightings->addWidget(heading(QStringLiteral("Sighting"), this), 0, 0);
    sightings->addWidget(heading(QStringLiteral("Time"), this), 0, 1);
    sightings->addWidget(heading(QStringLiteral("Bearing"), this), 0, 2);
    sightings->addWidget(heading(QStringLiteral("Range"), this), 0, 3);
    for (int i = 0; i <= 1; ++i) {
        const int row = i + 1;
        sightings->addWidget(new QLabel(i == 0 ? QStringLiteral("First") : QStringLiteral("Second"), this), row, 0);
        auto *time = new QHBoxLayout;
        time->setSpacing(2);
        time->addStretch();
        const auto gotFocus = [this](QLineEdit *box) { txtTime_GotFocus(box); };
        txtHour.set(i, new TimeBox(this, gotFocus));
        txtMinute.set(i, new TimeBox(this, gotFocus));
        txtSecond.set(i, new TimeBox(this, gotFocus));
        time->addWidget(txtHour[i]);
        time->addWidget(colon(this));
        time->addWidget(txtMinute[i]);
        time->addWidget(colon(this));
        time->addWidget(txtSecond[i]);
        time->addStretch();
        sightings->addLayout(time, row, 1);
        txtBearing.set(i, new QLineEdit(this));
        txtRange.set(i, new QLineEdit(this));
        txtBearing[i]->setFixedWidth(70);
        txtRange[i]->setFixedWidth(70);
        txtBearing[i]->setToolTip(QStringLiteral("True bearing of the target, degrees"));
        txtRange[i]->setToolTip(QStringLiteral("Range of the target, nautical miles"));
        sightings->addWidget(txtBearing[i], row, 2);
        sightings->addWidget(txtRange[i], row, 3);
        cmdCopyEBLVRM.set(i, new QPushButton(QStringLiteral("Copy EBL/VRM"), this));
        cmdCopyEBLVRM[i]->setToolTip(
            QStringLiteral("The clock, the EBL's bearing and the VRM's range into this sighting"));
        sightings->addWidget(cmdCopyEBLVRM[i], row, 4);
    }
    outer->addLayout(sightings);

    cmdCompute = new QPushButton(QStringLiteral("Compute CPA"), this);
    cmdCompute->setEnabled(false);
    outer->addWidget(cmdCompute, 0, Qt::AlignHCenter);

    auto *data = new QGroupBox(QStringLiteral("CPA DATA"), this);
    auto *grid = new QGridLayout(data);
    const struct {
        const char *caption;
        QLabel **value;
    } results[] = {
        {"DRM", &lblDRM},
        {"SRM", &lblSRM},
        {"CPA", &lblCPA},
        {"Bearing", &lblBCPA},
        {"TCPA", &lblTCPA},
        {"Target Course", &lblCourse},
        {"Target Speed", &lblSpeed},
    };
    int column = 0;
    for (const auto &r : results) {
        grid->addWidget(heading(QString::fromLatin1(r.caption), data), 0, column);
        *r.value = resultLabel(data);
        grid->addWidget(*r.value, 1, column);
        ++column;
    }
    outer->addWidget(data);

    auto *own = new QGridLayout;
    own->addWidget(heading(QStringLiteral("Your Course"), this), 0, 0);
    own->addWidget(heading(QStringLiteral("Your Speed"), this), 0, 1);
    lblYourcourse = resultLabel(this);
    lblYourspeed = resultLabel(this);
    own->addWidget(lblYourcourse, 1, 0);
    own->addWidget(lblYourspeed, 1, 1);
    own->setColumnStretch(2, 1);
    cmdHelp = new QPushButton(QStringLiteral("&Help"), this);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    own->addWidget(cmdHelp, 1, 3);
    own->addWidget(cmdClose, 1, 4);
    outer->addLayout(own);

    connectHandlers();
}

void frmCPAComputer::connectHandlers()
{
    for (int i = 0; i <= 1; ++i) {
        connect(txtBearing[i], &QLineEdit::textChanged, this, [this, i] { txtBearing_Change(i); });
        connect(txtRange[i], &QLineEdit::textChanged, this, [this, i] { txtRange_Change(i); });
        connect(txtHour[i], &QLineEdit::textChanged, this, [this, i] { txtHour_Change(i); });
        connect(txtMinute[i], &QLineEdit::textChanged, this, [this, i] { txtMinute_Change(i); });
        connect(txtSecond[i], &QLineEdit::textChanged, this, [this, i] { txtSecond_Change(i); });
        connect(cmdCopyEBLVRM[i], &QPushButton::clicked, this, [this, i] { cmdCopyEBLVRM_Click(i); });
        for (QLineEdit *box : {txtHour[i], txtMinute[i], txtSecond[i], txtBearing[i], txtRange[i]})
            box->installEventFilter(this);
    }
    // Enter in a box presses nothing: each button is pressed on purpose.
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(false);
    connect(cmdCompute, &QPushButton::clicked, this, [this] { cmdCompute_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

void frmCPAComputer::Form_Load()
{
    platform::settleSize(*this);
    modShoalmarkCommon::CenterForm(*this);
}

void frmCPAComputer::Form_Activate()
{
    txtHour[0]->setFocus();
}

void frmCPAComputer::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A window coming back from being minimised is not opened again.
    if (event->spontaneous() || m_activated)
        return;
    m_activated = true;
    Form_Activate();
}

void frmCPAComputer::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous())
        m_activated = false;
}

void frmCPAComputer::cmdClose_Click()
{
    hide();
}

void frmCPAComputer::cmdCompute_Click()
{
    ComputeCPA();
}

void frmCPAComputer::cmdCopyEBLVRM_Click(int index)
{
    const QString t = platform::formatTimeOfDay(SimClock);
    txtHour[index]->setText(t.left(2));
    txtMinute[index]->setText(t.mid(3, 2));
    txtSecond[index]->setText(t.right(2));
    // The box wants a true bearing; a heads-up picture's EBL is relative to the own heading.
    const float ownCourse =
        VesselCount > 0 ? VesselMotions[static_cast<std::size_t>(OwnVesselIndex)].ActualCourse : 0.0f;
    const float bearing = TrueBearingOfScreenBearing(EBLBearing, NorthUp, ownCourse);
    txtRange[index]->setText(platform::plainNumberText(VRMRange, QStringLiteral(".")));
    txtBearing[index]->setText(platform::plainNumberText(bearing, QStringLiteral(".")));
}

void frmCPAComputer::cmdHelp_Click()
{
    OpenHelp(QStringLiteral("shoalmarkhelp.chm"), QStringLiteral("tshe7i9e.htm"));
}

void frmCPAComputer::txtBearing_Change(int)
{
    ClearCPAResults();
    cmdCompute->setEnabled(CheckCPAInputs());
}

void frmCPAComputer::txtRange_Change(int)
{
    ClearCPAResults();
    cmdCompute->setEnabled(CheckCPAInputs());
}

void frmCPAComputer::clampTime(QLineEdit *box, int limit)
{
    ClearCPAResults();
    if (platform::leadingNumber(box->text()) > limit) {
        box->setText(QString::number(limit));   // runs this handler again
        return;
    }
    cmdCompute->setEnabled(CheckCPAInputs());
}

void frmCPAComputer::txtHour_Change(int index)
{
    clampTime(txtHour[index], 24);
}

void frmCPAComputer::txtMinute_Change(int index)
{
    clampTime(txtMinute[index], 59);
}

void frmCPAComputer::txtSecond_Change(int index)
{
    clampTime(txtSecond[index], 59);
}

void frmCPAComputer::txtTime_GotFocus(QLineEdit *box)
{
    // The whole text, so that typing replaces it (a click then places the caret as usual).
    box->selectAll();
}

void frmCPAComputer::txtBearing_KeyPress(int index, std::int16_t &keyAscii)
{
    keyAscii = modShoalmarkCommon::FilterNumericKey(keyAscii, *txtBearing[index], false, true);
}

void frmCPAComputer::txtRange_KeyPress(int index, std::int16_t &keyAscii)
{
    keyAscii = modShoalmarkCommon::FilterNumericKey(keyAscii, *txtRange[index], false, true);
}

void frmCPAComputer::txtTime_KeyPress(QLineEdit *box, std::int16_t &keyAscii)
{
    keyAscii = modShoalmarkCommon::FilterNumericKey(keyAscii, *box, false, false);
}

void frmCPAComputer::ClearCPAResults()
{
    for (QLabel *l : {lblBCPA, lblCourse, lblCPA, lblDRM, lblSpeed, lblSRM, lblTCPA})
        l->setText(QString());
}

SightingEntries frmCPAComputer::Entries() const
{
    SightingEntries e;
    for (int i = 0; i <= 1; ++i)
        e[static_cast<std::size_t>(i)] = SightingEntry{txtHour[i]->text(), txtMinute[i]->text(), txtSecond[i]->text(),
                                                       txtBearing[i]->text(), txtRange[i]->text()};
    return e;
}

bool frmCPAComputer::CheckCPAInputs()
{
    // A text the key filters would never let through (a paste) is no entry.
    using modShoalmarkCommon::PassesNumericFilter;
    for (int i = 0; i <= 1; ++i) {
        for (const QLineEdit *time : {txtHour[i], txtMinute[i], txtSecond[i]})
            if (!PassesNumericFilter(time->text(), false, false))
                return false;
        for (const QLineEdit *number : {txtBearing[i], txtRange[i]})
            if (!PassesNumericFilter(number->text(), false, true))
                return false;
    }
    return modRadar::CheckCPAInputs(Entries(), SightingTime);
}

void frmCPAComputer::ComputeCPA()
{
    platform::trapErrors(
        "ComputeCPA",
        [](const platform::RuntimeError &e, const QString &) {
            // The results shown before stay as they were.
            platform::msgBox(e.description(), platform::MsgButtons::OK, platform::MsgIcon::Exclamation,
                             QStringLiteral("Can't compute CPA"));
        },
        [this] {
            if (VesselCount < 1 || static_cast<std::size_t>(OwnVesselIndex) >= VesselMotions.size())
                platform::raiseError(platform::err::InvalidProcedureCall, QStringLiteral("There is no own ship."));
            const VesselMotion &own = VesselMotions[static_cast<std::size_t>(OwnVesselIndex)];
            const CPATexts t = CPAResultTexts(modRadar::ComputeCPA(Entries(), own.ActualCourse, own.ActualSpeed));
            lblCourse->setText(t.TargetCourse);
            lblSpeed->setText(t.TargetSpeed);
            lblCPA->setText(t.CPA);
            lblBCPA->setText(t.BCPA);
            lblTCPA->setText(t.TimeOfCPA);
            lblSRM->setText(t.SRM);
            lblDRM->setText(t.DRM);
            lblYourcourse->setText(t.OwnCourse);
            lblYourspeed->setText(t.OwnSpeed);
        });
}

bool frmCPAComputer::eventFilter(QObject *watched, QEvent *event)
{
    const auto indexIn = [watched](const platform::ControlArray<QLineEdit> &array) {
        for (int i = array.lower(); i <= array.upper(); ++i)
            if (array.isLoaded(i) && array[i] == watched)
                return i;
        return -1;
    };
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const std::optional<std::int16_t> code = modShoalmarkCommon::KeyAsciiOf(*static_cast<QKeyEvent *>(event));
    if (!code)
        return false;
    std::int16_t keyAscii = *code;
    if (indexIn(txtHour) >= 0 || indexIn(txtMinute) >= 0 || indexIn(txtSecond) >= 0)
        txtTime_KeyPress(static_cast<QLineEdit *>(watched), keyAscii);
    else if (const int i = indexIn(txtBearing); i >= 0)
        txtBearing_KeyPress(i, keyAscii);
    else if (const int i = indexIn(txtRange); i >= 0)
        txtRange_KeyPress(i, keyAscii);
    else
        return false;
    return keyAscii == 0;   // a dropped key goes nowhere
}
