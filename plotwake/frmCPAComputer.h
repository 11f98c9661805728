#pragma once
// The CPA computer: two sightings of one target, typed in or copied from the radar's clock, EBL
// and VRM, give the target's relative motion, its closest point of approach and its true course
// and speed. Shown modally from the main menu and only hidden by Close, so its entries stay.

#include "plotwake/model/CPAComputer.h"

#include "platform/widgets/ControlArray.h"
#include "platform/widgets/Forms.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstdint>

class frmCPAComputer : public QDialog, public platform::Form<frmCPAComputer> {
    Q_OBJECT

public:
    frmCPAComputer();

    void Form_Load();
    void Form_Activate();

    void cmdClose_Click();
    void cmdCompute_Click();
    void cmdCopyEBLVRM_Click(int index);
    void cmdHelp_Click();
    void txtBearing_Change(int index);
    void txtRange_Change(int index);
    void txtHour_Change(int index);
    void txtMinute_Change(int index);
    void txtSecond_Change(int index);
    void txtTime_GotFocus(QLineEdit *box);
    // The key code to let through is written back; 0 drops the key.
    void txtBearing_KeyPress(int index, std::int16_t &keyAscii);
    void txtRange_KeyPress(int index, std::int16_t &keyAscii);
    void txtTime_KeyPress(QLineEdit *box, std::int16_t &keyAscii);

    void ClearCPAResults();
    bool CheckCPAInputs();
    void ComputeCPA();

    // The entries of both sightings as the boxes hold them.
    modRadar::SightingEntries Entries() const;

    platform::ControlArray<QLineEdit> txtHour{0, 1};
    platform::ControlArray<QLineEdit> txtMinute{0, 1};
    platform::ControlArray<QLineEdit> txtSecond{0, 1};
    platform::ControlArray<QLineEdit> txtBearing{0, 1};
    platform::ControlArray<QLineEdit> txtRange{0, 1};
    platform::ControlArray<QPushButton> cmdCopyEBLVRM{0, 1};
    QPushButton *cmdCompute = nullptr;
    QPushButton *cmdHelp = nullptr;
    QPushButton *cmdClose = nullptr;
    QLabel *lblDRM = nullptr;
    QLabel *lblSRM = nullptr;
    QLabel *lblCPA = nullptr;
    QLabel *lblBCPA = nullptr;
    QLabel *lblTCPA = nullptr;
    QLabel *lblCourse = nullptr;
    QLabel *lblSpeed = nullptr;
    QLabel *lblYourcourse = nullptr;
    QLabel *lblYourspeed = nullptr;

    // The two sightings' clock texts as the last check assembled them.
    modRadar::SightingTimes SightingTime;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectHandlers();
    // A time box's change: the results go, a value above the limit becomes the limit, and Compute
    // follows the entries as they now stand.
    void clampTime(QLineEdit *box, int limit);
    bool m_activated = false;
};
