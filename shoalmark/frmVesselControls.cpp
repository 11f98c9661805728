#include "shoalmark/frmVesselControls.h"

#include "shoalmark/model/LandGlobals.h"
#include "shoalmark/frmRadarLand.h"

#include "common/modShoalmarkCommon.h"

#include "platform/Format.h"
#include "platform/WholeNumber.h"
#include "platform/widgets/WidgetTwips.h"
#include "platform/widgets/WindowSize.h"

#include <QGridLayout>
#include <QLayout>

using namespace modShoalmarkLand;

frmVesselControls::frmVesselControls()
{
    setWindowTitle(QStringLiteral("Center Vessel Controls"));
    setWindowFlag(Qt::Tool);
    auto *grid = new QGridLayout(this);
    auto *courseCaption = new QLabel(QStringLiteral("Course"), this);
    auto *speedCaption = new QLabel(QStringLiteral("Speed"), this);
    lblCourse = new QLabel(this);
    lblSpeed = new QLabel(this);
    for (QLabel *l : {lblCourse, lblSpeed}) {
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setMinimumWidth(70);
    }
    cmdCourseMinus10 = new QPushButton(this);
    cmdCourseMinus1 = new QPushButton(this);
    cmdCoursePlus1 = new QPushButton(this);
    cmdCoursePlus10 = new QPushButton(this);
    cmdSpeedMinus5 = new QPushButton(this);
    cmdSpeedMinus1 = new QPushButton(this);
    cmdSpeedPlus1 = new QPushButton(this);
    cmdSpeedPlus5 = new QPushButton(this);
    // One row for each order, its caption first: the window stays low enough to sit in the
    // main window's corner below the radar controls, even on the smallest screen.
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(2);
    grid->addWidget(courseCaption, 0, 0);
    grid->addWidget(cmdCourseMinus10, 0, 1);
    grid->addWidget(cmdCourseMinus1, 0, 2);
    grid->addWidget(lblCourse, 0, 3);
    grid->addWidget(cmdCoursePlus1, 0, 4);
    grid->addWidget(cmdCoursePlus10, 0, 5);
    grid->addWidget(speedCaption, 1, 0);
    grid->addWidget(cmdSpeedMinus5, 1, 1);
    grid->addWidget(cmdSpeedMinus1, 1, 2);
    grid->addWidget(lblSpeed, 1, 3);
    grid->addWidget(cmdSpeedPlus1, 1, 4);
    grid->addWidget(cmdSpeedPlus5, 1, 5);

    const struct {
        QPushButton *button;
        void (frmVesselControls::*handler)();
    } buttons[] = {
        {cmdCourseMinus10, &frmVesselControls::cmdCourseMinus10_Click},
        {cmdCourseMinus1, &frmVesselControls::cmdCourseMinus1_Click},
        {cmdCoursePlus1, &frmVesselControls::cmdCoursePlus1_Click},
        {cmdCoursePlus10, &frmVesselControls::cmdCoursePlus10_Click},
        {cmdSpeedMinus5, &frmVesselControls::cmdSpeedMinus5_Click},
        {cmdSpeedMinus1, &frmVesselControls::cmdSpeedMinus1_Click},
        {cmdSpeedPlus1, &frmVesselControls::cmdSpeedPlus1_Click},
        {cmdSpeedPlus5, &frmVesselControls::cmdSpeedPlus5_Click},
    };
    for (const auto &b : buttons) {
        const auto handler = b.handler;
        connect(b.button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    }
}

void frmVesselControls::Form_Load()
{
    // The captions first, so that the window has its final size when it is placed.
    cmdCourseMinus10->setText(QStringLiteral("-10"));
    cmdCourseMinus1->setText(QStringLiteral("-1"));
    cmdCoursePlus1->setText(QStringLiteral("+1"));
    cmdCoursePlus10->setText(QStringLiteral("+10"));
    cmdSpeedMinus5->setText(QStringLiteral("-5 kt"));
    cmdSpeedMinus1->setText(QStringLiteral("-1 kt"));
    cmdSpeedPlus1->setText(QStringLiteral("+1 kt"));
    cmdSpeedPlus5->setText(QStringLiteral("+5 kt"));
    // Buttons as wide as their captions: the window sits over the main window's corner and
    // should cover as little of it as it can (a push button is otherwise at least 80 pixels).
    ensurePolished();
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setMaximumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 4 * b->fontMetrics().averageCharWidth());
    platform::settleSize(*this);
    // Loaded by the first scenario load, before the main window is shown: it is placed when it
    // first shows with the main window (mnuVesselControls_Click), when both frames are known.
    if (OwnVessel) {
        OrderedCourse = platform::toInt16(OwnVessel->ActualCourse());
        OrderedSpeed = OwnVessel->ActualSpeed();
    }
    lblCourse->setText(modShoalmarkCommon::AngleText(OrderedCourse));
    lblSpeed->setText(platform::formatNumber(OrderedSpeed, QStringLiteral("0.0")) + QStringLiteral(" kt"));
}

void frmVesselControls::PlaceAtMainWindow()
{
    const frmRadarLand &main = frmRadarLand::instance();
    const QRect mainFrame = main.frameGeometry();
    const int clientWidth = main.width();
    move(mainFrame.left() + clientWidth - frameGeometry().width(),
         mainFrame.top() + mainFrame.height() - frameGeometry().height());
    Placed = true;
}

void frmVesselControls::SetVessel(std::int16_t iCourse, float fSpeed)
{
    OrderedCourse = iCourse;
    showCourse();
    OrderedSpeed = fSpeed;
    showSpeed();
}

void frmVesselControls::showCourse()
{
    lblCourse->setText(modShoalmarkCommon::AngleText(OrderedCourse));
}

void frmVesselControls::showSpeed()
{
    lblSpeed->setText(platform::formatNumber(OrderedSpeed, QStringLiteral("0.0")) + QStringLiteral(" kt"));
}

void frmVesselControls::turnBy(int degrees)
{
    if (!OwnVessel)
        return;
    int course = OrderedCourse + degrees;
    if (course < 0)
        course += 360;
    OrderedCourse = static_cast<std::int16_t>(course);
    // SetCourse brings a course of 360 or more into 0..359 and writes it back.
    OwnVessel->SetCourse(OrderedCourse, false);
    showCourse();
}

void frmVesselControls::slowBy(float knots)
{
    if (!OwnVessel)
        return;
    OrderedSpeed = OrderedSpeed < knots ? 0.0f : OrderedSpeed - knots;
    OwnVessel->SetSpeed(OrderedSpeed, false);
    showSpeed();
}

void frmVesselControls::speedUpBy(float knots, float limit)
{
    if (!OwnVessel || OrderedSpeed >= limit)
        return;
    OrderedSpeed += knots;
    OwnVessel->SetSpeed(OrderedSpeed, false);
    showSpeed();
}

void frmVesselControls::cmdCourseMinus10_Click()
{
    turnBy(-10);
}
void frmVesselControls::cmdCourseMinus1_Click()
{
    turnBy(-1);
}
void frmVesselControls::cmdCoursePlus1_Click()
{
    turnBy(1);
}
void frmVesselControls::cmdCoursePlus10_Click()
{
    turnBy(10);
}
void frmVesselControls::cmdSpeedMinus5_Click()
{
    slowBy(5.0f);
}
void frmVesselControls::cmdSpeedMinus1_Click()
{
    slowBy(1.0f);
}
// The limits keep the order below 100 kt: 98 and 95.
void frmVesselControls::cmdSpeedPlus1_Click()
{
    speedUpBy(1.0f, 98.0f);
}
void frmVesselControls::cmdSpeedPlus5_Click()
{
    speedUpBy(5.0f, 95.0f);
}
