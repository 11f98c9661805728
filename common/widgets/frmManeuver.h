#pragma once
// The window in which the user orders a new course, a turn or a new speed for one vessel, with
// the CPA data panel at the same place. Built into both programs.

#include "platform/widgets/Forms.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <array>
#include <cstdint>

class frmManeuver : public QDialog, public platform::Form<frmManeuver> {
    Q_OBJECT

public:
    frmManeuver();

    // Brings one of the two panels to the front.
    void showManeuverPanel();
    void showCPADataPanel();

    // pnlManeuver
    QFrame *pnlManeuver = nullptr;
    QLabel *lblVessel = nullptr;
    QLabel *lblType = nullptr;
    QLabel *lblIndex = nullptr;
    QLabel *lblCourse = nullptr;
    QLabel *lblSpeed = nullptr;
    QLabel *lblTurning = nullptr;
    QLabel *lblSpeeding = nullptr;
    QLineEdit *txtCourse = nullptr;
    QLineEdit *txtTurnLeft = nullptr;
    QLineEdit *txtTurnRight = nullptr;
    QLineEdit *txtSpeed = nullptr;
    QPushButton *cmdTurnToCourse = nullptr;
    QPushButton *cmdTurnLeft = nullptr;
    QPushButton *cmdTurnRight = nullptr;
    QPushButton *cmdSpeed = nullptr;
    QPushButton *cmdExecute = nullptr;
    QPushButton *cmdManeuverClose = nullptr;
    std::array<QPushButton *, 11> cmdKeyPad{};   // 0 to 9 the digits, 10 the point

    // pnlCPAData
    QFrame *pnlCPAData = nullptr;
    QLabel *lblCPAtitle = nullptr;
    QLabel *lblTargetCourse = nullptr;
    QLabel *lblTargetSpeed = nullptr;
    QLabel *lblYourCourse = nullptr;
    QLabel *lblYourSpeed = nullptr;
    QLabel *lblCPA = nullptr;
    QLabel *lblBCPA = nullptr;
    QLabel *lblSRM = nullptr;
    QLabel *lblDRM = nullptr;
    QLabel *lblTCPA = nullptr;
    QRadioButton *optPresentData = nullptr;
    QRadioButton *optFinalData = nullptr;
    QPushButton *cmdCPAClose = nullptr;

    // Which box the keypad writes into: 0 none, 1 speed, 2 course, 3 turn left, 4 turn right.
    std::int16_t KeypadTarget = 0;

private:
    QStackedLayout *m_panels = nullptr;
};
