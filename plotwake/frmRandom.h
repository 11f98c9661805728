#pragma once
// The random targets window: the level of difficulty of a random exercise, and Run to start one.

#include "platform/widgets/Forms.h"

#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

class frmRandom : public QDialog, public platform::Form<frmRandom> {
    Q_OBJECT

public:
    frmRandom();
    void Form_Load();

    void cmdRun_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

    QGroupBox *fraDifficulty = nullptr;
    QRadioButton *optEasy = nullptr;
    QRadioButton *optModerate = nullptr;
    QRadioButton *optDifficult = nullptr;
    QPushButton *cmdRun = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdHelp = nullptr;

protected:
    // Escape and the title bar's close button cancel.
    void reject() override;
};
