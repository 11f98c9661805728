#include "plotwake/frmSplash.h"

#include "plotwake/frmRadarMDI.h"

frmSplash::frmSplash() : SplashWindow(QStringLiteral("Radar plotting simulator 2a"))
{}

void frmSplash::Form_Load()
{
    show();
}

void frmSplash::Form_Activate()
{
    // The main window is built behind the splash, hidden until start-up has finished.
    frmRadarMDI::instance();
    CentrePicture();
}
