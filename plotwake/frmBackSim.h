#pragma once
// The blank window that covers the screen while start-up builds the main window behind it, in
// the colour of an empty workspace, so that the screen already looks like the finished window.

#include "platform/widgets/Forms.h"

#include <QWidget>

class frmBackSim : public QWidget, public platform::Form<frmBackSim> {
    Q_OBJECT

public:
    frmBackSim();
    void Form_Load();
};
