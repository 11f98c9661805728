#pragma once
// The discussion of the scenario selected in the main window's list: its ".dsc" text, read
// when the window opens.

#include "platform/widgets/Forms.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>

class frmDiscussion : public QDialog, public platform::Form<frmDiscussion> {
    Q_OBJECT

public:
    frmDiscussion();

    void Form_Activate();
    void cmdClose_Click();

    // The text as it was filled: each line of the file followed by CR LF.
    QString Text() const { return m_text; }

    QPlainTextEdit *txtDiscussion = nullptr;
    QPushButton *cmdClose = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    // Escape and the title bar close the window as Close does, so the next opening starts afresh.
    void reject() override;

private:
    void setText(const QString &text);
    QString m_text;
};
