#pragma once
// The floating true-motion view: the vessels on a plan of the sea, north up, with their tracks.
// Loaded at start-up and hidden until asked for.

#include "platform/widgets/ControlArray.h"
#include "platform/widgets/DrawingSurface.h"
#include "platform/widgets/Forms.h"
#include "platform/widgets/SurfaceOverlays.h"

#include <QFrame>
#include <QPushButton>
#include <QWidget>

class frmTrueView : public QWidget, public platform::Form<frmTrueView> {
    Q_OBJECT

public:
    frmTrueView();

    void Form_Load();

    platform::DrawingSurface *picTrueCRT = nullptr;
    QFrame *pnlToolBar = nullptr;
    QPushButton *cmdDecreaseTrueRange = nullptr;
    QPushButton *cmdIncreaseTrueRange = nullptr;
    QPushButton *cmdCenter = nullptr;
    QPushButton *cmdGrid = nullptr;
    QPushButton *Command1 = nullptr;
    platform::ControlArray<platform::SurfaceLabel> lblVessel{0, 5};

protected:
    void resizeEvent(QResizeEvent *event) override;
};
