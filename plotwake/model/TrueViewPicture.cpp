#include "plotwake/model/TrueViewPicture.h"

#include "plotwake/model/ScopeMath.h"

#include "platform/Canvas.h"
#include "platform/Colour.h"

namespace modRadar {

namespace {

constexpr platform::ColourValue GridGrey = 0x808080;

}   // namespace

void SetTrueViewScale(platform::Canvas &plan, const VesselPosition &own, float range)
{
    plan.clear();
    const PlanFrame frame = TrueViewFrame(own, range, plan.width(), plan.height());
    plan.setScale(frame.left, frame.top, frame.width, -frame.height);
}

float DrawTrueViewGrid(platform::Canvas &plan, float range)
{
    const float spacing = TrueViewGridSpacing(range);
    const double left = plan.scaleLeft(), top = plan.scaleTop();
    const double right = left + plan.scaleWidth(), bottom = top + plan.scaleHeight();
    const GridLines grid =
        TrueViewGridLines(PlanFrame{left, top, plan.scaleWidth(), -plan.scaleHeight()}, range, spacing);
    for (double y : grid.northings)
        plan.drawLine(left, y, right, y, GridGrey);
    for (double x : grid.eastings)
        plan.drawLine(x, top, x, bottom, GridGrey);
    return spacing;
}

void MarkPresentPositions(platform::Canvas &plan, const std::vector<VesselPosition> &positions, std::int16_t count)
{
    const bool persistent = plan.autoRedraw();
    plan.setAutoRedraw(false);
    for (int i = 0; i < count && static_cast<std::size_t>(i) < positions.size(); ++i) {
        const VesselPosition &p = positions[static_cast<std::size_t>(i)];
        plan.drawPoint(p.Lon, p.Lat, platform::colour::Red);
    }
    plan.setAutoRedraw(persistent);
}

}   // namespace modRadar
