#pragma once
// The window in which the user orders a new course, a turn or a new speed for one vessel, with
// the CPA data panel at the same place. Built into both programs.
//
// The window holds the handlers both programs share (keypad, speed and turn-to-course buttons,
// load, key filters, speed cap, the CPA options) and the parts of Execute and the turn buttons
// that are the same in both (the entry checks, reading the order, filling the turn boxes). The
// rest of its handlers belong to each program, which installs them once at start-up:
//
//   class LandManeuver : public frmManeuver::Program { ... };   // reads the program's globals
//   static LandManeuver handlers;
//   frmManeuver::setProgram(&handlers);
//
// The window then sends cmdExecute_Click, cmdTurnLeft_Click, cmdTurnRight_Click, the two Close
// buttons, Form_Activate, Form_Deactivate and DoCPA to the installed program.

#include "platform/widgets/Forms.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <array>
#include <cstdint>

class frmManeuver : public QDialog, public platform::Form<frmManeuver> {
    Q_OBJECT

public:
    // One program's own handlers of the window. Each gets the window it serves.
    class Program {
    public:
        virtual ~Program() = default;
        virtual void cmdExecute_Click(frmManeuver &window) = 0;
        virtual void cmdTurnLeft_Click(frmManeuver &window) = 0;
        virtual void cmdTurnRight_Click(frmManeuver &window) = 0;
        // Both end the modal showing by hiding the window.
        virtual void cmdManeuverClose_Click(frmManeuver &window) = 0;
        virtual void cmdCPAClose_Click(frmManeuver &window) = 0;
        // Form_Activate runs each time the window is shown (a modal window becomes active then),
        // Form_Deactivate each time it is hidden again.
        virtual void Form_Activate(frmManeuver &window) = 0;
        virtual void Form_Deactivate(frmManeuver &window) = 0;
        // Computes and shows the CPA data panel's values.
        virtual void DoCPA(frmManeuver &window) = 0;
    };

    // Installs the program's handlers (not owned). Without one they do nothing, but the Close
    // buttons still hide the window.
    static void setProgram(Program *program);
    static Program *program();

    frmManeuver();
    void Form_Load();

    // Brings one of the two panels to the front.
    void showManeuverPanel();
    void showCPADataPanel();
    bool maneuverPanelInFront() const;

    // --- shared handlers
    void cmdKeyPad_Click(int index);
    void cmdSpeed_Click();
    void cmdTurnToCourse_Click();
    void optPresentData_Click();
    void optFinalData_Click();
    // The key code to let through is written back; 0 drops the key.
    void txtCourse_KeyPress(std::int16_t &keyAscii);
    void txtTurnLeft_KeyPress(std::int16_t &keyAscii);
    void txtTurnRight_KeyPress(std::int16_t &keyAscii);
    void txtSpeed_KeyPress(std::int16_t &keyAscii);
    void txtSpeed_Change();

    // --- the program's handlers (sent to the installed program)
    void cmdExecute_Click();
    void cmdTurnLeft_Click();
    void cmdTurnRight_Click();
    void cmdManeuverClose_Click();
    void cmdCPAClose_Click();
    void Form_Activate();
    void Form_Deactivate();
    void DoCPA();

    // --- what both programs' own handlers do alike

    // The entry checks of Execute in their order: course, turn right, turn left, speed. The
    // first that fails shows its message, empties its box, puts the focus there and gives false.
    // A text that neither the key filters nor the keypad could have typed (a pasted "-5") fails
    // its box's check.
    bool CheckOrder();

    // The order the boxes give (after CheckOrder) for a vessel whose ordered course is
    // intendedCourse. A typed course goes before the turn boxes, turn left before turn right.
    struct Order {
        bool changeAsked = false;     // the course differs, or a turn of at least half a degree
        bool courseOrdered = false;   // a new course to order
        int course = 0;               // that course, not yet brought into 0..359
        float speed = 0.0f;           // the speed box's value, always ordered
    };
    Order ReadOrder(std::int16_t intendedCourse) const;

    // The vessel's number that lblIndex holds (error 13 when it holds none).
    std::int16_t VesselIndex() const;

    // The turn buttons: the ordered course into txtCourse, the other turn box "0", this one
    // emptied for the keypad and focused.
    void BeginTurnLeft(std::int16_t intendedCourse);
    void BeginTurnRight(std::int16_t intendedCourse);

    // The keypad writes nowhere, both turn boxes "0".
    void ResetEntry();

    // lblType's caption for a vessel's size factor: "Type: " and the size by exact value (0.05
    // small, 0.1 medium, 0.15 large), nothing after it for any other value.
    static QString TypeCaption(double vesselType);

    // pnlManeuver
    QFrame *pnlManeuver = nullptr;
    QLabel *lblVessel = nullptr;
    QLabel *lblType = nullptr;
    QLabel *lblIndex = nullptr;
    QLabel *lblCourse = nullptr;
    QLabel *lblSpeed = nullptr;
    QLabel *lblTurning = nullptr;
    QLabel *lblSpeeding = nullptr;
    QLineEdit *txtCourse = nullptr;
    QLineEdit *txtTurnLeft = nullptr;
    QLineEdit *txtTurnRight = nullptr;
    QLineEdit *txtSpeed = nullptr;
    QPushButton *cmdTurnToCourse = nullptr;
    QPushButton *cmdTurnLeft = nullptr;
    QPushButton *cmdTurnRight = nullptr;
    QPushButton *cmdSpeed = nullptr;
    QPushButton *cmdExecute = nullptr;
    QPushButton *cmdManeuverClose = nullptr;
    std::array<QPushButton *, 11> cmdKeyPad{};   // 0 to 9 the digits, 10 the point

    // pnlCPAData
    QFrame *pnlCPAData = nullptr;
    QLabel *lblCPAtitle = nullptr;
    QLabel *lblTargetCourse = nullptr;
    QLabel *lblTargetSpeed = nullptr;
    QLabel *lblYourCourse = nullptr;
    QLabel *lblYourSpeed = nullptr;
    QLabel *lblCPA = nullptr;
    QLabel *lblBCPA = nullptr;
    QLabel *lblSRM = nullptr;
    QLabel *lblDRM = nullptr;
    QLabel *lblTCPA = nullptr;
    QRadioButton *optPresentData = nullptr;
    QRadioButton *optFinalData = nullptr;
    QPushButton *cmdCPAClose = nullptr;

    // Which box the keypad writes into: 0 none, 1 speed, 2 course, 3 turn left, 4 turn right.
    std::int16_t KeypadTarget = 0;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Escape and the title bar's close button press the Close button of the panel in front,
    // so each program's close handler runs.
    void reject() override;

private:
    void connectHandlers();
    // A failed entry check: the message, the box emptied and focused.
    void refuse(QLineEdit *box, const QString &text, const QString &title);

    QStackedLayout *m_panels = nullptr;
    bool m_activated = false;
};
