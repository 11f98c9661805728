#pragma once
// The start-up window: one picture, centred.

#include "common/widgets/SplashWindow.h"
#include "platform/widgets/Forms.h"

class frmSplash : public modShoalmarkCommon::SplashWindow, public platform::Form<frmSplash> {
    Q_OBJECT

public:
    frmSplash();
    void Form_Activate();

protected:
    void activated() override { Form_Activate(); }
};
