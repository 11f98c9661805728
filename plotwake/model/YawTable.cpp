#include "plotwake/model/YawTable.h"

#include "platform/RuntimeError.h"
#include "platform/TextInput.h"
#include "platform/WholeNumber.h"

#include <cmath>
#include <optional>

namespace modRadar {

using platform::RuntimeError;
namespace err = platform::err;

namespace {

const QString YawFileName = QStringLiteral("Yaw.txt");

[[noreturn]] void fail(int number, const QString &what)
{
    platform::raiseError(number, platform::standardErrorText(number) + QStringLiteral(": ") + what);
}

const char *const ColumnNames[YawColumns] = {"small vessel, moderate sea", "small vessel, heavy sea",
                                             "medium vessel, moderate sea", "medium vessel, heavy sea"};

}   // namespace

YawValues::YawValues(std::int16_t period, std::vector<float> values) : m_period(period), m_values(std::move(values))
{
    if (period < 0 || m_values.size() != static_cast<std::size_t>(period) * YawColumns)
        platform::raiseError(err::SubscriptOutOfRange);
}

float YawValues::at(int row, int column) const
{
    if (row < 0 || row >= m_period || column < 0 || column >= YawColumns)
        platform::raiseError(err::SubscriptOutOfRange);
    return m_values[static_cast<std::size_t>(column) * static_cast<std::size_t>(m_period)
                    + static_cast<std::size_t>(row)];
}

YawValues ReadYawFile(const QString &folder)
{
    std::optional<platform::TextInput> in;
    try {
        in.emplace(platform::TextInput::openInFolder(folder, YawFileName));
    } catch (const RuntimeError &e) {
        const QString detail = platform::errorDetail(e);
        fail(e.number(), QStringLiteral("the yaw table \"%1\"").arg(YawFileName)
                             + (detail.isEmpty() ? QString() : QStringLiteral(" is ") + detail));
    }

    // " on line N of "Yaw.txt"", the line of the value read last.
    const auto place = [&] {
        return QStringLiteral(" on line %1 of \"%2\"").arg(in->lineOfLastValue()).arg(YawFileName);
    };
    const auto number = [&](const QString &what) {
        try {
            return in->readNumber();
        } catch (const RuntimeError &e) {
            if (e.number() == err::InputPastEndOfFile)
                fail(e.number(), QStringLiteral("\"%1\" ends before %2").arg(YawFileName, what));
            fail(e.number(), what + place());
        }
    };

    const double periodValue = number(QStringLiteral("the period"));
    std::int16_t period = 0;
    try {
        period = platform::toInt16(periodValue);
    } catch (const RuntimeError &) {
        fail(err::Overflow,
             QStringLiteral("the period %1%2 is beyond a whole number's range").arg(periodValue).arg(place()));
    }
    if (period < 1)
        fail(err::SubscriptOutOfRange, QStringLiteral("the period %1%2 is below 1").arg(period).arg(place()));

    std::vector<float> values;
    values.reserve(static_cast<std::size_t>(period) * YawColumns);
    for (int column = 0; column < YawColumns; ++column) {
        for (int k = 0; k < period; ++k) {
            const QString what = QStringLiteral("value %1 of %2 (%3)")
                                     .arg(k + 1)
                                     .arg(period)
                                     .arg(QString::fromLatin1(ColumnNames[column]));
            const double v = number(what);
            // A yaw of a full turn or more would leave the heading outside 0..<360 after its
            // one correction, so such a table is damaged.
            if (!(std::fabs(v) < 360.0))
                fail(err::Overflow, QStringLiteral("%1%2 is %3, a full turn or more").arg(what, place()).arg(v));
            values.push_back(static_cast<float>(v));
        }
    }
    return YawValues(period, std::move(values));
}

std::optional<int> YawColumn(std::int16_t seaState, double vesselType)
{
    if (seaState <= 0 || vesselType == 0.15)
        return std::nullopt;
    if (vesselType == 0.05)
        return seaState == 1 ? 0 : 1;
    return seaState == 1 ? 2 : 3;
}

namespace {

float wrapCourse(float course)
{
    if (course < 0.0f)
        course += 360.0f;
    if (course >= 360.0f)
        course -= 360.0f;
    return course;
}

}   // namespace

float ApplyYaw(VesselMotion &motion, int column, std::int16_t &yawStep, const YawValues &table)
{
    if (table.empty())
        return 0.0f;
    int step = yawStep + 1;
    while (step >= table.period())
        step -= table.period();
    yawStep = static_cast<std::int16_t>(step);
    const float yaw = table.at(step, column);
    motion.ActualCourse = wrapCourse(motion.ActualCourse - yaw);
    return yaw;
}

void SeaYaw(std::vector<VesselMotion> &motions, int own, std::optional<int> column, std::int16_t &yawStep,
            HeadingYaw &taken, const YawValues &table)
{
    // -1: no yaw on this tick.
    const int yawColumn = table.empty() ? -1 : column.value_or(-1);
    if (taken.vessel >= 0 && (taken.vessel != own || yawColumn != taken.column)) {
        // A vessel no longer in the tables has nothing to give back to.
        if (static_cast<std::size_t>(taken.vessel) < motions.size()) {
            VesselMotion &m = motions[static_cast<std::size_t>(taken.vessel)];
            m.ActualCourse = wrapCourse(m.ActualCourse + taken.degrees);
        }
        taken = HeadingYaw{};
    }
    if (yawColumn < 0 || own < 0 || static_cast<std::size_t>(own) >= motions.size())
        return;
    const float yaw = ApplyYaw(motions[static_cast<std::size_t>(own)], yawColumn, yawStep, table);
    taken.vessel = own;
    taken.column = yawColumn;
    taken.degrees += yaw;
}

}   // namespace modRadar
