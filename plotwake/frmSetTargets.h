#pragma once
// The typed-in targets window ("Set Your OwnTargets"): the own ship (row 0, "A") and one to five
// targets (rows 1 to 5), each with size, heading and speed, the targets with bearing and range
// from the own ship. Run checks the rows and starts them as the exercise; Store as Demo writes
// the exercise that runs as a demonstration file, with the description edited through
// Description. Opening it shows the exercise that runs.

#include "plotwake/model/TypedTargets.h"

#include "platform/widgets/ControlArray.h"
#include "platform/widgets/Forms.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cstdint>
#include <vector>

class frmSetTargets : public QDialog, public platform::Form<frmSetTargets> {
    Q_OBJECT

public:
    frmSetTargets();

    void Form_Load();
    void Form_Activate();

    void txtTargets_Change();
    void optTargets_Click(int index);
    // The Change handler of every heading, speed, bearing and range box.
    void txtRow_Change();
    void ValidateTargets(bool &valid);
    void ShowTargetFields(int row);
    void cmdRun_Click();
    void cmdSaveDemo_Click();
    void cmdDescription_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

    // The key handlers: digits and Backspace, and in the row boxes one decimal point.
    void txtHeading_KeyPress(int index, std::int16_t &keyAscii);
    void txtSpeed_KeyPress(int index, std::int16_t &keyAscii);
    void txtBearing_KeyPress(int index, std::int16_t &keyAscii);
    void txtRange_KeyPress(int index, std::int16_t &keyAscii);
    void txtTargets_KeyPress(std::int16_t &keyAscii);

    // Rows 0 to count as typed.
    std::vector<modRadar::TypedTargetRow> typedRows(int count) const;

    // Rows 1 to TargetCount are in use and shown.
    std::int16_t TargetCount = 1;

    platform::ControlArray<QLabel> lblVessel{0, 5};
    platform::ControlArray<QComboBox> cboType{0, 5};
    platform::ControlArray<QLineEdit> txtHeading{0, 5};
    platform::ControlArray<QLineEdit> txtSpeed{0, 5};
    platform::ControlArray<QLineEdit> txtBearing{1, 5};
    platform::ControlArray<QLineEdit> txtRange{1, 5};
    platform::ControlArray<QRadioButton> optTargets{1, 5};
    QLineEdit *txtTargets = nullptr;
    QPushButton *cmdRun = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdSaveDemo = nullptr;
    QPushButton *cmdDescription = nullptr;
    QPushButton *cmdHelp = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Escape and the title bar's close button cancel.
    void reject() override;

private:
    void loadRow(int row);
    void watchRowBoxes(int row);
    void setStoreEnabled(bool enabled);
};
