#include "support/widgets/WindowSupport.h"

#include "support/ScriptedResponder.h"

#include <QPointer>
#include <QWidget>

namespace testsupport {

namespace {
// The window is visible while the action runs; it is hidden after it unless it hid itself.
void showAroundAction(QWidget &window, ScriptedResponder::ModalAction *action)
{
    QPointer<QWidget> guard(&window);
    window.show();
    if (action)
        (*action)(window);
    if (guard && guard->isVisible())
        guard->hide();
}
}   // namespace

void installWindowSupport()
{
    ScriptedResponder::setWindowShow(&showAroundAction);
}

}   // namespace testsupport
