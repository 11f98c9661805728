#include "common/widgets/frmManeuver.h"

#include "common/modShoalmarkCommon.h"
#include "common/widgets/CPAReadoutLabels.h"
#include "common/widgets/modShoalmarkCommonWindows.h"

#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/NumberParse.h"
#include "platform/WholeNumber.h"
#include "platform/widgets/WindowSize.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLayout>
#include <QShowEvent>
#include <QVBoxLayout>
#include <optional>

using platform::MsgButtons;
using platform::MsgIcon;

namespace {

frmManeuver::Program *g_program = nullptr;

QLabel *valueLabel(QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(80);
    return l;
}

}   // namespace

void frmManeuver::setProgram(Program *program)
{
    g_program = program;
}

frmManeuver::Program *frmManeuver::program()
{
    return g_program;
}

frmManeuver::frmManeuver()
{
    m_panels = new QStackedLayout(this);

    pnlManeuver = new QFrame(this);
    auto *m = new QGridLayout(pnlManeuver);
    lblVessel = new QLabel(pnlManeuver);
    lblType = new QLabel(pnlManeuver);
    lblIndex = new QLabel(pnlManeuver);
    lblIndex->hide();
    lblCourse = valueLabel(pnlManeuver);
    lblSpeed = valueLabel(pnlManeuver);
    lblTurning = new QLabel(pnlManeuver);
    lblSpeeding = new QLabel(pnlManeuver);
    lblTurning->hide();
    lblSpeeding->hide();
    m->addWidget(lblVessel, 0, 0, 1, 4);
    m->addWidget(lblType, 1, 0, 1, 4);
    m->addWidget(new QLabel(QStringLiteral("Present course"), pnlManeuver), 2, 0);
    m->addWidget(lblCourse, 2, 1);
    m->addWidget(lblTurning, 2, 2);
    m->addWidget(new QLabel(QStringLiteral("Present speed"), pnlManeuver), 3, 0);
    m->addWidget(lblSpeed, 3, 1);
    m->addWidget(lblSpeeding, 3, 2);

    cmdTurnToCourse = new QPushButton(QStringLiteral("Turn to &Course"), pnlManeuver);
    cmdTurnLeft = new QPushButton(QStringLiteral("Turn &Left by"), pnlManeuver);
    cmdTurnRight = new QPushButton(QStringLiteral("Turn &Right by"), pnlManeuver);
    cmdSpeed = new QPushButton(QStringLiteral("Change &Speed to"), pnlManeuver);
    txtCourse = new QLineEdit(pnlManeuver);
    txtTurnLeft = new QLineEdit(QStringLiteral("0"), pnlManeuver);
    txtTurnRight = new QLineEdit(QStringLiteral("0"), pnlManeuver);
    txtSpeed = new QLineEdit(pnlManeuver);
    m->addWidget(cmdTurnToCourse, 4, 0);
    m->addWidget(txtCourse, 4, 1);
    m->addWidget(cmdTurnLeft, 5, 0);
    m->addWidget(txtTurnLeft, 5, 1);
    m->addWidget(cmdTurnRight, 6, 0);
    m->addWidget(txtTurnRight, 6, 1);
    m->addWidget(cmdSpeed, 7, 0);
    m->addWidget(txtSpeed, 7, 1);

    auto *keypad = new QGridLayout;
    for (int i = 0; i <= 10; ++i) {
        cmdKeyPad[static_cast<std::size_t>(i)] =
            new QPushButton(i == 10 ? QStringLiteral(".") : QString::number(i), pnlManeuver);
        // The 0 key fills the two columns under 1 and 2.
        if (i == 0)
            cmdKeyPad[0]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        else
            cmdKeyPad[static_cast<std::size_t>(i)]->setFixedWidth(36);
        // A click leaves the focus in the box the key writes into.
        cmdKeyPad[static_cast<std::size_t>(i)]->setFocusPolicy(Qt::TabFocus);
    }
    for (int i = 1; i <= 9; ++i)
        keypad->addWidget(cmdKeyPad[static_cast<std::size_t>(i)], 2 - (i - 1) / 3, (i - 1) % 3);
    keypad->addWidget(cmdKeyPad[0], 3, 0, 1, 2);
    keypad->addWidget(cmdKeyPad[10], 3, 2);
    m->addLayout(keypad, 4, 2, 4, 2);

    cmdExecute = new QPushButton(QStringLiteral("&Do it"), pnlManeuver);
    cmdManeuverClose = new QPushButton(QStringLiteral("Cl&ose"), pnlManeuver);
    m->addWidget(cmdExecute, 8, 0);
    m->addWidget(cmdManeuverClose, 8, 1);
    m_panels->addWidget(pnlManeuver);

    pnlCPAData = new QFrame(this);
    auto *c = new QGridLayout(pnlCPAData);
    lblCPAtitle = new QLabel(QStringLiteral("CPA Data for Target"), pnlCPAData);
    c->addWidget(lblCPAtitle, 0, 0, 1, 2);
    int row = 1;
    modShoalmarkCommon::AddCPAReadoutRows(*this, [&](const QString &caption, QLabel *&value) {
        c->addWidget(new QLabel(caption, pnlCPAData), row, 0);
        value = valueLabel(pnlCPAData);
        c->addWidget(value, row, 1);
        ++row;
    });
    optPresentData = new QRadioButton(QStringLiteral("Present data"), pnlCPAData);
    optFinalData = new QRadioButton(QStringLiteral("Final data"), pnlCPAData);
    optPresentData->setChecked(true);
    c->addWidget(optPresentData, row, 0);
    c->addWidget(optFinalData, row, 1);
    c->addWidget(new QLabel(QStringLiteral("Caution, data changing while vessels are maneuvering."), pnlCPAData),
                 row + 1, 0, 1, 2);
    cmdCPAClose = new QPushButton(QStringLiteral("&Close"), pnlCPAData);
    c->addWidget(cmdCPAClose, row + 2, 0, 1, 2);
    m_panels->addWidget(pnlCPAData);

    showManeuverPanel();
    connectHandlers();
}

void frmManeuver::connectHandlers()
{
    for (int i = 0; i <= 10; ++i)
        connect(cmdKeyPad[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { cmdKeyPad_Click(i); });
    connect(cmdSpeed, &QPushButton::clicked, this, [this] { cmdSpeed_Click(); });
    connect(cmdTurnToCourse, &QPushButton::clicked, this, [this] { cmdTurnToCourse_Click(); });
    connect(cmdTurnLeft, &QPushButton::clicked, this, [this] { cmdTurnLeft_Click(); });
    connect(cmdTurnRight, &QPushButton::clicked, this, [this] { cmdTurnRight_Click(); });
    connect(cmdExecute, &QPushButton::clicked, this, [this] { cmdExecute_Click(); });
    connect(cmdManeuverClose, &QPushButton::clicked, this, [this] { cmdManeuverClose_Click(); });
    connect(cmdCPAClose, &QPushButton::clicked, this, [this] { cmdCPAClose_Click(); });
    // An option's click handler runs when it becomes selected, also from code.
    connect(optPresentData, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optPresentData_Click();
    });
    connect(optFinalData, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optFinalData_Click();
    });
    connect(txtSpeed, &QLineEdit::textChanged, this, [this] { txtSpeed_Change(); });
    for (QLineEdit *box : {txtCourse, txtTurnLeft, txtTurnRight, txtSpeed})
        box->installEventFilter(this);
}

void frmManeuver::Form_Load()
{
    platform::settleSize(*this);
    modShoalmarkCommon::CenterForm(*this);
}

void frmManeuver::showManeuverPanel()
{
    m_panels->setCurrentWidget(pnlManeuver);
}

void frmManeuver::showCPADataPanel()
{
    m_panels->setCurrentWidget(pnlCPAData);
}

bool frmManeuver::maneuverPanelInFront() const
{
    return m_panels->currentWidget() == pnlManeuver;
}

// --- shared handlers

void frmManeuver::cmdKeyPad_Click(int index)
{
    const QString key = index == 10 ? QStringLiteral(".") : QString::number(index);
    QLineEdit *box = nullptr;
    switch (KeypadTarget) {
    case 1: box = txtSpeed; break;
    case 2: box = txtCourse; break;
    case 3: box = txtTurnLeft; break;
    case 4: box = txtTurnRight; break;
    default: return;
    }
    box->setText(box->text() + key);
}

void frmManeuver::cmdSpeed_Click()
{
    KeypadTarget = 1;
    txtSpeed->setText(QString());
    txtSpeed->setFocus();
}

void frmManeuver::cmdTurnToCourse_Click()
{
    KeypadTarget = 2;
    txtTurnRight->setText(QStringLiteral("0"));
    txtTurnLeft->setText(QStringLiteral("0"));
    txtCourse->setText(QString());
    txtCourse->setFocus();
}

void frmManeuver::optPresentData_Click()
{
    DoCPA();
}

void frmManeuver::optFinalData_Click()
{
    DoCPA();
}

void frmManeuver::txtCourse_KeyPress(std::int16_t &keyAscii)
{
    keyAscii = modShoalmarkCommon::FilterNumericKey(keyAscii, *txtCourse, false, false);
}

void frmManeuver::txtTurnLeft_KeyPress(std::int16_t &keyAscii)
{
    keyAscii = modShoalmarkCommon::FilterNumericKey(keyAscii, *txtTurnLeft, false, false);
}

void frmManeuver::txtTurnRight_KeyPress(std::int16_t &keyAscii)
{
    keyAscii = modShoalmarkCommon::FilterNumericKey(keyAscii, *txtTurnRight, false, false);
}

void frmManeuver::txtSpeed_KeyPress(std::int16_t &keyAscii)
{
    keyAscii = modShoalmarkCommon::FilterNumericKey(keyAscii, *txtSpeed, false, true);
}

void frmManeuver::txtSpeed_Change()
{
    if (platform::leadingNumber(txtSpeed->text()) > 99.9)
        txtSpeed->setText(QStringLiteral("99.9"));
}

// --- the program's handlers

void frmManeuver::cmdExecute_Click()
{
    if (g_program)
        g_program->cmdExecute_Click(*this);
}

void frmManeuver::cmdTurnLeft_Click()
{
    if (g_program)
        g_program->cmdTurnLeft_Click(*this);
}

void frmManeuver::cmdTurnRight_Click()
{
    if (g_program)
        g_program->cmdTurnRight_Click(*this);
}

void frmManeuver::cmdManeuverClose_Click()
{
    if (g_program)
        g_program->cmdManeuverClose_Click(*this);
    else
        hide();
}

void frmManeuver::cmdCPAClose_Click()
{
    if (g_program)
        g_program->cmdCPAClose_Click(*this);
    else
        hide();
}

void frmManeuver::Form_Activate()
{
    if (g_program)
        g_program->Form_Activate(*this);
}

void frmManeuver::Form_Deactivate()
{
    if (g_program)
        g_program->Form_Deactivate(*this);
}

void frmManeuver::DoCPA()
{
    if (g_program)
        g_program->DoCPA(*this);
}

// --- shared parts of the programs' handlers

void frmManeuver::refuse(QLineEdit *box, const QString &text, const QString &title)
{
    platform::msgBox(text, MsgButtons::OK, MsgIcon::Exclamation, title);
    box->setText(QString());
    box->setFocus();
}

bool frmManeuver::CheckOrder()
{
    using platform::isNumeric;
    using platform::leadingNumber;
    // A box holds a number as typed when its key filter or the keypad could have put the text
    // there: digits and a point, never a sign, an exponent or blanks (a paste can bring those).
    const auto typedNumber = [](const QString &text) {
        return modShoalmarkCommon::PassesNumericFilter(text, false, true) && isNumeric(text);
    };
    const QString course = txtCourse->text();
    if (!typedNumber(course) || leadingNumber(course) < 0 || leadingNumber(course) >= 360) {
        refuse(txtCourse, QStringLiteral("Invalid course!"), QStringLiteral("Change course"));
        return false;
    }
    const struct {
        QLineEdit *box;
        const char *title;
    } turns[] = {
        {txtTurnRight, "Turn Right"},
        {txtTurnLeft, "Turn Left"},
    };
    for (const auto &t : turns) {
        const QString turn = t.box->text();
        if (!typedNumber(turn) || leadingNumber(turn) < 0 || leadingNumber(turn) > 179) {
            refuse(t.box, QStringLiteral("Turn must be less than 180 degrees"), QString::fromLatin1(t.title));
            return false;
        }
    }
    if (!typedNumber(txtSpeed->text())) {
        refuse(txtSpeed, QStringLiteral("Must enter speed!"), QStringLiteral("Change speed"));
        return false;
    }
    return true;
}

frmManeuver::Order frmManeuver::ReadOrder(std::int16_t intendedCourse) const
{
    using platform::numberFromText;
    using platform::toInt16;
    const int c = toInt16(numberFromText(txtCourse->text()));
    const int l = toInt16(numberFromText(txtTurnLeft->text()));
    const int r = toInt16(numberFromText(txtTurnRight->text()));
    Order order;
    order.speed = static_cast<float>(numberFromText(txtSpeed->text()));
    order.changeAsked = c != intendedCourse || l > 0 || r > 0;
    if (!order.changeAsked)
        return order;
    if (c != intendedCourse) {
        order.courseOrdered = true;
        order.course = c;
    } else if (numberFromText(txtTurnLeft->text()) == 0) {
        if (numberFromText(txtTurnRight->text()) != 0) {
            order.courseOrdered = true;
            order.course = intendedCourse + r;
        }
    } else {
        order.courseOrdered = true;
        order.course = intendedCourse - l;
    }
    return order;
}

std::int16_t frmManeuver::VesselIndex() const
{
    return platform::toInt16(platform::numberFromText(lblIndex->text()));
}

void frmManeuver::BeginTurnLeft(std::int16_t intendedCourse)
{
    txtCourse->setText(modShoalmarkCommon::AngleText(intendedCourse));
    KeypadTarget = 3;
    txtTurnRight->setText(QStringLiteral("0"));
    txtTurnLeft->setText(QString());
    txtTurnLeft->setFocus();
}

void frmManeuver::BeginTurnRight(std::int16_t intendedCourse)
{
    txtCourse->setText(modShoalmarkCommon::AngleText(intendedCourse));
    KeypadTarget = 4;
    txtTurnLeft->setText(QStringLiteral("0"));
    txtTurnRight->setText(QString());
    txtTurnRight->setFocus();
}

void frmManeuver::ResetEntry()
{
    KeypadTarget = 0;
    txtTurnRight->setText(QStringLiteral("0"));
    txtTurnLeft->setText(QStringLiteral("0"));
}

QString frmManeuver::TypeCaption(double vesselType)
{
    QString size;
    if (vesselType == 0.05)
        size = QStringLiteral("Small (fast manuevers)");
    else if (vesselType == 0.1)
        size = QStringLiteral("Medium");
    else if (vesselType == 0.15)
        size = QStringLiteral("Large (slow maneuvers)");
    return QStringLiteral("Type: ") + size;
}

// --- window events

void frmManeuver::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A window coming back from being minimised is not opened again.
    if (event->spontaneous() || m_activated)
        return;
    m_activated = true;
    Form_Activate();
}

void frmManeuver::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    if (event->spontaneous() || !m_activated)
        return;
    m_activated = false;
    Form_Deactivate();
}

bool frmManeuver::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const std::optional<std::int16_t> code = modShoalmarkCommon::KeyAsciiOf(*static_cast<QKeyEvent *>(event));
    if (!code)
        return false;
    std::int16_t keyAscii = *code;
    if (watched == txtCourse)
        txtCourse_KeyPress(keyAscii);
    else if (watched == txtTurnLeft)
        txtTurnLeft_KeyPress(keyAscii);
    else if (watched == txtTurnRight)
        txtTurnRight_KeyPress(keyAscii);
    else if (watched == txtSpeed)
        txtSpeed_KeyPress(keyAscii);
    else
        return false;
    return keyAscii == 0;   // a dropped key goes nowhere
}

void frmManeuver::reject()
{
    if (maneuverPanelInFront())
        cmdManeuverClose->click();
    else
        cmdCPAClose->click();
}
