// The land radar simulator.
#include "shoalmark/modShoalmarkLand.h"

#include "common/Documentation.h"
#include "platform/widgets/Application.h"

int main(int argc, char **argv)
{
    platform::Application app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("shoalmark"));
    // Started from a desktop, the program runs in its own folder; the help locations rely on it.
    modShoalmarkCommon::StartInProgramFolder();
    modShoalmarkLand::Main();
    return QCoreApplication::exec();
}
