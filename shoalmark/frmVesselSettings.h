#pragma once
// The settings of one vessel placed on the chart: its course, speed and size, or its removal.
// Opened modally by a right-click on the vessel's marker.

#include "platform/widgets/Forms.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cstdint>

class frmVesselSettings : public QDialog, public platform::Form<frmVesselSettings> {
    Q_OBJECT

public:
    frmVesselSettings();
    void Form_Load();

    void cmdOK_Click();
    void cmdRemove_Click();
    // Key filters: the key code that reaches the box, 0 for none.
    void txtCourse_KeyPress(std::int16_t &keyAscii);
    void txtSpeed_KeyPress(std::int16_t &keyAscii);

    // The number of the vessel whose settings the dialog shows.
    std::int16_t VesselIndex = 0;

    QLineEdit *txtCourse = nullptr;
    QLineEdit *txtSpeed = nullptr;
    QRadioButton *optSmall = nullptr;
    QRadioButton *optMedium = nullptr;
    QRadioButton *optLarge = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdRemove = nullptr;

protected:
    // Closed in any other way, the dialog changes nothing.
    void reject() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};
