// The land radar simulator.
#include "shoalmark/modShoalmarkLand.h"

#include "platform/widgets/Application.h"

int main(int argc, char **argv)
{
    platform::Application app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("shoalmark"));
    modShoalmarkLand::Main();
    return QCoreApplication::exec();
}
