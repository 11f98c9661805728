#pragma once
// The save dialog: the present situation written as a new scenario with its discussion file.
// One row of boxes per vessel (east, north, course, speed), indexed from 1.

#include "platform/Forms.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>

class frmSaveScenario : public QDialog, public platform::Form<frmSaveScenario> {
    Q_OBJECT

public:
    frmSaveScenario();

    void cmdOK_Click();
    void cmdCancel_Click();

    // Loads row i (2 to 6) of the vessel rows, 1.2 label heights below row i - 1; row 1 exists
    // from the start. Returns whether the row is now loaded.
    bool loadRow(int i);
    int rowCount() const;

    QLineEdit *txtFilename = nullptr;
    QLineEdit *txtDescription = nullptr;
    QPlainTextEdit *txtDiscussion = nullptr;
    std::array<QLabel *, 7> lblVessel{};
    std::array<QLineEdit *, 7> txtLon{};
    std::array<QLineEdit *, 7> txtLat{};
    std::array<QLineEdit *, 7> txtCourse{};
    std::array<QLineEdit *, 7> txtSpeed{};
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;

private:
    // Refuses the dialog's input with a warning and puts the focus into the box.
    void refuse(const QString &text, QWidget *focus);
};
