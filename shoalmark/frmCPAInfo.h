#pragma once
// The CPA data of one target against the own ship: present data (the courses and speeds the
// vessels steer now) or final data (the ones they were ordered to). Modal; unloaded by Close.

#include "platform/widgets/Forms.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <cstdint>

class frmCPAInfo : public QDialog, public platform::Form<frmCPAInfo> {
    Q_OBJECT

public:
    frmCPAInfo();
    void Form_Load();

    // Computes the CPA data of vessel m_iIndex and shows them.
    void DoCPA();

    void optPresentData_Click();
    void optFinalData_Click();
    void cmdCPAClose_Click();

    // The target's number in Vessels.
    std::int16_t m_iIndex = 0;

    QLabel *lblCPAtitle = nullptr;
    QRadioButton *optPresentData = nullptr;
    QRadioButton *optFinalData = nullptr;
    QLabel *lblTargetCourse = nullptr;
    QLabel *lblTargetSpeed = nullptr;
    QLabel *lblYourCourse = nullptr;
    QLabel *lblYourSpeed = nullptr;
    QLabel *lblCPA = nullptr;
    QLabel *lblBCPA = nullptr;
    QLabel *lblSRM = nullptr;
    QLabel *lblDRM = nullptr;
    QLabel *lblTCPA = nullptr;
    QPushButton *cmdCPAClose = nullptr;

protected:
    // Escape and the title bar's close button close it as its Close button does.
    void reject() override;
};
