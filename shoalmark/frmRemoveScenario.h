#pragma once
// Deleting a scenario the user saved: the list of scenario files that may go (never a tutorial,
// never the one selected in the main window's list, never the start-up scenario), and Remove.

#include "platform/widgets/Forms.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

class frmRemoveScenario : public QDialog, public platform::Form<frmRemoveScenario> {
    Q_OBJECT

public:
    frmRemoveScenario();

    void Form_Load();
    void cmdRemove_Click();
    void cmdDone_Click();

    // Entries: scenario titles; item data: the index of the file in the main window's fleScenarios.
    QComboBox *cboRemove = nullptr;
    QLabel *lblMsg = nullptr;
    QPushButton *cmdRemove = nullptr;
    QPushButton *cmdDone = nullptr;

protected:
    // Escape and the title bar close the window as Done does.
    void reject() override;

private:
    // Remove works on a chosen entry only.
    void enableRemove();
    // Deletes a file of the program folder; false (after saying why) when it stays.
    bool deleteFile(const QString &name);
};
