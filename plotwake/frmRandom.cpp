#include "plotwake/frmRandom.h"

#include "plotwake/TrafficSources.h"
#include "plotwake/frmRadar.h"
#include "plotwake/modRadar.h"

#include "common/Documentation.h"
#include "common/HelmkitBinding.h"
#include "common/widgets/modShoalmarkCommonWindows.h"
#include "platform/Twips.h"
#include "platform/widgets/ControlBuilders.h"

using namespace modRadar;
using namespace platform;

frmRandom::frmRandom()
{
    setWindowTitle(QStringLiteral("Random Targets"));
    resize(twipsToPixels(4200), twipsToPixels(2250));
    fraDifficulty = newFrame(this, QStringLiteral(" Difficulty"), 150, 100, 2400, 1900);
    optEasy = newOption(fraDifficulty, QStringLiteral("Easy"), 250, 400, 1900, 330);
    optModerate = newOption(fraDifficulty, QStringLiteral("Moderate"), 250, 850, 1900, 330);
    optDifficult = newOption(fraDifficulty, QStringLiteral("Difficult"), 250, 1300, 1900, 330);
    optEasy->setChecked(true);
    cmdRun = newButton(this, QStringLiteral("&Run"), 2800, 200, 1200, 420);
    cmdCancel = newButton(this, QStringLiteral("&Cancel"), 2800, 750, 1200, 420);
    cmdHelp = newButton(this, QStringLiteral("&Help"), 2800, 1300, 1200, 420);
    for (QPushButton *b : {cmdRun, cmdCancel, cmdHelp})
        b->setAutoDefault(false);
    connect(cmdRun, &QPushButton::clicked, this, [this] { cmdRun_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
}

void frmRandom::Form_Load()
{
    modShoalmarkCommon::CenterForm(*this);
}

void frmRandom::cmdRun_Click()
{
    const std::int16_t level = optEasy->isChecked() ? 1 : optModerate->isChecked() ? 2 : 3;
    SetupRandomTargets(level);
    hide();
    TrafficSource = 2;
}

void frmRandom::cmdCancel_Click()
{
    unload();
    frmRadar &radar = frmRadar::instance();
    radar.cboSetTraffic->setEnabled(false);
    radar.setTrafficIndex(TrafficSource);
    radar.cboSetTraffic->setEnabled(true);
}

void frmRandom::reject()
{
    cmdCancel_Click();
}

void frmRandom::cmdHelp_Click()
{
    helmkit::guarded::KvHtmlHelp(
        modShoalmarkCommon::HelpLocation(QStringLiteral("shoalmarkhelp.chm"), QStringLiteral("tshe0wvn.htm")));
}
