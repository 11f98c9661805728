#pragma once
// The floating true-motion view: the vessels on a plan of the sea, north up, with their tracks.
// Loaded at start-up and hidden until asked for; closing it only hides it. The refresh of the
// radar picture places its letters through the window's PlanLetters.

#include "plotwake/model/ScopeOverlays.h"

#include "platform/widgets/ControlArray.h"
#include "platform/widgets/DrawingSurface.h"
#include "platform/widgets/Forms.h"
#include "platform/widgets/SurfaceOverlays.h"

#include <QFrame>
#include <QPushButton>
#include <QWidget>

class frmTrueView : public QWidget, public platform::Form<frmTrueView>, public modRadar::PlanLetters {
    Q_OBJECT

public:
    frmTrueView();

    void Form_Load();
    void Form_Resize();
    // Closing from the title bar is refused: the window is hidden instead.
    void Form_QueryUnload();

    void Command1_Click();
    void cmdDecreaseTrueRange_Click();
    void cmdIncreaseTrueRange_Click();
    void cmdGrid_Click();
    void cmdCenter_Click();
    // Marks every vessel's present position in red over the tracks, until the next refresh.
    void picTrueCRT_Paint();

    // Shows the picture's persistent image again (what was drawn over it is gone), then runs the
    // paint handler, as a repaint of the picture does.
    void refreshPicture();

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
    void closeEvent(QCloseEvent *event) override;

private:
    QSizeF letterSize(std::int16_t vessel) const override;
    void placeLetter(std::int16_t vessel, double left, double top) override;

    // The scale set anew round the own ship (the tracks start again) and the vessels drawn on it.
    void drawAtNewScale();
};
