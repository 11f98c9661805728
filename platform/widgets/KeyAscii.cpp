#include "platform/widgets/KeyAscii.h"

#include <QKeyEvent>

namespace platform {

std::optional<std::int16_t> keyAsciiOf(const QKeyEvent &key)
{
    if (key.key() == Qt::Key_Backspace)
        return std::int16_t{8};
    if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab || key.key() == Qt::Key_Delete)
        return std::nullopt;
    const QString text = key.text();
    if (text.isEmpty())
        return std::nullopt;
    const char16_t c = text.at(0).unicode();
    return static_cast<std::int16_t>(c < 128 ? c : 0);
}

} // namespace platform
