#include "shoalmark/model/SweepTable.h"

#include "platform/RuntimeError.h"
#include "platform/WholeNumber.h"

#include <cmath>

namespace modShoalmarkLand {

std::vector<SweepPoint> SweepTable;
double SweepTableStep = 0.0;

void BuildSweepTable(float step, float radius)
{
    SweepTableStep = step;
    const int n = platform::toInt16(360.0 / step - 1.0);
    SweepTable.assign(static_cast<std::size_t>(n + 1), SweepPoint{});
    for (int k = 0; k <= n; ++k) {
        float north = 0.0f, east = 0.0f;
        PolarToXY(0.0f, 0.0f, static_cast<float>(k * step), radius, north, east);
        SweepTable[static_cast<std::size_t>(k)] = SweepPoint{north, east};
    }
}

void LookupSweepPoint(float angle, float &north, float &east)
{
    const double k = platform::roundHalfEven(angle / SweepTableStep);
    if (!(k >= 0.0 && k < static_cast<double>(SweepTable.size())))
        platform::raiseError(platform::err::SubscriptOutOfRange);
    const SweepPoint &p = SweepTable[static_cast<std::size_t>(k)];
    north = static_cast<float>(p.north);
    east = static_cast<float>(p.east);
}

void PolarToXY(float x0, float y0, float angle, float distance, float &x, float &y)
{
    const double a = angle * 3.14159265359 / 180.0;
    x = static_cast<float>(x0 + distance * std::cos(a));
    y = static_cast<float>(y0 + distance * std::sin(a));
}

}   // namespace modShoalmarkLand
