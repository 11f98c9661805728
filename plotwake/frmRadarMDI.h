#pragma once
// The plotting simulator's frame window: a multiple-document parent that holds the radar window
// as its maximised child, owns the simulation timer and carries the menus.

#include "platform/widgets/ControlArray.h"
#include "platform/widgets/Forms.h"

#include <QAction>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTimer>

class frmRadarMDI : public QMainWindow, public platform::Form<frmRadarMDI> {
    Q_OBJECT

public:
    frmRadarMDI();
    ~frmRadarMDI() override;

    // The simulation tick: the own ship's steps, yaw and advance, the clocks, then the picture.
    void tmrSim_Timer();
    // tmrSim's enabled state is the run/pause state; enabling a running timer keeps its phase.
    void setSimEnabled(bool enabled);
    bool simEnabled() const { return tmrSim.isActive(); }

    void mnuT_Click(int index);
    void mnuRange_Click(int index);
    void mnuRangeRings_Click();
    void Form_QueryUnload();

    // Places a window as the one child of the workspace (the radar window).
    QMdiSubWindow *addChild(QWidget *child);
    // The child's frame in the workspace (nullptr when it has none).
    QMdiSubWindow *childFrame(QWidget *child) const;

    QMdiArea *mdiArea = nullptr;
    QTimer tmrSim;

    QMenu *mnuSimulator = nullptr;
    QMenu *mnuTimeFactor = nullptr;
    platform::ControlArray<QAction> mnuT{0, 6};
    QMenu *mnuRadar = nullptr;
    QMenu *mnuRangeMenu = nullptr;
    platform::ControlArray<QAction> mnuRange{0, 9};
    QAction *mnuRangeRings = nullptr;

    // The items whose check marks and enabled states the radar window and the scope keep as they
    // change; the menu bar that offers them is built with the rest of the menus.
    QAction *mnuPause = nullptr;
    QAction *mnuTrueView = nullptr;
    QAction *mnuEBL = nullptr;
    QAction *mnuVRM = nullptr;
    QAction *mnuSHL = nullptr;
    QAction *mnuPlotOnOff = nullptr;
    QAction *mnuKeysMode = nullptr;
    QAction *mnuCursorMode = nullptr;
    QAction *mnuBearingRelative = nullptr;
    QAction *mnuBearingCourse = nullptr;
    platform::ControlArray<QAction> mnuPlotFrequency{0, 3};
    platform::ControlArray<QAction> mnuManeuverVessel{0, 5};
    platform::ControlArray<QAction> mnuCPAVessel{0, 5};
    platform::ControlArray<QAction> mnuJumptoVessel{0, 5};

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenus();
    void buildRadarWindowItems();
    bool m_inTick = false;
};
