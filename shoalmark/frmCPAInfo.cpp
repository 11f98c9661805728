#include "shoalmark/frmCPAInfo.h"

#include "shoalmark/model/LandGlobals.h"

#include "common/modShoalmarkCommon.h"
#include "common/widgets/modShoalmarkCommonWindows.h"

#include "platform/Format.h"
#include "platform/widgets/WindowSize.h"

#include <QGridLayout>
#include <QLayout>

using namespace modShoalmarkLand;
using platform::formatNumber;

frmCPAInfo::frmCPAInfo()
{
    auto *grid = new QGridLayout(this);
    lblCPAtitle = new QLabel(this);
    QFont titleFont = lblCPAtitle->font();
    titleFont.setBold(true);
    lblCPAtitle->setFont(titleFont);
    grid->addWidget(lblCPAtitle, 0, 0, 1, 2);

    optPresentData = new QRadioButton(QStringLiteral("Present data"), this);
    optFinalData = new QRadioButton(QStringLiteral("Final data"), this);
    optPresentData->setChecked(true);
    grid->addWidget(optPresentData, 1, 0);
    grid->addWidget(optFinalData, 1, 1);
    auto *note = new QLabel(QStringLiteral("Caution, data changing while vessels are maneuvering."), this);
    note->setWordWrap(true);
    grid->addWidget(note, 2, 0, 1, 2);

    const struct { const char *caption; QLabel **value; } rows[] = {
        {"Target Course =", &lblTargetCourse}, {"Target Speed =", &lblTargetSpeed},
        {"Your course =", &lblYourCourse},     {"Your speed =", &lblYourSpeed},
        {"CPA =", &lblCPA},                    {"BCPA =", &lblBCPA},
        {"SRM =", &lblSRM},                    {"DRM =", &lblDRM},
        {"MCPA =", &lblTCPA},
    };
    int row = 3;
    for (const auto &r : rows) {
        auto *caption = new QLabel(QString::fromLatin1(r.caption), this);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(caption, row, 0);
        auto *value = new QLabel(this);
        value->setFrameShape(QFrame::Panel);
        value->setFrameShadow(QFrame::Sunken);
        value->setMinimumWidth(90);
        grid->addWidget(value, row, 1);
        *r.value = value;
        ++row;
    }
    cmdCPAClose = new QPushButton(QStringLiteral("&Close"), this);
    grid->addWidget(cmdCPAClose, row, 0, 1, 2, Qt::AlignCenter);

    // An option's click handler runs when it becomes selected.
    connect(optPresentData, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optPresentData_Click();
    });
    connect(optFinalData, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optFinalData_Click();
    });
    connect(cmdCPAClose, &QPushButton::clicked, this, [this] { cmdCPAClose_Click(); });
}

void frmCPAInfo::Form_Load()
{
    platform::settleSize(*this);
    modShoalmarkCommon::CenterForm(*this);
}

void frmCPAInfo::DoCPA()
{
    if (m_iIndex < 1 || m_iIndex > Vessels.Count() || OwnVesselIndex < 1 || OwnVesselIndex > Vessels.Count())
        return;
    const clsVessel &target = Vessels(m_iIndex);
    const clsVessel &own = Vessels(OwnVesselIndex);
    const bool present = optPresentData->isChecked();
    const float targetCourse = present ? target.ActualCourse() : target.IntendedCourse();
    const float targetSpeed = present ? target.ActualSpeed() : target.IntendedSpeed();
    const float ownCourse = present ? own.ActualCourse() : own.IntendedCourse();
    const float ownSpeed = present ? own.ActualSpeed() : own.IntendedSpeed();

    float bearing = 0.0f;
    double range = 0.0;
    modShoalmarkCommon::GetVector(VesselPosition{own.Lat(), own.Lon()}, VesselPosition{target.Lat(), target.Lon()},
                                  bearing, range);

    // Time base 0: the solver's time result is then the minutes to the CPA, as the window shows.
    float cpa = 0, bcpa = 0, srm = 0, drm = 0;
    double minutesToCpa = 0;
    modShoalmarkCommon::SolveRelativeMotion(targetCourse, targetSpeed, ownCourse, ownSpeed, bearing,
                                            static_cast<float>(range), 0.0, cpa, bcpa, srm, drm, minutesToCpa);

    lblTargetCourse->setText(modShoalmarkCommon::AngleText(targetCourse));
    lblTargetSpeed->setText(formatNumber(targetSpeed, QStringLiteral("#0.0")) + QStringLiteral(" kt."));
    lblYourCourse->setText(modShoalmarkCommon::AngleText(ownCourse));
    lblYourSpeed->setText(formatNumber(ownSpeed, QStringLiteral("#0.0")) + QStringLiteral(" kt."));
    lblCPA->setText(formatNumber(cpa, QStringLiteral("##0.00")) + QStringLiteral(" nm."));
    lblBCPA->setText(modShoalmarkCommon::AngleText(bcpa));
    lblSRM->setText(formatNumber(srm, QStringLiteral("##0.0")) + QStringLiteral(" kt."));
    lblDRM->setText(modShoalmarkCommon::AngleText(drm));
    lblTCPA->setText(formatNumber(minutesToCpa, QStringLiteral("#0.0")) + QStringLiteral(" min."));
}

void frmCPAInfo::optPresentData_Click()
{
    DoCPA();
}

void frmCPAInfo::optFinalData_Click()
{
    DoCPA();
}

void frmCPAInfo::cmdCPAClose_Click()
{
    unload();
}

void frmCPAInfo::reject()
{
    cmdCPAClose->click();
}
