#include "plotwake/model/ScopeGlobals.h"

#include "plotwake/model/RadarGlobals.h"

#include "common/modShoalmarkCommon.h"

namespace modRadar {

RadarScope ScopeOfGlobals(platform::Canvas &picture, ScopeOverlays &overlays, bool &collisionMessageOpen)
{
    ScopePlot plot;
    plot.on = PlotOn;
    plot.intervalDue = PlotOn && TimeSinceLastPlot >= PlotIntervalTable[static_cast<std::size_t>(PlotFrequencyIndex)];
    return RadarScope{
        picture,
        overlays,
        ScopeVessels{VesselMotions, VesselPositions, VesselCount, OwnVesselIndex},
        ScopeSettings{RadarRange, RingSpacingTable[static_cast<std::size_t>(RangeIndex)], RangeRingsOn,
                      Presentation{NorthUp, modShoalmarkCommon::BearingMode}, VRMOn, VRMRange},
        plot,
        ScopeMemory{EchoWidth, CursorX, CursorY, PlotMarkDue, CollisionFlags, collisionMessageOpen},
    };
}

}   // namespace modRadar
