#pragma once
// The about box: product name, a picture, the credits and the version line.

#include "platform/widgets/Forms.h"

#include <QDateTime>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

class frmAbout : public QDialog, public platform::Form<frmAbout> {
    Q_OBJECT

public:
    frmAbout();

    void Form_Load();
    void cmdClose_Click();

    // "Version " & major & "." & minor (two digits or more) & "." & revision (three or more)
    // & " - " & the date "mm/dd/yyyy" with the system's date separator.
    static QString VersionLine(int major, int minor, int revision, const QDateTime &modified);
    // The program's own executable in the program folder (the running file when it is not there).
    static QString ExecutablePath();

    QLabel *lblProduct = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *lblCredits1 = nullptr;
    QLabel *lblCredits2 = nullptr;
    QLabel *lblCredits3 = nullptr;
    QLabel *lblVersion = nullptr;
    QPushButton *cmdClose = nullptr;

protected:
    // Escape and the title bar close the box as OK does.
    void reject() override;
};
