#pragma once
// The Set Vessels palette: three vessel pictures to drag onto the chart (small, medium, large),
// Remove All Vessels, Done and Help. A tool window of the main window, open while vessels are
// being set; the simulation is paused meanwhile.

#include "platform/widgets/Forms.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

class frmSetTargets : public QWidget, public platform::Form<frmSetTargets> {
    Q_OBJECT

public:
    frmSetTargets();
    void Form_Load();

    // A press on a picture starts a drag from it; the drag carries the picture's size letter
    // and allows only a copy.
    void imgSmallTarget_MouseDown();
    void imgMediumTarget_MouseDown();
    void imgLargeTarget_MouseDown();
    void imgSmallTarget_OLEStartDrag(QString &data, int &allowedEffects);
    void imgMediumTarget_OLEStartDrag(QString &data, int &allowedEffects);
    void imgLargeTarget_OLEStartDrag(QString &data, int &allowedEffects);

    void cmdRemoveAll_Click();
    void cmdDone_Click();
    void cmdHelp_Click();

    QLabel *imgSmallTarget = nullptr;
    QLabel *imgMediumTarget = nullptr;
    QLabel *imgLargeTarget = nullptr;
    QLabel *lblDrag = nullptr;
    QLabel *lblRightClick = nullptr;
    QPushButton *cmdRemoveAll = nullptr;
    QPushButton *cmdDone = nullptr;
    QPushButton *cmdHelp = nullptr;

protected:
    // Closing the window acts as Done, so that the simulation never stays paused under markers.
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void startDrag(QLabel &image, void (frmSetTargets::*startDragHandler)(QString &, int &));
};
