#include "platform/CaptionText.h"

#include <gtest/gtest.h>

using platform::captionText;

TEST(CaptionText, LongTextIsCutToTheLimitWithAnEllipsis)
{
    const QString ellipsis(QChar(0x2026));
    const QString clef = QString::fromUtf8("\xF0\x9D\x84\x9E");   // one character, two UTF-16 units
    const struct {
        QString text;
        qsizetype limit;
        QString expected;
    } cases[] = {
        {QStringLiteral("Boston Harbor approach"), 200, QStringLiteral("Boston Harbor approach")},
        {QString(200, u'x'), 200, QString(200, u'x')},
        {QString(201, u'x'), 200, QString(199, u'x') + ellipsis},
        {QStringLiteral("abcdef"), 4, QStringLiteral("abc") + ellipsis},
        {QStringLiteral("ab") + clef + QStringLiteral("cd"), 4,
         QStringLiteral("ab") + ellipsis},   // never half a character
        {QStringLiteral("abc"), 0, QString()},
    };
    for (const auto &c : cases) {
        const QString cut = captionText(c.text, c.limit);
        EXPECT_EQ(cut, c.expected) << c.text.left(20).toStdString() << " / " << c.limit;
        EXPECT_LE(cut.size(), c.limit);
    }
    EXPECT_EQ(captionText(QString(17 * 1024 * 1024, u'W')).size(), platform::MaxCaptionText);
}
