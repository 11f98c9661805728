#include "platform/widgets/Application.h"

#include "platform/widgets/DesktopDialogs.h"

namespace platform {

Application::Application(int &argc, char **argv) : DeferringApplication<QApplication>(argc, argv)
{
    installDesktopDialogs();
}

}   // namespace platform
