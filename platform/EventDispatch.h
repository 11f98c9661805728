#pragma once
// The application object's event dispatch, for the programs (on QApplication) and for programs
// and tests without windows (on QGuiApplication): a ProcessEnded that leaves an event handler is
// kept out of Qt's dispatch and handed to the next yield (see ProcessEnd.h).

#include "platform/ProcessEnd.h"

#include <QGuiApplication>

namespace platform {

template <class Base>
class DeferringApplication : public Base {
public:
    DeferringApplication(int &argc, char **argv) : Base(argc, argv) {}

    bool notify(QObject *receiver, QEvent *event) override
    {
        try {
            return Base::notify(receiver, event);
        } catch (const ProcessEnded &) {
            deferException(std::current_exception());
            return true;
        }
    }
};

// The application object of programs and tests that show no windows.
using GuiApplication = DeferringApplication<QGuiApplication>;

}   // namespace platform
