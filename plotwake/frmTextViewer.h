#pragma once
// The window that shows a demo's description (and lets the user edit it before storing a demo).

#include "platform/widgets/Forms.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>

class frmTextViewer : public QDialog, public platform::Form<frmTextViewer> {
    Q_OBJECT

public:
    frmTextViewer();
    void Form_Load();
    void cmdCancel_Click();

    // The description with its line breaks as CR LF, as the demo files keep them.
    QString text() const;
    void setText(const QString &text);
    // Locked: shown for reading only.
    void setLocked(bool locked);

    QPlainTextEdit *txtDescription = nullptr;
    QPushButton *cmdCancel = nullptr;
};
