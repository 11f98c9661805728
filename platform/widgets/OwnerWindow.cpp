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

QWidget *exchangeOwner(QWidget &window, QWidget *owner)
{
    QWidget *previous = window.parentWidget();
    if (previous == owner)
        return previous;
    const bool shown = window.isVisible();
    const QPoint at = window.pos();
    // A new parent hides the window; it comes back where it was.
    window.setParent(owner, window.windowFlags() | Qt::Tool);
    window.move(at);
    if (shown)
        window.show();
    return previous;
}

}   // namespace platform
