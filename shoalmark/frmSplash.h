#pragma once
// The start-up window: one picture, centred.

#include "platform/widgets/Forms.h"

#include <QLabel>
#include <QWidget>

class frmSplash : public QWidget, public platform::Form<frmSplash> {
    Q_OBJECT

public:
    frmSplash();
    void Form_Activate();

    QLabel *imgSplash = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
};
