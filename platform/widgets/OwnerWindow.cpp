#include "platform/widgets/OwnerWindow.h"

#include <QWidget>

namespace platform {

void setOwner(QWidget &window, QWidget &owner)
{
    if (window.parentWidget() == &owner)
        return;
    const QPoint at = window.pos();
    window.setParent(&owner, window.windowFlags() | Qt::Tool);
    window.move(at);
}

} // namespace platform
