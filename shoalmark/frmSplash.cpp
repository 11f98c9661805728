#include "shoalmark/frmSplash.h"

frmSplash::frmSplash() : SplashWindow(QStringLiteral("Land radar simulator 3.0"))
{}

void frmSplash::Form_Activate()
{
    CentrePicture();
}
