#include "platform/widgets/DragAndDrop.h"

#include "platform/widgets/DrawingSurface.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPixmap>
#include <QWidget>

#include <cmath>

namespace platform {

namespace {

DragRunner &dragRunner()
{
    static DragRunner runner;
    return runner;
}

// The action a target takes of what the source allows: a copy where allowed, else a move.
Qt::DropAction takenAction(Qt::DropActions possible)
{
    if (possible & Qt::CopyAction)
        return Qt::CopyAction;
    if (possible & Qt::MoveAction)
        return Qt::MoveAction;
    return Qt::IgnoreAction;
}

}   // namespace

int effectsOf(Qt::DropActions actions)
{
    return (actions & Qt::CopyAction ? dropEffect::Copy : 0) | (actions & Qt::MoveAction ? dropEffect::Move : 0);
}

Qt::DropActions actionsOf(int effects)
{
    Qt::DropActions actions;
    if (effects & dropEffect::Copy)
        actions |= Qt::CopyAction;
    if (effects & dropEffect::Move)
        actions |= Qt::MoveAction;
    return actions;
}

void setDragRunner(DragRunner runner)
{
    dragRunner() = std::move(runner);
}

int dragText(QWidget &source, const QString &text, int allowedEffects)
{
    const Qt::DropActions allowed = actionsOf(allowedEffects);
    if (!allowed)
        return dropEffect::None;
    // Owned by the source; deleted once the drag is over.
    auto *drag = new QDrag(&source);
    auto *data = new QMimeData;
    data->setText(text);
    drag->setMimeData(data);
    const QPixmap picture = source.grab();
    drag->setPixmap(picture);
    drag->setHotSpot(QPoint(picture.width() / 2, picture.height() / 2));
    Qt::DropAction taken = Qt::IgnoreAction;
    if (dragRunner()) {
        taken = dragRunner()(*drag, allowed);
        drag->deleteLater();
    } else {
        taken = drag->exec(allowed, takenAction(allowed));
    }
    return effectsOf(taken) & allowedEffects;
}

SurfaceDropTarget::SurfaceDropTarget(DrawingSurface *surface) : QObject(surface), m_surface(surface)
{
    surface->setAcceptDrops(true);
    surface->installEventFilter(this);
}

bool SurfaceDropTarget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_surface)
        return false;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *e = static_cast<QDragMoveEvent *>(event);
        const Qt::DropAction action = takenAction(e->possibleActions());
        if (e->mimeData() && e->mimeData()->hasText() && action != Qt::IgnoreAction) {
            e->setDropAction(action);
            e->accept();
        } else {
            e->ignore();
        }
        return true;
    }
    case QEvent::Drop: {
        auto *e = static_cast<QDropEvent *>(event);
        const Qt::DropAction action = takenAction(e->possibleActions());
        if (!e->mimeData() || !e->mimeData()->hasText() || action == Qt::IgnoreAction) {
            e->ignore();
            return true;
        }
        e->setDropAction(action);
        e->accept();
        const QPointF p = e->position();
        const QPointF at =
            m_surface->pixelCentre(QPoint(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))));
        // Reported once the drag is over: until then the drag holds the mouse and the keyboard,
        // and a message box shown from the drop could not be answered.
        const QString text = e->mimeData()->text();
        const int effect = effectsOf(e->possibleActions());
        QMetaObject::invokeMethod(
            this, [this, text, effect, at] { emit dropped(text, effect, at.x(), at.y()); }, Qt::QueuedConnection);
        return true;
    }
    default: return false;
    }
}

}   // namespace platform
