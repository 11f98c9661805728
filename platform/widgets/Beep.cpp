#include "platform/widgets/Beep.h"

#include <QApplication>
#include <utility>

namespace platform {

namespace {
std::function<void()> &hook()
{
    static std::function<void()> h;
    return h;
}
}   // namespace

void beep()
{
    if (hook())
        hook()();
    else if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        QApplication::beep();
}

void setBeepHook(std::function<void()> h)
{
    hook() = std::move(h);
}

}   // namespace platform
