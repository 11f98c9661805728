#pragma once
// The application object of both programs. Keeps a ProcessEnded that leaves an event handler
// out of Qt's dispatch and hands it to the next yield (see ProcessEnd.h).

#include <QApplication>

namespace platform {

class Application : public QApplication {
public:
    Application(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace platform
