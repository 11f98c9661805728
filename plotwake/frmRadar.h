#pragma once
// The radar window, the main window's maximised child: the scope on the left, the control panel
// on the right. The scope's drawing moves the controls over it through the window's
// ScopeOverlays (frmRadarOverlays.cpp).

#include "plotwake/model/ScopeOverlays.h"

#include "platform/widgets/ControlArray.h"
#include "platform/widgets/DrawingSurface.h"
#include "platform/widgets/Forms.h"
#include "platform/widgets/SurfaceOverlays.h"

#include <QComboBox>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>

#include <cstdint>

class frmRadar : public QWidget, public platform::Form<frmRadar>, public modRadar::ScopeOverlays {
    Q_OBJECT

public:
    frmRadar();
    ~frmRadar() override;

    // The caption of an exercise that has no title of its own (typed-in or random targets).
    static QString designCaption() { return QStringLiteral("Radar"); }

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
    // A new exercise runs: the pause, if any, is over, and the window says so.
    void EndPause();
    void cmdRepeat_Click();

    // The other controls of the panel and the scope (frmRadarControls.cpp).
    void cmdFreq_Click();
    void cmdHeading_Click();
    void cmdNav_Click();
    void cmdIdentify_Click();
    void cmdRangeDown_Click();
    void cmdRangeUp_Click();
    void cmdSHL_Click();
    void cmdTrueView_Click();
    void cmdHelp_Click();
    void cmdTutorial_Click();
    void optManeuver_Click();
    void optCPA_Click();
    void optJumpTo_Click();
    void optCursorMode_Click();
    void optKeysMode_Click();
    // The cursor cross at the EBL's bearing and the VRM's range from the own ship.
    void SetCursorFromEBLVRM();
    // In cursor mode a click inside the range sets the EBL bearing and VRM range there.
    void picRadarCRT_MouseDown(int button, int shift, double x, double y);
    // Hold-to-repeat: a hold button down starts tmrUtility, up stops it; each tick is one step.
    void cmdEBLClock_MouseDown();
    void cmdEBLClock_MouseUp();
    void cmdEBLCtrClock_MouseDown();
    void cmdEBLCtrClock_MouseUp();
    void cmdVRMIn_MouseDown();
    void cmdVRMIn_MouseUp();
    void cmdVRMOut_MouseDown();
    void cmdVRMOut_MouseUp();
    void tmrUtility_Timer();

    // The vessel panel (frmRadarVessels.cpp): a vessel button opens the manoeuvre window on its
    // manoeuvre or CPA data panel, or jumps aboard that vessel, as the option beside it says.
    void cmdVessel_Click(int index);
    // A vessel button's text colour: blue for the own ship, black for the others.
    void setVesselButtonColour(int index, platform::ColourValue colour);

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
    // Sea-state pictures along the panel's bottom edge: calm, moderate, heavy.
    platform::ControlArray<QLabel> imgSeaState{0, 2};

    // The hold buttons' pictures, enabled and disabled.
    QIcon imgEBLClock, imgEBLClockDis, imgEBLCtrClock, imgEBLCtrClockDis;
    QIcon imgVRMIn, imgVRMInDis, imgVRMOut, imgVRMOutDis;

    // Repeats a held EBL or VRM button every 100 ms.
    QTimer tmrUtility;

    // Window-level state: in cursor mode the next press of EBL or VRM shows it instead of
    // switching it.
    bool EBLForceOn = false;
    bool VRMForceOn = false;
    // Ticks of tmrUtility since a hold button went down; the direction of the last EBL (1
    // clockwise, 0 anticlockwise) and VRM (1 outward, 0 inward) hold button pressed.
    std::int16_t HoldRepeatCount = 0;
    std::int16_t EBLStepDirection = 0;
    std::int16_t VRMStepDirection = 0;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The scope's controls as its drawing moves them (frmRadarOverlays.cpp).
    QSizeF labelSize(modRadar::ScopeLabel label) const override;
    void setLabelText(modRadar::ScopeLabel label, const QString &text) override;
    void placeLabel(modRadar::ScopeLabel label, double left, double top) override;
    void placeLine(modRadar::ScopeLine line, double x1, double y1, double x2, double y2) override;
    bool vrmShown() const override;
    void placeVRM(double left, double top, double width, double height) override;
    void setEchoWidth(std::int16_t vessel, std::int16_t pixels) override;
    void showEcho(std::int16_t vessel, double x1, double y1, double x2, double y2) override;
    void hideEcho(std::int16_t vessel) override;
    bool echoShown(std::int16_t vessel) const override;
    void placeLetter(std::int16_t vessel, double left, double top) override;
    void showLetter(std::int16_t vessel, bool show) override;
    void backgroundPainted() override;
    platform::SurfaceLabel *overlayLabel(modRadar::ScopeLabel label) const;
    platform::SurfaceLine *overlayLine(modRadar::ScopeLine line) const;

    void buildScope();
    void buildControls();
    void connectHandlers();
    void connectControls();
    void connectVesselHandlers();
    // The EBL or VRM hold buttons with their enabled or disabled pictures.
    void enableEBLHoldButtons(bool enabled);
    void enableVRMHoldButtons(bool enabled);
    void layoutPanel();
    bool m_utilityMessageOpen = false;
};
