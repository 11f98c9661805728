#include "plotwake/model/RadarTables.h"

namespace modRadar {

TickLength TickLengthOf(int intervalMilliseconds, std::int16_t timeFactor)
{
    // Multiplied in this order, so that the tick's length is the same double the clocks and the
    // plot intervals have always been summed from.
    TickLength t;
    t.days = intervalMilliseconds * 0.001 * timeFactor * 1.15740741E-05;
    t.hours = intervalMilliseconds * 0.001 * timeFactor * 0.0002777777777778;
    return t;
}

double SizeFactor(std::int16_t sizeClass)
{
    switch (sizeClass) {
    case 0: return 0.05;
    case 1: return 0.1;
    case 2: return 0.15;
    default: return 0.0;
    }
}

}   // namespace modRadar
