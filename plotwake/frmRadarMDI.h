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

    // --- the window's events (frmRadarMDIMenus.cpp)
    // The program's F1 help file.
    void Form_Load();
    // Every other window of the program is unloaded first, then this one; the program ends.
    void Form_QueryUnload();
    // In the normal window state: never narrower than the radar panel's right edge, and cut
    // to 0.8 of its width when it is taller than that.
    void Form_Resize();

    // --- the menus (frmRadarMDIMenus.cpp), in the menu bar's order
    void mnuShoalmark_Click();
    void mnuExit_Click();
    void mnuRepeat_Click();
    void mnuPause_Click();
    void mnuT_Click(int index);
    void mnuManeuverVessel_Click(int index);
    void mnuCPAVessel_Click(int index);
    void mnuJumptoVessel_Click(int index);
    void mnuCPAComputer_Click();
    void mnuTrueView_Click();
    void mnuIdentify_Click();
    void mnuHeadsUp_Click();
    void mnuNorthup_Click();
    void mnuKeysMode_Click();
    void mnuCursorMode_Click();
    void mnuRange_Click(int index);
    void mnuRangeRings_Click();
    void mnuVRM_Click();
    void mnuEBL_Click();
    void mnuSHL_Click();
    void mnuBearingRelative_Click();
    void mnuBearingCourse_Click();
    void mnuPlotOnOff_Click();
    void mnuPlotFrequency_Click(int index);
    void mnuDemos_Click();
    void mnuSetYourOwnTargets_Click();
    void mnuRandomTargets_Click();
    void mnuSeas_Click(int index);
    void mnuHelpTopics_Click();
    void mnuTutorial_Click();
    void mnuManual_Click();
    void mnuAbout_Click();

    // Opens the program's help file, as F1 does in any of its windows.
    void ShowF1Help();

    // The help file F1 opens, in the documentation folder.
    QString HelpFile;

    // Places a window as the one child of the workspace (the radar window).
    QMdiSubWindow *addChild(QWidget *child);
    // The child's frame in the workspace (nullptr when it has none).
    QMdiSubWindow *childFrame(QWidget *child) const;

    QMdiArea *mdiArea = nullptr;
    QTimer tmrSim;

    QMenu *mnuFile = nullptr;
    QAction *mnuShoalmark = nullptr;
    QAction *mnuExit = nullptr;

    QMenu *mnuSimulator = nullptr;
    QAction *mnuRepeat = nullptr;
    QAction *mnuPause = nullptr;
    QMenu *mnuTimeFactor = nullptr;
    platform::ControlArray<QAction> mnuT{0, 6};
    QMenu *mnuManeuver = nullptr;
    platform::ControlArray<QAction> mnuManeuverVessel{0, 5};
    QMenu *mnuCPAInfo = nullptr;
    platform::ControlArray<QAction> mnuCPAVessel{0, 5};
    QMenu *mnuJumpto = nullptr;
    platform::ControlArray<QAction> mnuJumptoVessel{0, 5};
    QAction *mnuCPAComputer = nullptr;
    QAction *mnuTrueView = nullptr;
    QAction *mnuIdentify = nullptr;
    QMenu *mnuRadarMode = nullptr;
    QAction *mnuHeadsUp = nullptr;
    QAction *mnuNorthup = nullptr;
    QMenu *mnuEBLVRMMode = nullptr;
    QAction *mnuKeysMode = nullptr;
    QAction *mnuCursorMode = nullptr;

    QMenu *mnuRadar = nullptr;
    QMenu *mnuRangeMenu = nullptr;
    platform::ControlArray<QAction> mnuRange{0, 9};
    QAction *mnuRangeRings = nullptr;
    QAction *mnuVRM = nullptr;
    QAction *mnuEBL = nullptr;
    QAction *mnuSHL = nullptr;
    QMenu *mnuBearings = nullptr;
    QAction *mnuBearingRelative = nullptr;
    QAction *mnuBearingCourse = nullptr;
    QMenu *mnuPlot = nullptr;
    QAction *mnuPlotOnOff = nullptr;
    platform::ControlArray<QAction> mnuPlotFrequency{0, 3};

    QMenu *mnuTargets = nullptr;
    QAction *mnuDemos = nullptr;
    QAction *mnuSetYourOwnTargets = nullptr;
    QAction *mnuRandomTargets = nullptr;

    QMenu *mnuSeasMenu = nullptr;
    platform::ControlArray<QAction> mnuSeas{0, 2};

    QMenu *mnuHelp = nullptr;
    QAction *mnuHelpTopics = nullptr;
    QAction *mnuTutorial = nullptr;
    QAction *mnuManual = nullptr;
    QAction *mnuAbout = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildMenus();
    // Selects traffic entry n of the radar window, so that its window opens also when the entry
    // is the one shown.
    void selectTraffic(int n);
    bool m_inTick = false;
    QObject *m_helpKey = nullptr;   // F1 in any window of the program
};
