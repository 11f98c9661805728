#include "helmkit/CHelmkitApp.h"

#include "platform/widgets/DesktopDialogs.h"

#include <QApplication>

CHelmkitApp theApp;

// The library's own copy of the dialog layer shows the desktop's boxes (it is out of reach of the
// calling program's responder); it is used only where the program runs a widget application.
CHelmkitApp::CHelmkitApp()
{
    platform::installDesktopDialogs();
}

CHelmkitApp::~CHelmkitApp() = default;

bool CHelmkitApp::canShowWindows()
{
    return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr;
}
