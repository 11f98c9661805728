#include "platform/TimeFormat.h"

#include "platform/DateTime.h"
#include "platform/RuntimeError.h"

namespace platform {

namespace {

QString twoDigits(int n)
{
    return QString::number(n).rightJustified(2, u'0');
}

}   // namespace

QString formatTimeOfDay(double value)
{
    const int s = secondsIntoDay(value);
    return twoDigits(s / 3600) + u':' + twoDigits(s / 60 % 60) + u':' + twoDigits(s % 60);
}

QChar dateSeparatorOf(const QLocale &locale)
{
    // The first character of the short date format that is neither a field letter nor a quote.
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    for (QChar c : format) {
        if (!c.isLetter() && c != u'\'' && !c.isSpace())
            return c;
    }
    return u'/';
}

QChar systemDateSeparator()
{
    return dateSeparatorOf(QLocale::system());
}

QString formatDate(double value, QChar separator)
{
    const QDate d = dateOf(value);
    return twoDigits(d.month()) + separator + twoDigits(d.day()) + separator
           + QString::number(d.year()).rightJustified(4, u'0');
}

double timeFromText(const QString &text)
{
    const QString trimmed = text.trimmed();
    const QStringList parts = trimmed.split(u':');
    if (parts.size() != 3)
        raiseError(err::TypeMismatch);
    const int limits[3] = {24, 60, 60};
    int values[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const QString &part = parts[i];
        if (part.isEmpty())
            raiseError(err::TypeMismatch);
        int v = 0;
        for (QChar c : part) {
            if (c < u'0' || c > u'9')
                raiseError(err::TypeMismatch);
            v = std::min(limits[i], v * 10 + (c.unicode() - u'0'));   // held at the limit: refused below
        }
        if (v >= limits[i])
            raiseError(err::TypeMismatch);
        values[i] = v;
    }
    return (values[0] * 3600 + values[1] * 60 + values[2]) / SecondsPerDay;
}

}   // namespace platform
