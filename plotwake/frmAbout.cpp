#include "plotwake/frmAbout.h"

#include "common/widgets/SplashWindow.h"
#include "common/widgets/modShoalmarkCommonWindows.h"
#include "platform/NumberText.h"
#include "platform/widgets/WindowSize.h"

#include <QVBoxLayout>

#ifndef PLOTWAKE_VERSION_MAJOR
#error "the build gives the program's version"
#endif

ProgramVersion plotwakeVersion()
{
    return {PLOTWAKE_VERSION_MAJOR, PLOTWAKE_VERSION_MINOR, PLOTWAKE_VERSION_REVISION,
            QStringLiteral(PLOTWAKE_LEGAL_NOTICE)};
}

frmAbout::frmAbout()
{
    setWindowTitle(QStringLiteral("About Tessaran"));
    auto *layout = new QVBoxLayout(this);
    lblProduct = new QLabel(QStringLiteral("Quorvel Tessaran"), this);
    QFont big = lblProduct->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    lblProduct->setFont(big);
    Image1 = new QLabel(this);
    Image1->setPixmap(modShoalmarkCommon::SplashPicture(QStringLiteral("Radar plotting simulator 2a"))
                          .scaledToWidth(360, Qt::SmoothTransformation));
    lblCredits = new QLabel(QStringLiteral("Radar plotting exercises for navigators in training.\n"
                                           "Quorvel Marine Training Software"),
                            this);
    lblVersion = new QLabel(this);
    cmdClose = new QPushButton(QStringLiteral("OK"), this);
    cmdClose->setDefault(true);
    for (QWidget *w : {static_cast<QWidget *>(lblProduct), static_cast<QWidget *>(Image1),
                       static_cast<QWidget *>(lblCredits), static_cast<QWidget *>(lblVersion)})
        layout->addWidget(w, 0, Qt::AlignHCenter);
    layout->addWidget(cmdClose, 0, Qt::AlignHCenter);
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

void frmAbout::Form_Load()
{
    const ProgramVersion v = plotwakeVersion();
    lblVersion->setText(QStringLiteral("Quorvel Tessaran 2a") + QStringLiteral("\r\n") + QStringLiteral("Version ")
                        + platform::plainNumberText(v.major) + u'.' + platform::plainNumberText(v.minor) + u'.'
                        + platform::plainNumberText(v.revision) + QStringLiteral("\r\n") + v.legalNotice);
    // Centred once the version text has made the box as large as it will be.
    platform::settleSize(*this);
    modShoalmarkCommon::CenterForm(*this);
}

void frmAbout::cmdClose_Click()
{
    unload();
}
