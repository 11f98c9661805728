#include "shoalmark/model/BlipsFile.h"

#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "platform/TextInput.h"
#include "platform/WholeNumber.h"

#include <QFileInfo>

#include <cmath>
#include <limits>
#include <optional>

namespace modShoalmarkLand {

using platform::RuntimeError;
namespace err = platform::err;

namespace {

const char *const ValueNames[] = {"first value (echo extent)", "second value (echo width)",
                                  "third value (chart scale)"};

[[noreturn]] void fail(int number, const QString &what)
{
    platform::raiseError(number, platform::standardErrorText(number) + QStringLiteral(": ") + what);
}

}   // namespace

BlipSettings ReadBlipsFile(const QString &path)
{
    const QString file = u'"' + QFileInfo(path).fileName() + u'"';

    std::optional<platform::TextInput> in;
    try {
        in.emplace(path);
    } catch (const RuntimeError &e) {
        const QString detail = platform::errorDetail(e);
        fail(e.number(), detail.isEmpty() ? file : file + QStringLiteral(" is ") + detail);
    }

    double values[3] = {};
    int lines[3] = {};
    for (int i = 0; i < 3; ++i) {
        const QString what = QString::fromLatin1(ValueNames[i]) + QStringLiteral(" of ") + file;
        try {
            values[i] = in->readNumber();
            lines[i] = in->lineOfLastValue();
        } catch (const RuntimeError &e) {
            if (e.number() == err::InputPastEndOfFile)
                fail(e.number(), file + QStringLiteral(" holds fewer than three values"));
            if (e.number() == err::TypeMismatch)
                fail(e.number(), QStringLiteral("the ") + what + QStringLiteral(" is not a number"));
            fail(e.number(), QStringLiteral("the ") + what);
        }
    }

    BlipSettings settings;
    for (int i = 0; i < 2; ++i) {
        try {
            (i == 0 ? settings.extent : settings.width) = platform::toInt16(values[i]);
        } catch (const RuntimeError &e) {
            fail(e.number(), QStringLiteral("the ") + QString::fromLatin1(ValueNames[i]) + QStringLiteral(" of ") + file
                                 + QStringLiteral(" is beyond a whole number's range"));
        }
    }
    if (!(std::fabs(values[2]) <= std::numeric_limits<float>::max()))
        fail(err::Overflow, QStringLiteral("the ") + QString::fromLatin1(ValueNames[2]) + QStringLiteral(" of ") + file
                                + QStringLiteral(" is too large"));
    settings.chartScale = static_cast<float>(values[2]);

    // What the radar can draw with: an echo from a point to 0.2 nm long and 1 to 10 pixels
    // wide, a vessel circle whose radius is at most twice its size factor times the chart
    // width. Beyond that the picture floods green or a vessel covers the chart.
    const auto refuse = [&](int i, const QString &value, const QString &range) {
        fail(err::InvalidPropertyValue, QStringLiteral("the %1 of %2 is %3 on line %4; it must be %5")
                                            .arg(QString::fromLatin1(ValueNames[i]), file, value)
                                            .arg(lines[i])
                                            .arg(range));
    };
    const auto fromTo = [](int low, int high) { return QStringLiteral("from %1 to %2").arg(low).arg(high); };
    if (settings.extent < MinBlipExtent || settings.extent > MaxBlipExtent)
        refuse(0, QString::number(settings.extent), fromTo(MinBlipExtent, MaxBlipExtent));
    if (settings.width < MinBlipWidth || settings.width > MaxBlipWidth)
        refuse(1, QString::number(settings.width), fromTo(MinBlipWidth, MaxBlipWidth));
    if (!(settings.chartScale > 0 && settings.chartScale <= MaxBlipChartScale))
        refuse(2, platform::plainNumberText(settings.chartScale, QStringLiteral(".")),
               QStringLiteral("above 0 and at most ")
                   + platform::plainNumberText(MaxBlipChartScale, QStringLiteral(".")));
    return settings;
}

}   // namespace modShoalmarkLand
