// The radar plotting simulator.
#include "plotwake/modRadar.h"

#include "common/Documentation.h"
#include "platform/widgets/Application.h"

int main(int argc, char **argv)
{
    platform::Application app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("plotwake"));
    // Started from a desktop, the program runs in its own folder; the help locations rely on it.
    modShoalmarkCommon::StartInProgramFolder();
    modRadar::Main();
    return QCoreApplication::exec();
}
