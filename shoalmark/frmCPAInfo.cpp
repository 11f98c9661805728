#include "shoalmark/frmCPAInfo.h"

#include "shoalmark/model/LandGlobals.h"

#include "common/CPAReadout.h"
#include "common/widgets/CPAReadoutLabels.h"
#include "common/widgets/modShoalmarkCommonWindows.h"

#include "platform/widgets/WindowSize.h"

#include <QGridLayout>
#include <QLayout>

using namespace modShoalmarkLand;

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

    int row = 3;
    modShoalmarkCommon::AddCPAReadoutRows(*this, [&](const QString &text, QLabel *&value) {
        auto *caption = new QLabel(text, this);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(caption, row, 0);
        value = new QLabel(this);
        value->setFrameShape(QFrame::Panel);
        value->setFrameShadow(QFrame::Sunken);
        value->setMinimumWidth(90);
        grid->addWidget(value, row, 1);
        ++row;
    });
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
    const auto motion = [](const clsVessel &v) {
        return VesselMotion{v.ActualCourse(), v.IntendedCourse(), v.ActualSpeed(), v.IntendedSpeed(), v.VesselType()};
    };
    using namespace modShoalmarkCommon;
    const CPAReadout readout =
        SolveCPAReadout(VesselPosition{own.Lat(), own.Lon()}, motion(own), VesselPosition{target.Lat(), target.Lon()},
                        motion(target), optPresentData->isChecked() ? CPAData::Present : CPAData::Final);
    ShowCPAReadout(*this, FormatCPAReadout(readout, {.Speed = QStringLiteral("#0.0"),
                                                     .SRM = QStringLiteral("##0.0"),
                                                     .Minutes = QStringLiteral("#0.0")}));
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
