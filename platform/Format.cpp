#include "platform/Format.h"

#include "platform/DecimalDigits.h"
#include "platform/RuntimeError.h"

#include <cmath>

namespace platform {

namespace {

struct Pattern {
    int minimumWholeDigits = 0;   // from the first "0" left of the point
    bool point = false;
    QString decimals;   // the "0" and "#" right of the point
};

Pattern parsePattern(const QString &text)
{
    Pattern p;
    const qsizetype pointAt = text.indexOf(u'.');
    const QString whole = pointAt < 0 ? text : text.left(pointAt);
    p.point = pointAt >= 0;
    p.decimals = pointAt < 0 ? QString() : text.mid(pointAt + 1);
    const auto placeholdersOnly = [](const QString &s) {
        for (QChar c : s) {
            if (c != u'0' && c != u'#')
                return false;
        }
        return true;
    };
    if (!placeholdersOnly(whole) || !placeholdersOnly(p.decimals) || whole.size() + p.decimals.size() == 0)
        raiseError(err::InvalidProcedureCall);
    const qsizetype firstZero = whole.indexOf(u'0');
    p.minimumWholeDigits = firstZero < 0 ? 0 : static_cast<int>(whole.size() - firstZero);
    return p;
}

QString layOut(const DecimalDigits &value, const Pattern &p)
{
    const int decimals = static_cast<int>(p.decimals.size());
    const DecimalDigits r = roundedToDecimals(value, decimals);
    // The digit of place 10^k, for any k.
    const auto digitAt = [&r](long long k) -> char {
        const long long i = static_cast<long long>(r.exponent) - k;
        return i >= 0 && i < static_cast<long long>(r.digits.size()) ? r.digits[static_cast<std::size_t>(i)] : '0';
    };

    QString text;
    if (r.negative)
        text += u'-';
    const int wholeDigits = r.isZero() || r.exponent < 0 ? 0 : r.exponent + 1;
    for (int k = std::max(wholeDigits, p.minimumWholeDigits) - 1; k >= 0; --k)
        text += QLatin1Char(digitAt(k));
    if (p.point)
        text += u'.';
    QString fraction;
    for (int k = 1; k <= decimals; ++k)
        fraction += QLatin1Char(digitAt(-k));
    // Trailing zeros in "#" places are not significant.
    qsizetype shown = fraction.size();
    while (shown > 0 && p.decimals[shown - 1] == u'#' && fraction[shown - 1] == u'0')
        --shown;
    text += fraction.left(shown);
    return text;
}

template <typename T>
QString formatFloating(T value, const QString &pattern)
{
    const Pattern p = parsePattern(pattern);
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");
    return layOut(decimalDigits(value), p);
}

}   // namespace

QString formatNumber(float value, const QString &pattern)
{
    return formatFloating(value, pattern);
}

QString formatNumber(double value, const QString &pattern)
{
    return formatFloating(value, pattern);
}

QString formatWholeNumber(long long value, const QString &pattern)
{
    return layOut(decimalDigits(value), parsePattern(pattern));
}

}   // namespace platform
