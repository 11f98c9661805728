#pragma once
// The own ship's steering window "Center Vessel Controls": the course and speed last ordered,
// and buttons that change them step by step.

#include "platform/widgets/Forms.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <cstdint>

class frmVesselControls : public QDialog, public platform::Form<frmVesselControls> {
    Q_OBJECT

public:
    frmVesselControls();
    void Form_Load();

    // Shows the orders this window steers from.
    void SetVessel(std::int16_t iCourse, float fSpeed);
    // Right edge at the main window's client width, bottom at its frame's bottom.
    void PlaceAtMainWindow();
    bool Placed = false;

    // The steering buttons: each changes the order this window last gave or was told about and
    // gives it to the own ship, which turns and changes speed step by step.
    void cmdCourseMinus10_Click();
    void cmdCourseMinus1_Click();
    void cmdCoursePlus1_Click();
    void cmdCoursePlus10_Click();
    void cmdSpeedMinus5_Click();
    void cmdSpeedMinus1_Click();
    void cmdSpeedPlus1_Click();
    void cmdSpeedPlus5_Click();

    QLabel *lblCourse = nullptr;
    QLabel *lblSpeed = nullptr;
    QPushButton *cmdCourseMinus10 = nullptr;
    QPushButton *cmdCourseMinus1 = nullptr;
    QPushButton *cmdCoursePlus1 = nullptr;
    QPushButton *cmdCoursePlus10 = nullptr;
    QPushButton *cmdSpeedMinus5 = nullptr;
    QPushButton *cmdSpeedMinus1 = nullptr;
    QPushButton *cmdSpeedPlus1 = nullptr;
    QPushButton *cmdSpeedPlus5 = nullptr;

    std::int16_t OrderedCourse = 0;
    float OrderedSpeed = 0.0f;

private:
    void turnBy(int degrees);
    void slowBy(float knots);
    void speedUpBy(float knots, float limit);
    void showCourse();
    void showSpeed();
};
