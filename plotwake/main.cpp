// The radar plotting simulator.
#include "plotwake/modRadar.h"

#include "platform/widgets/Application.h"

int main(int argc, char **argv)
{
    platform::Application app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("plotwake"));
    modRadar::Main();
    return QCoreApplication::exec();
}
