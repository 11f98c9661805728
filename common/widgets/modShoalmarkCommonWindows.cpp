#include "common/widgets/modShoalmarkCommonWindows.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QString>
#include <QWidget>

namespace modShoalmarkCommon {

std::int16_t FilterNumericKey(std::int16_t keyAscii, const QLineEdit &box, bool signAllowed, bool pointAllowed)
{
    if (keyAscii == 8 || (keyAscii >= '0' && keyAscii <= '9'))
        return keyAscii;
    if (keyAscii == '+' || keyAscii == '-') {
        const int caret = box.hasSelectedText() ? box.selectionStart() : box.cursorPosition();
        return (signAllowed && caret <= 1) ? keyAscii : 0;
    }
    if (keyAscii == '.')
        return (pointAllowed && !box.text().contains(QLatin1Char('.'))) ? keyAscii : 0;
    return 0;
}

bool PassesNumericFilter(const QString &text, bool signAllowed, bool pointAllowed)
{
    bool pointSeen = false;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            continue;
        // The filter lets a sign through at the caret's first two places, and digits can go
        // before it afterwards: a sign can stand anywhere.
        if ((c == u'+' || c == u'-') && signAllowed)
            continue;
        if (c == u'.' && pointAllowed && !pointSeen) {
            pointSeen = true;
            continue;
        }
        return false;
    }
    return true;
}

std::optional<std::int16_t> KeyAsciiOf(const QKeyEvent &key)
{
    if (key.key() == Qt::Key_Backspace)
        return std::int16_t{8};
    if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab || key.key() == Qt::Key_Delete
        || key.key() == Qt::Key_Escape)
        return std::nullopt;
    const QString text = key.text();
    if (text.isEmpty())
        return std::nullopt;
    const char16_t c = text.at(0).unicode();
    return static_cast<std::int16_t>(c < 128 ? c : 0);
}

void CenterForm(QWidget &window)
{
    const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect s = screen->geometry();
    const QRect frame = window.frameGeometry();
    window.move(s.left() + (s.width() - frame.width()) / 2, s.top() + (s.height() - frame.height()) / 2);
}

}   // namespace modShoalmarkCommon
