#include "platform/NumberText.h"

#include "platform/DecimalDigits.h"

#include <QLocale>
#include <cmath>
#include <cstdlib>

namespace platform {

namespace {

// The smallest power of ten still written out in full; below it the exponent form takes over.
constexpr int SmallestPlainExponent = -4;

struct Style {
    QString decimalPoint;
    bool zeroBeforePoint;
};

QString digitsText(const DecimalDigits &d, int significant, const Style &style)
{
    if (d.isZero())
        return QStringLiteral("0");
    const QString digits = QString::fromLatin1(d.digits.data(), static_cast<qsizetype>(d.digits.size()));
    QString text;
    if (d.negative)
        text += u'-';
    if (d.exponent >= significant || d.exponent < SmallestPlainExponent) {
        text += digits.front();
        if (digits.size() > 1)
            text += style.decimalPoint + digits.mid(1);
        text += d.exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
        text += QString::number(std::abs(d.exponent)).rightJustified(2, u'0');
    } else if (d.exponent < 0) {
        if (style.zeroBeforePoint)
            text += u'0';
        text += style.decimalPoint + QString(-d.exponent - 1, u'0') + digits;
    } else {
        const qsizetype whole = d.exponent + 1;
        text += digits.left(whole);
        if (digits.size() > whole)
            text += style.decimalPoint + digits.mid(whole);
        else
            text += QString(whole - digits.size(), u'0');
    }
    return text;
}

template <typename T>
QString floatingText(T value, int significant, const Style &style)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");
    return digitsText(decimalDigits(value), significant, style);
}

QString withSignPosition(const QString &text)
{
    return text.startsWith(u'-') ? text : u' ' + text;
}

const Style SignPositionStyle{QStringLiteral("."), false};

}   // namespace

QString systemDecimalPoint()
{
    return QLocale::system().decimalPoint();
}

QString plainNumberText(float value, const QString &decimalPoint)
{
    return floatingText(value, SingleSignificantDigits, Style{decimalPoint, true});
}

QString plainNumberText(double value, const QString &decimalPoint)
{
    return floatingText(value, DoubleSignificantDigits, Style{decimalPoint, true});
}

QString plainWholeNumberText(long long value)
{
    return QString::number(value);
}

QString signPositionText(float value)
{
    return withSignPosition(floatingText(value, SingleSignificantDigits, SignPositionStyle));
}

QString signPositionText(double value)
{
    return withSignPosition(floatingText(value, DoubleSignificantDigits, SignPositionStyle));
}

QString signPositionWholeNumberText(long long value)
{
    return withSignPosition(QString::number(value));
}

}   // namespace platform
