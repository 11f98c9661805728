#pragma once
// The land simulator's main window: the radar screen, the chart seen through its frame, and the
// control panels with the radar, time, scenario, vessel and view controls.

#include "platform/FileListBox.h"
#include "platform/widgets/ControlArray.h"
#include "platform/widgets/DrawingSurface.h"
#include "platform/widgets/Forms.h"
#include "platform/widgets/SurfaceOverlays.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTimer>
#include <array>
#include <cstdint>

class frmRadarLand : public QMainWindow, public platform::Form<frmRadarLand> {
    Q_OBJECT

public:
    frmRadarLand();
    ~frmRadarLand() override;

    void Form_Load();

    // Procedures other parts call.
    void LoadDemoList();
    void ReadoutEBL();
    void DrawVRM(bool bErase);
    void DrawEBL(bool bErase);

    // Handlers: window, views, time, pan.
    void Form_QueryUnload(int unloadMode);
    void cboTimefactor_Click();
    void mnuVesselControls_Click();
    void mnuChartMode_Click();
    void mnuScreenMode_Click();
    void cmdChangeMode_Click();
    void cmdChartScan_Click();
    void cmdPause_Click();
    void cmdRepeat_Click();
    void cmdCenter_Click();
    // What a held button repeats on each tick of tmrUtility.
    enum HoldActions : std::int32_t {
        NoHold = 0,
        HoldVRMIn = 1,
        HoldVRMOut = 2,
        HoldEBLClockwise = 3,
        HoldEBLCounterClockwise = 4,
        HoldPanDown = 5,
        HoldPanUp = 6,
        HoldPanLeft = 7,
        HoldPanRight = 8,
    };
    void cmdPan_MouseDown(std::int32_t action);   // one of the four pan actions
    void cmdPan_MouseUp();
    void mnuExit_Click();
    void mnuTideHigh_Click();
    void mnuTideLow_Click();
    void picChart_MouseDown(int button, int shift, double x, double y);
    void picScreen_MouseDown(int button, int shift, double x, double y);

    // Handlers: radar controls.
    void cmdEBL_Click();
    void cmdVRM_Click();
    void cmdEBLClockwise_MouseDown();
    void cmdEBLCtrClock_MouseDown();
    void cmdVRMIn_MouseDown();
    void cmdVRMOut_MouseDown();
    void cmdEBL_MouseUp();   // either rotate button released
    void cmdVRM_MouseUp();   // either VRM button released
    void cmdEBLRelative_Click();
    void cmdHeadingMode_Click(int index);
    void mnuNorthUp_Click();
    void mnuHeadsUp_Click();
    void mnuCourseUp_Click();
    void mnuRadarRange_Click(int index);
    void cmdRangeDown_Click();
    void cmdRangeUp_Click();
    void cmdRangeRings_Click();
    void cmdSHL_Click();
    void cmdPlot_Click();
    void cmdFreq_Click();
    void cmdIdentify_Click();
    void tmrUtility_Timer();

    // Handlers: the vessel buttons and the options that say what they do, the EBL/VRM mode
    // options (frmRadarLandVessels.cpp).
    void cmdVessel_Click(int index);
    void optManeuver_Click();
    void optCPAInfo_Click();
    void optJumpTo_Click();
    void optCursorMode_Click();
    void optKeysMode_Click();

    // --- scenarios, help, manual, support page, about and the other program
    // (frmRadarLandFiles.cpp)
    void cmdLoadScenario_Click();
    void cmdDiscussion_Click();
    void mnuSaveScenario_Click();
    void mnuRemoveScenario_Click();
    // Opens a topic (empty: the first page) of a compiled help file of the documentation folder;
    // says so when the file is missing. The result means nothing (always 0).
    int OpenHelpfile(const QString &sFile, const QString &sContext);
    void mnuHelpTopics_Click();
    void cmdCharts_Click();
    void cmdTutorial_Click();
    void mnuTutorial_Click();
    void mnuManual_Click();
    void mnuOnlineHelp_Click();
    void mnuPlotwake_Click();
    void mnuAbout_Click();
    // The maker's support page.
    static QString SupportPageAddress();
    // The Set Vessels palette while it exists; a scenario is not loaded while it is visible.
    QPointer<QWidget> SetVesselsPalette;
    // Connects the handlers above; called once, from the constructor.
    void connectFileHandlers();

    // --- Set Vessels: placing and editing the vessels on the chart (frmRadarLandSetVessels.cpp)
    void mnuSetTargets_Click();
    void cmdSetVessels_Click();
    // A drop on the chart: the dragged text, the effects its source allowed (platform::dropEffect)
    // and the drop point in nautical miles.
    void picChart_OLEDragDrop(const QString &data, int effect, double x, double y);
    void lblVesselChart_MouseDown(int index, int button);
    void lblVesselChart_OLEStartDrag(QString &data, int &allowedEffects);
    // Whether vessels are being set: the palette is open.
    bool settingVessels() const;
    // Element i of the marker group (1 to 6), loaded on first use; element 1 always exists.
    platform::SurfaceLabel *loadVesselMarker(int index);
    // Removes marker i; marker 1 is hidden instead.
    void unloadVesselMarker(int index);
    // Centres marker i on a chart point.
    void placeVesselMarker(int index, double x, double y);
    // The vessel markers on the chart: marker i stands for Vessels(i), shown while vessels are set.
    platform::ControlArray<platform::SurfaceLabel> lblVesselChart{1, 6};
    // The marker the user last started to drag.
    QPointer<platform::SurfaceLabel> DraggedMarker;
    // Makes marker 1 and connects the handlers above; called once, from the constructor.
    void connectSetVesselHandlers();

    // The moment of the last pause.
    double PauseStart = 0.0;

    // The readouts on the radar screen keep this share of its size from its edges.
    static constexpr double ReadoutMargin = 0.015;

    // --- the layout of the two views and the chart's place in its frame (frmRadarLandLayout.cpp)
    void SetupCHARTVIEW();
    void SetupSCREENVIEW();
    void Form_Resize();
    void picScreen_Resize();
    // The chart's place inside its frame (left, top), kept in twips so that pan steps of 100
    // twips add up exactly; the picture itself moves to the nearest pixel.
    QPointF chartPlaceTw() const;
    void setChartPlaceTw(double left, double top);
    // The chart never shows past its edge where it is larger than its frame: along such a side
    // its place lies between the frame's far edge minus the chart's size and 0. The pan steps,
    // the centring and the layout keep to these bounds; a smaller chart may lie anywhere.
    QPointF lowestChartPlaceTw() const;
    QPointF chartPlaceInFrameTw(double left, double top) const;
    // Moves the chart back inside those bounds (after the frame changed size).
    void keepChartInFrame();

    // Element i of the label group lblVessel (1 to 6), loaded on first use; element 1 always exists.
    platform::SurfaceLabel *loadVesselLabel(int index);
    void unloadVesselLabel(int index);
    // Element i of the range menu (0 to 7), loaded on first use with its handler; element 0
    // always exists.
    QAction *loadRangeMenuItem(int index);
    // The button colour of the own ship's vessel button: red 110, green 118, blue 226.
    static constexpr platform::ColourValue OwnShipColour = 14841454;
    // Selects a time-factor entry from code; its click handler runs as for a user's choice.
    void setTimeFactorIndex(int index);
    // The own ship's vessel button is bold on the own-ship colour.
    void setVesselButtonOwnShip(int index, bool own);

    // --- the radar screen and the chart
    platform::DrawingSurface *picScreen = nullptr;
    QWidget *picFrame = nullptr;
    platform::DrawingSurface *picChart = nullptr;

    platform::SurfaceLabel *lblRadarMode = nullptr;
    platform::SurfaceLabel *lblRange = nullptr;
    platform::SurfaceLabel *lblRR = nullptr;
    platform::SurfaceLabel *lblVRM = nullptr;
    platform::SurfaceLabel *lblEBL = nullptr;
    platform::SurfaceLabel *lblCourseSpeed = nullptr;
    platform::SurfaceLabel *lblPlot = nullptr;
    platform::SurfaceLabel *lblPlotClock = nullptr;
    platform::ControlArray<platform::SurfaceLabel> lblVessel{1, 6};

    // --- panels and frames
    QFrame *pnlControls1 = nullptr;
    QFrame *pnlControls2 = nullptr;
    QFrame *pnlPan = nullptr;
    QFrame *pnlView = nullptr;
    QGroupBox *fraRange = nullptr;
    QGroupBox *fraPlot = nullptr;
    QGroupBox *fraRRSHL = nullptr;
    QGroupBox *fraEBLVRM = nullptr;
    QGroupBox *fraHeading = nullptr;
    QGroupBox *fraVessels = nullptr;
    QGroupBox *fraTime = nullptr;
    QGroupBox *fraScenario = nullptr;
    QGroupBox *fraView = nullptr;
    QFrame *pnlCursorMode = nullptr;
    QFrame *pnlKeysMode = nullptr;

    // --- radar controls
    QPushButton *cmdRangeUp = nullptr;
    QPushButton *cmdRangeDown = nullptr;
    QPushButton *cmdPlot = nullptr;
    QPushButton *cmdFreq = nullptr;
    QPushButton *cmdRangeRings = nullptr;
    QPushButton *cmdSHL = nullptr;
    QPushButton *cmdEBL = nullptr;
    QPushButton *cmdEBLClockwise = nullptr;
    QPushButton *cmdEBLCtrClock = nullptr;
    QPushButton *cmdEBLRelative = nullptr;
    QPushButton *cmdVRM = nullptr;
    QPushButton *cmdVRMIn = nullptr;
    QPushButton *cmdVRMOut = nullptr;
    QLabel *imgEBL = nullptr;
    QLabel *imgVRM = nullptr;
    QRadioButton *optCursorMode = nullptr;
    QRadioButton *optKeysMode = nullptr;
    platform::ControlArray<QPushButton> cmdHeadingMode{1, 3};

    // --- vessels
    QPushButton *cmdSetVessels = nullptr;
    QPushButton *cmdIdentify = nullptr;
    platform::ControlArray<QPushButton> cmdVessel{1, 6};
    QRadioButton *optManeuver = nullptr;
    QRadioButton *optCPAInfo = nullptr;
    QRadioButton *optJumpTo = nullptr;

    // --- time and scenario
    QLabel *Label1 = nullptr;
    QComboBox *cboTimefactor = nullptr;
    QPushButton *cmdPause = nullptr;
    QPushButton *cmdRepeat = nullptr;
    QLabel *lblClock = nullptr;
    QPushButton *cmdLoadScenario = nullptr;
    QComboBox *cboScenario = nullptr;
    QPushButton *cmdDiscussion = nullptr;
    platform::FileListBox fleScenarios;   // the scenario files, hidden

    // --- pan and view
    QPushButton *cmdCenter = nullptr;
    QPushButton *cmdUp = nullptr;
    QPushButton *cmdDown = nullptr;
    QPushButton *cmdLeft = nullptr;
    QPushButton *cmdRight = nullptr;
    QLabel *Label3 = nullptr;
    QPushButton *cmdChangeMode = nullptr;
    QPushButton *cmdChartScan = nullptr;
    QPushButton *cmdCharts = nullptr;
    QPushButton *cmdTutorial = nullptr;

    // --- pictures the buttons and lamps take
    QIcon imgRedLight, imgGreenLight, imgRadarView, imgChartView, imgScanOn, imgScanOff;

    // --- menus
    QMenu *mnuFile = nullptr;
    QAction *mnuSaveScenario = nullptr;
    QAction *mnuRemoveScenario = nullptr;
    QAction *mnuPlotwake = nullptr;
    QAction *mnuExit = nullptr;
    QMenu *mnuView = nullptr;
    QAction *mnuChartMode = nullptr;
    QAction *mnuScreenMode = nullptr;
    QMenu *mnuRadar = nullptr;
    QMenu *mnuRange = nullptr;
    platform::ControlArray<QAction> mnuRadarRange{0, 7};
    QMenu *mnuDisplayMode = nullptr;
    QAction *mnuHeadsUp = nullptr;
    QAction *mnuCourseUp = nullptr;
    QAction *mnuNorthUp = nullptr;
    QMenu *mnuSimulator = nullptr;
    QAction *mnuSetTargets = nullptr;
    QAction *mnuVesselControls = nullptr;
    QMenu *mnuTideHeight = nullptr;
    QAction *mnuTideLow = nullptr;
    QAction *mnuTideHigh = nullptr;
    QMenu *mnuHelp = nullptr;
    QAction *mnuHelpTopics = nullptr;
    QAction *mnuTutorial = nullptr;
    QAction *mnuManual = nullptr;
    QAction *mnuOnlineHelp = nullptr;
    QAction *mnuAbout = nullptr;

    QTimer tmrUtility;

    // Window-level state.
    std::int16_t VesselsPlaced = 0;
    std::int32_t HoldAction = NoHold;
    std::int16_t HoldTicks = 0;
    bool LayoutSuspended = false;
    std::int16_t SavedControlsWidth = 0;
    // The width of pnlControls2 as designed, taken with SavedControlsWidth: Screen View widens
    // the panel to the radar controls' width, and Chart View gives it back.
    std::int16_t SavedControls2Width = 0;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    static constexpr platform::ColourValue PauseColour = 8224241;    // red 241, green 125, blue 125
    static constexpr platform::ColourValue ResumeColour = 7591283;   // red 115, green 213, blue 115
    static void setButtonColour(QPushButton *button, platform::ColourValue colour);
    void buildControls();
    void buildMenus();
    void connectHandlers();
    void connectVesselHandlers();
    // The layout (frmRadarLandLayout.cpp).
    void LayoutForView();
    QSizeF clientSizeTw() const;
    // The press of an EBL or VRM hold button: repeats the action while held, when switched on.
    void startHold(QPushButton *button, bool on, std::int32_t action);

    QPointF m_chartPlaceTw;
    QPoint m_chartPlacePixels;
};
