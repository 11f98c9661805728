#include "shoalmark/model/RangeScales.h"

#include <memory>

namespace modShoalmarkLand {

void AddRangeScales(platform::Collection<clsRange> &scales)
{
    struct Row {
        const char *title;
        float range, interval;
        std::int16_t rings;
    };
    static const Row rows[] = {
        {"0.25", 0.25f, 0.05f, 4}, {"0.50", 0.5f, 0.1f, 4}, {"0.75", 0.75f, 0.25f, 2}, {"1.5", 1.5f, 0.5f, 2},
        {"3", 3, 0.5f, 5},         {"6", 6, 1, 5},          {"12", 12, 2, 5},          {"24", 24, 4, 5},
    };
    std::int16_t subscript = 0;
    for (const Row &row : rows) {
        auto scale = std::make_unique<clsRange>();
        scale->fRange = row.range;
        scale->fRingInterval = row.interval;
        scale->iRings = row.rings;
        scale->iMenuSubscript = subscript;
        scale->sRangeTitle = QString::fromLatin1(row.title);
        const QString key = scale->sRangeTitle;
        scales.Add(std::move(scale), key);
        ++subscript;
    }
}

}   // namespace modShoalmarkLand
