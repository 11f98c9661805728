#pragma once
// The application object of both programs: Qt's widget application with the dispatch of
// platform/EventDispatch.h, and the desktop's dialogs as the default responder.

#include "platform/EventDispatch.h"

#include <QApplication>

namespace platform {

class Application : public DeferringApplication<QApplication> {
public:
    Application(int &argc, char **argv);
};

}   // namespace platform
