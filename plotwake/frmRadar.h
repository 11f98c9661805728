#pragma once
// The radar window, the main window's maximised child: the scope on the left, the control panel
// on the right.

#include "platform/widgets/ControlArray.h"
#include "platform/widgets/DrawingSurface.h"
#include "platform/widgets/Forms.h"
#include "platform/widgets/SurfaceOverlays.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

class frmRadar : public QWidget, public platform::Form<frmRadar> {
    Q_OBJECT

public:
    frmRadar();
    ~frmRadar() override;

    void Form_Load();
    void Form_Unload();
    void Form_Resize();

    // Handlers.
    void cboTimeFactor_Click();
    void cboSetTraffic_Click();
    void cmdEBL_Click();
    void cmdVRM_Click();
    void cmdPlot_Click();
    void cmdRR_Click();
    void cmdPause_Click();
    void cmdRepeat_Click();

    // Selects a traffic entry from code; its click handler runs when the entry changes, as it
    // does for a list whose index is set.
    void setTrafficIndex(int index);
    // The window's background colour (black while the first picture is built, then white).
    void setBackColour(platform::ColourValue colour);

    // --- the scope and what lies on it
    platform::DrawingSurface *picRadarCRT = nullptr;
    platform::ControlArray<platform::SurfaceLine> lneVessel{0, 5};
    platform::ControlArray<platform::SurfaceLabel> lblVessel{0, 5};
    platform::SurfaceLine *lneSHL = nullptr;
    platform::SurfaceLine *lneEBL = nullptr;
    platform::SurfaceShape *shpVRM = nullptr;
    platform::SurfaceLine *lneHCursor = nullptr;
    platform::SurfaceLine *lneVCursor = nullptr;
    platform::SurfaceLabel *lbl000 = nullptr;
    platform::SurfaceLabel *lbl090 = nullptr;
    platform::SurfaceLabel *lbl180 = nullptr;
    platform::SurfaceLabel *lbl270 = nullptr;
    platform::SurfaceLabel *lblMode = nullptr;
    platform::SurfaceLabel *lblCRTRange = nullptr;
    platform::SurfaceLabel *lblRR = nullptr;
    platform::SurfaceLabel *lblCRTEBL = nullptr;
    platform::SurfaceLabel *lblCRTVRM = nullptr;
    platform::SurfaceLabel *lblRange = nullptr;
    platform::SurfaceLabel *lblBearing = nullptr;
    platform::SurfaceLabel *lblPlot = nullptr;
    platform::SurfaceLabel *lblPlotTime = nullptr;
    platform::SurfaceLabel *lblVesselData = nullptr;

    // --- between the scope and the panel
    QFrame *pnlRadar = nullptr;

    // --- the control panel
    QWidget *picControls = nullptr;
    QWidget *pnlColumn = nullptr;   // holds the controls above and below the vessel panel
    QLabel *lblTime = nullptr;
    QLabel *lblTimeFactor = nullptr;
    QLabel *lblPaused = nullptr;
    QComboBox *cboTimeFactor = nullptr;
    QComboBox *cboSetTraffic = nullptr;
    QPushButton *cmdPause = nullptr;
    QPushButton *cmdRepeat = nullptr;
    QPushButton *cmdEBL = nullptr;
    QPushButton *cmdEBLCtrClock = nullptr;
    QPushButton *cmdEBLClock = nullptr;
    QPushButton *cmdVRM = nullptr;
    QPushButton *cmdVRMIn = nullptr;
    QPushButton *cmdVRMOut = nullptr;
    QRadioButton *optKeysMode = nullptr;
    QRadioButton *optCursorMode = nullptr;
    QFrame *pnlKeysMode = nullptr;
    QFrame *pnlCursorMode = nullptr;
    QPushButton *cmdRangeDown = nullptr;
    QPushButton *cmdRangeUp = nullptr;
    QPushButton *cmdRR = nullptr;
    QPushButton *cmdSHL = nullptr;
    QPushButton *cmdHeading = nullptr;
    QPushButton *cmdNav = nullptr;
    QPushButton *cmdPlot = nullptr;
    QPushButton *cmdFreq = nullptr;
    QPushButton *cmdIdentify = nullptr;
    QPushButton *cmdTrueView = nullptr;
    QPushButton *cmdHelp = nullptr;
    QPushButton *cmdTutorial = nullptr;
    QFrame *pnlVessels = nullptr;
    platform::ControlArray<QPushButton> cmdVessel{0, 5};
    QRadioButton *optManeuver = nullptr;
    QRadioButton *optCPA = nullptr;
    QRadioButton *optJumpTo = nullptr;

    // Window-level state: in cursor mode the next press of EBL or VRM shows it instead of
    // switching it.
    bool EBLForceOn = false;
    bool VRMForceOn = false;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildScope();
    void buildControls();
    void connectHandlers();
};
