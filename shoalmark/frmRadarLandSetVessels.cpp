// The main window's part in setting vessels: opening the palette, the markers on the chart, and
// the drops on the chart that add a vessel from the palette or move one by its marker.
#include "shoalmark/frmRadarLand.h"

#include "shoalmark/frmSetTargets.h"
#include "shoalmark/frmVesselSettings.h"
#include "shoalmark/modShoalmarkLand.h"

#include "common/modShoalmarkCommon.h"

#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/Twips.h"
#include "platform/widgets/DragAndDrop.h"
#include "platform/widgets/OwnerWindow.h"

#include <QTimer>

#include <memory>

using namespace modShoalmarkLand;
using namespace platform;

namespace {

constexpr ColourValue MarkerRed = 255;
constexpr int MostVessels = 6;   // the own ship and five targets

// The size factor a palette picture's letter gives; 0 for a text from anywhere else.
double sizeOfLetter(const QString &letter)
{
    if (letter == QLatin1String("L"))
        return 0.15;
    if (letter == QLatin1String("M"))
        return 0.1;
    if (letter == QLatin1String("S"))
        return 0.05;
    return 0.0;
}

}   // namespace

void frmRadarLand::connectSetVesselHandlers()
{
    connect(cmdSetVessels, &QPushButton::clicked, this, [this] { cmdSetVessels_Click(); });
    connect(mnuSetTargets, &QAction::triggered, this, [this] { mnuSetTargets_Click(); });

    auto *drops = new SurfaceDropTarget(picChart);
    connect(drops, &SurfaceDropTarget::dropped, this,
            [this](const QString &text, int effect, double x, double y) { picChart_OLEDragDrop(text, effect, x, y); });

    // A marker is red with its vessel's letter; it shows only while vessels are set.
    auto makeMarker = [this](int index) {
        auto *marker = new SurfaceLabel(picChart, QLatin1Char(' ') + QChar(64 + index) + QLatin1Char(' '));
        marker->setBackColour(MarkerRed);
        marker->setForeColour(colour::White);
        QFont bold = marker->font();
        bold.setBold(true);
        marker->setFont(bold);
        marker->setCursor(Qt::OpenHandCursor);
        marker->hide();
        connect(marker, &SurfaceLabel::mousePressed, this, [this, index](int button, int, double, double) {
            if (button == mouse::RightButton) {
                // The settings may remove this very marker, so they open once its press is over.
                QTimer::singleShot(0, this, [this, index] { lblVesselChart_MouseDown(index, mouse::RightButton); });
            } else {
                lblVesselChart_MouseDown(index, button);
            }
        });
        return marker;
    };
    lblVesselChart.set(1, makeMarker(1));
    lblVesselChart.setFactory(makeMarker);
}

bool frmRadarLand::settingVessels() const
{
    return SetVesselsPalette && SetVesselsPalette->isVisible();
}

SurfaceLabel *frmRadarLand::loadVesselMarker(int index)
{
    return lblVesselChart.load(index);
}

void frmRadarLand::unloadVesselMarker(int index)
{
    if (index > 1)
        lblVesselChart.unload(index);
    else if (lblVesselChart.isLoaded(index))
        lblVesselChart[index]->hide();
}

void frmRadarLand::placeVesselMarker(int index, double x, double y)
{
    SurfaceLabel *marker = lblVesselChart[index];
    marker->setPosition(x - marker->widthInScale() / 2, y + marker->heightInScale() / 2);
}

void frmRadarLand::cmdSetVessels_Click()
{
    mnuSetTargets_Click();
}

void frmRadarLand::mnuSetTargets_Click()
{
    if (settingVessels())
        return;
    if (Paused) {
        msgBox(QStringLiteral("Can't set targets while paused"), MsgButtons::OK, MsgIcon::Exclamation,
               QStringLiteral("Set Targets"));
        return;
    }
    if (ViewMode == 1) {
        msgBox(QStringLiteral("Please switch to Chart View before setting targets"), MsgButtons::OK,
               MsgIcon::Exclamation, QStringLiteral("Set Targets"));
        return;
    }
    cmdPause_Click();
    // Done resumes; resuming before it would run the vessels while they are being changed.
    cmdPause->setEnabled(false);
    picScreen->clear();

    frmSetTargets &palette = frmSetTargets::instance();
    SetVesselsPalette = &palette;
    setOwner(palette, *this);
    palette.show();
    const QRect main = frameGeometry();
    palette.move(main.left() + main.width() - palette.frameGeometry().width() - twipsToPixels(100), palette.y());

    // The vessels' circles and tracks go; the chart picture stays.
    picChart->setAutoRedraw(true);
    picChart->clear();
    VesselsPlaced = 0;
    for (int i = 1; i <= Vessels.Count() && i <= MostVessels; ++i) {
        VesselsPlaced = static_cast<std::int16_t>(VesselsPlaced + 1);
        loadVesselMarker(VesselsPlaced)->show();
        placeVesselMarker(VesselsPlaced, Vessels(i).Lon(), Vessels(i).Lat());
    }
    lblVesselChart[1]->show();
}

void frmRadarLand::lblVesselChart_MouseDown(int index, int button)
{
    if (!lblVesselChart.isLoaded(index) || index > Vessels.Count())
        return;
    if (button == mouse::RightButton) {
        const clsVessel &v = Vessels(index);
        frmVesselSettings &settings = frmVesselSettings::instance();
        settings.VesselIndex = static_cast<std::int16_t>(index);
        settings.txtCourse->setText(modShoalmarkCommon::AngleText(v.ActualCourse()));
        settings.txtSpeed->setText(formatNumber(v.ActualSpeed(), QStringLiteral("0.0")));
        const double size = v.VesselType();
        QRadioButton *option = size == 0.15 ? settings.optLarge : size == 0.1 ? settings.optMedium : settings.optSmall;
        option->setChecked(true);
        // Typing replaces the course shown: the box drops Backspace.
        settings.txtCourse->setFocus();
        settings.txtCourse->selectAll();
        showModal(settings);
    } else {
        DraggedMarker = lblVesselChart[index];
        QString data;
        int allowedEffects = dropEffect::None;
        lblVesselChart_OLEStartDrag(data, allowedEffects);
        dragText(*lblVesselChart[index], data, allowedEffects);
    }
}

void frmRadarLand::lblVesselChart_OLEStartDrag(QString &data, int &allowedEffects)
{
    allowedEffects = dropEffect::Move;
    data = QString();
}

void frmRadarLand::picChart_OLEDragDrop(const QString &data, int effect, double x, double y)
{
    // Vessels are placed only while the palette is open; a drop from elsewhere at any other
    // time changes nothing.
    if (!settingVessels())
        return;
    const auto east = static_cast<float>(x);
    const auto north = static_cast<float>(y);
    if (effect == dropEffect::Copy) {
        const double size = sizeOfLetter(data);
        if (size == 0.0)
            return;
        if (VesselsPlaced >= MostVessels) {
            msgBox(QStringLiteral("No more targets available"), MsgButtons::OK, MsgIcon::Exclamation,
                   QStringLiteral("All Targets Assigned"));
            return;
        }
        VesselsPlaced = static_cast<std::int16_t>(VesselsPlaced + 1);
        const int n = VesselsPlaced;
        loadVesselMarker(n)->show();
        placeVesselMarker(n, x, y);

        auto vessel = std::make_unique<clsVessel>();
        vessel->StartLon(east);
        vessel->Lon(east);
        vessel->StartLat(north);
        vessel->Lat(north);
        vessel->VesselType(size);
        vessel->SetStartToCurrent();
        clsVessel &added = Vessels.Add(std::move(vessel));
        if (Vessels.Count() == 1) {
            OwnVessel = &added;
            OwnVesselIndex = 1;
        }
        loadVesselLabel(n);
    } else if (effect == dropEffect::Move) {
        int k = 0;
        lblVesselChart.forEachLoaded([&](int i, SurfaceLabel *marker) {
            if (marker == DraggedMarker)
                k = i;
        });
        DraggedMarker = nullptr;
        if (k == 0 || k > Vessels.Count())
            return;
        placeVesselMarker(k, x, y);
        clsVessel &v = Vessels(k);
        v.StartLon(east);
        v.Lon(east);
        v.StartLat(north);
        v.Lat(north);
    }
}
