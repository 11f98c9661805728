#pragma once
// The about box: the product, the maker and the program's version.

#include "platform/widgets/Forms.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

class frmAbout : public QDialog, public platform::Form<frmAbout> {
    Q_OBJECT

public:
    frmAbout();
    void Form_Load();
    void cmdClose_Click();

    QLabel *lblProduct = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *lblCredits = nullptr;
    QLabel *lblVersion = nullptr;
    QPushButton *cmdClose = nullptr;
};

// The program's version numbers and legal notice, as its version information gives them.
struct ProgramVersion {
    int major = 0;
    int minor = 0;
    int revision = 0;
    QString legalNotice;
};
ProgramVersion plotwakeVersion();
