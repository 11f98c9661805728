#pragma once
// The demo list: every demonstration of the program folder by title, with its file name in a
// column behind it; Run loads the chosen one, Description shows what it teaches.

#include "platform/FileListBox.h"
#include "platform/widgets/Forms.h"

#include <QDialog>
#include <QListWidget>
#include <QPushButton>

class frmScenarioList : public QDialog, public platform::Form<frmScenarioList> {
    Q_OBJECT

public:
    frmScenarioList();
    void Form_Load();

    void cmdOK_Click();
    void lstScenarios_DblClick();
    void cmdDescription_Click();
    void cmdCancel_Click();

    // The distance of the list's tab stops, in pixels (150 dialog units): the file names stand
    // at the first stop behind their title.
    int tabStopPixels() const { return m_tabStop; }

    platform::FileListBox fleScenarios;   // the demo files, hidden
    QListWidget *lstScenarios = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdDescription = nullptr;
    QPushButton *cmdCancel = nullptr;

private:
    int m_tabStop = 0;
};
