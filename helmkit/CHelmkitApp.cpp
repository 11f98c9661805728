#include "helmkit/CHelmkitApp.h"

#include <QApplication>

CHelmkitApp theApp;

CHelmkitApp::CHelmkitApp() = default;

CHelmkitApp::~CHelmkitApp() = default;

bool CHelmkitApp::canShowWindows()
{
    return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr;
}
