#include "shoalmark/BlipsFile.h"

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

} // namespace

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
    for (int i = 0; i < 3; ++i) {
        const QString what = QString::fromLatin1(ValueNames[i]) + QStringLiteral(" of ") + file;
        try {
            values[i] = in->readNumber();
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
            fail(e.number(), QStringLiteral("the ") + QString::fromLatin1(ValueNames[i]) + QStringLiteral(" of ")
                                 + file + QStringLiteral(" is beyond a whole number's range"));
        }
    }
    if (!(std::fabs(values[2]) <= std::numeric_limits<float>::max()))
        fail(err::Overflow, QStringLiteral("the ") + QString::fromLatin1(ValueNames[2]) + QStringLiteral(" of ") + file
                                + QStringLiteral(" is too large"));
    settings.chartScale = static_cast<float>(values[2]);
    return settings;
}

} // namespace modShoalmarkLand
