#include "platform/Application.h"

#include "platform/ProcessEnd.h"

namespace platform {

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const ProcessEnded &) {
        deferException(std::current_exception());
        return true;
    }
}

} // namespace platform
