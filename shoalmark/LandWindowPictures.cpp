// The radar picture on the main window: the procedures of model/RadarSweep.h with the window's
// radar screen and chart, the land simulator's state and the readouts into its windows.
#include "shoalmark/modShoalmarkLand.h"

#include "shoalmark/model/RadarSweep.h"
#include "shoalmark/frmRadarLand.h"

namespace modShoalmarkLand {

namespace {

platform::Canvas &screen()
{
    return frmRadarLand::instance().picScreen->canvas();
}
platform::Canvas &chart()
{
    return frmRadarLand::instance().picChart->canvas();
}

}   // namespace

void Sweep()
{
    Sweep(landState(), screen(), chart(), windowReadouts());
}

void DrawBearingLine(float angle, bool show, bool solid)
{
    DrawBearingLine(landState(), screen(), angle, show, solid);
}

void DisplayTargetonChart(std::int16_t i)
{
    DisplayTargetonChart(landState(), chart(), i);
}

void EraseTargetOnChart(std::int16_t i)
{
    EraseTargetOnChart(landState(), chart(), i);
}

void DisplayMyPositionOnChart()
{
    DisplayMyPositionOnChart(landState(), chart());
}

void DrawTicks()
{
    DrawTicks(landState(), screen());
}

}   // namespace modShoalmarkLand
