#include "shoalmark/model/clsRange.h"

#include "shoalmark/model/LandReadouts.h"
#include "shoalmark/model/SweepTable.h"

#include "platform/NumberText.h"
#include "platform/RuntimeError.h"

using namespace modShoalmarkLand;

void clsRange::SetupRange(float sweepStep)
{
    BuildSweepTable(sweepStep, fRange * 0.001f);

    RingDist.assign(static_cast<std::size_t>(iRings > 0 ? iRings : 0), 0.0f);
    float sum = 0.0f;
    for (int i = 1; i <= iRings; ++i) {
        sum += fRingInterval;
        RingDist[static_cast<std::size_t>(i - 1)] = sum / fRange;
    }

    if (LandReadouts *readouts = landReadouts())
        readouts->setRangeReadouts(QStringLiteral("RANGE ") + platform::plainNumberText(fRange),
                                   QStringLiteral("RR ") + platform::plainNumberText(fRingInterval));
}

float clsRange::RingDistance(std::int16_t i) const
{
    if (i < 1 || i > static_cast<int>(RingDist.size()))
        platform::raiseError(platform::err::SubscriptOutOfRange);
    return RingDist[static_cast<std::size_t>(i - 1)];
}
