#pragma once
// The save dialog: the present situation written as a new scenario with its discussion file.
// One row of boxes per vessel (east, north, course, speed), indexed from 1.

#include "platform/widgets/ControlArray.h"
#include "platform/widgets/Forms.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

class frmSaveScenario : public QDialog, public platform::Form<frmSaveScenario> {
    Q_OBJECT

public:
    frmSaveScenario();

    void cmdOK_Click();
    void cmdCancel_Click();
    // Closing by Escape or by the window's close button.
    void reject() override;

    // Loads row i (2 to 6) of the vessel rows, 1.2 label heights below row i - 1; row 1 exists
    // from the start. Returns whether the row is now loaded.
    bool loadRow(int i);
    int rowCount() const;

    QLineEdit *txtFilename = nullptr;
    QLineEdit *txtDescription = nullptr;
    QPlainTextEdit *txtDiscussion = nullptr;
    platform::ControlArray<QLabel> lblVessel{1, 6};
    platform::ControlArray<QLineEdit> txtLon{1, 6};
    platform::ControlArray<QLineEdit> txtLat{1, 6};
    platform::ControlArray<QLineEdit> txtCourse{1, 6};
    platform::ControlArray<QLineEdit> txtSpeed{1, 6};
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;

private:
    // The top of row i (2 to 6): 1.2 label heights below row i - 1.
    double rowTop(int i) const;
    // Refuses the dialog's input with a warning and puts the focus into the box.
    void refuse(const QString &text, QWidget *focus);

    double m_right = 0;   // the right edge of the boxes, twips
};
