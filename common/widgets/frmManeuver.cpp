#include "common/widgets/frmManeuver.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace {
QLabel *valueLabel(QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(80);
    return l;
}
} // namespace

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
    lblTurning = new QLabel(QStringLiteral("Turning"), pnlManeuver);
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
        cmdKeyPad[static_cast<std::size_t>(i)]->setFixedWidth(36);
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
    const struct { const char *caption; QLabel **value; } rows[] = {
        {"Target Course =", &lblTargetCourse}, {"Target Speed =", &lblTargetSpeed},
        {"Your course =", &lblYourCourse},     {"Your speed =", &lblYourSpeed},
        {"CPA =", &lblCPA},                    {"BCPA =", &lblBCPA},
        {"SRM =", &lblSRM},                    {"DRM =", &lblDRM},
        {"MCPA =", &lblTCPA},
    };
    int row = 1;
    for (const auto &r : rows) {
        c->addWidget(new QLabel(QString::fromLatin1(r.caption), pnlCPAData), row, 0);
        *r.value = valueLabel(pnlCPAData);
        c->addWidget(*r.value, row, 1);
        ++row;
    }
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
}

void frmManeuver::showManeuverPanel()
{
    m_panels->setCurrentWidget(pnlManeuver);
}

void frmManeuver::showCPADataPanel()
{
    m_panels->setCurrentWidget(pnlCPAData);
}
