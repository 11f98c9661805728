#include "plotwake/model/TypedTargets.h"

#include "plotwake/model/DemoFile.h"
#include "plotwake/model/RadarTables.h"

#include "common/modShoalmarkCommon.h"
#include "platform/NumberParse.h"
#include "platform/RuntimeError.h"
#include "platform/WholeNumber.h"

#include <cmath>
#include <limits>

namespace modRadar {

namespace {

// A box's text as a Single; errors 13 and 6 as a conversion of the text raises them.
float singleOf(const QString &text)
{
    const double v = platform::numberFromText(text);
    if (std::abs(v) > std::numeric_limits<float>::max())
        platform::raiseError(platform::err::Overflow);
    return static_cast<float>(v);
}

std::int16_t courseOf(const QString &text)
{
    const std::int16_t c = platform::toInt16(platform::numberFromText(text));
    return c == 360 ? std::int16_t{0} : c;
}

}   // namespace

TargetCountCheck CheckTargetCount(const QString &text)
{
    TargetCountCheck check;
    if (!platform::isNumeric(text)) {
        check.message = QStringLiteral("Must enter a number!");
        return check;
    }
    const double value = platform::leadingNumber(text);
    if (value > MaxTypedTargets) {
        check.message = QStringLiteral("May not have more than five targets");
        check.resetToOne = true;
        return check;
    }
    const double count = platform::roundHalfEven(value);
    if (count < 1) {
        check.message = QStringLiteral("Must have at least one target.");
        check.resetToOne = true;
        return check;
    }
    check.count = static_cast<int>(count);
    return check;
}

std::optional<TargetRowFault> CheckTargetRows(const std::vector<TypedTargetRow> &rows, int targetCount)
{
    const auto fault = [](int row, TargetField field, const char *message) {
        return TargetRowFault{row, field, QString::fromLatin1(message)};
    };
    for (int i = 0; i <= targetCount && i < static_cast<int>(rows.size()); ++i) {
        const TypedTargetRow &r = rows[static_cast<std::size_t>(i)];
        const double heading = platform::leadingNumber(r.heading);
        if (!(heading >= 0 && heading < 360))
            return fault(i, TargetField::Heading, "Invalid heading");
        const double speed = platform::leadingNumber(r.speed);
        if (!(speed >= 0 && speed < DemoSpeedLimit))
            return fault(i, TargetField::Speed, "Invalid speed");
        if (i == 0)
            continue;
        const double range = platform::leadingNumber(r.range);
        if (!(range > 0 && range <= MaxDemoRange))
            return fault(i, TargetField::Range, "Invalid range");
        const double bearing = platform::leadingNumber(r.bearing);
        if (!(bearing >= 0 && bearing < 360))
            return fault(i, TargetField::Bearing, "Invalid bearing");
    }
    return std::nullopt;
}

TypedExercise BuildTypedTargets(const std::vector<TypedTargetRow> &rows)
{
    TypedExercise e;
    e.motions.resize(rows.size());
    e.positions.resize(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TypedTargetRow &r = rows[i];
        VesselMotion &m = e.motions[i];
        m.VesselType = SizeFactor(r.sizeIndex);
        if (i == 0) {
            // The own ship keeps its heading as typed; it stays at the origin. Single precision
            // can make a heading just below 360 (359.99999) 360: that is north.
            m.ActualCourse = modShoalmarkCommon::wrapDegrees(singleOf(r.heading));
            m.IntendedCourse = courseOf(r.heading);
            m.ActualSpeed = singleOf(r.speed);
            m.IntendedSpeed = m.ActualSpeed;
            continue;
        }
        const double range = platform::numberFromText(r.range);
        const float bearing = singleOf(r.bearing);
        modShoalmarkCommon::VectorEndPoint(e.positions[0], e.positions[i], bearing, range);
        m.IntendedCourse = courseOf(r.heading);
        m.ActualCourse = m.IntendedCourse;
        m.IntendedSpeed = singleOf(r.speed);
        m.ActualSpeed = m.IntendedSpeed;
    }
    return e;
}

}   // namespace modRadar
