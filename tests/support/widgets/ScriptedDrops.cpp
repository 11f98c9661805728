#include "support/widgets/ScriptedDrops.h"

#include "platform/widgets/DragAndDrop.h"

#include <QCoreApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QWindow>

namespace testsupport {

namespace {

// One drag over a window: enter and move at the point, then the drop, or a leave when the
// window's widgets refuse it.
Qt::DropAction dropOn(QWidget &target, QPoint position, const QDrag &drag, Qt::DropActions allowed)
{
    QWidget *top = target.window();
    QWindow *window = top->windowHandle();
    if (!window)
        return Qt::IgnoreAction;
    const QPoint at = target.mapTo(top, position);
    const QMimeData *data = drag.mimeData();
    auto leave = [window] {
        QDragLeaveEvent left;
        QCoreApplication::sendEvent(window, &left);
        return Qt::IgnoreAction;
    };
    QDragEnterEvent enter(at, allowed, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    if (!enter.isAccepted())
        return leave();
    QDragMoveEvent move(at, allowed, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &move);
    if (!move.isAccepted())
        return leave();
    QDropEvent drop(QPointF(at), allowed, data, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &drop);
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

}   // namespace

ScriptedDrops::ScriptedDrops()
{
    platform::setDragRunner([this](QDrag &drag, Qt::DropActions allowed) {
        Qt::DropAction taken = Qt::IgnoreAction;
        if (!m_drops.empty()) {
            const Drop next = m_drops.front();
            m_drops.pop_front();
            if (next.target)
                taken = dropOn(*next.target, next.position, drag, allowed);
        }
        m_drags.push_back({drag.mimeData() ? drag.mimeData()->text() : QString(), allowed, taken});
        return taken;
    });
}

ScriptedDrops::~ScriptedDrops()
{
    platform::setDragRunner(nullptr);
}

void ScriptedDrops::dropNextAt(QWidget *target, QPoint position)
{
    m_drops.push_back({target, position});
}

}   // namespace testsupport
