#pragma once
// Drag and drop of a text between controls, as the old run-time's object drag-and-drop carried
// it: the source allows the copy effect, the move effect or both, and the target gets the text,
// those effects and the drop point in its own scale.
//
// A drag runs through the window system's drag and drop (QDrag). Where there is none to drive
// (the offscreen platform of the tests), a drag runner stands in for it.

#include <QObject>
#include <QString>

#include <functional>

class QDrag;
class QEvent;
class QWidget;

namespace platform {

class DrawingSurface;

// The drop effects of the old run-time, summed when a source allows both.
namespace dropEffect {
constexpr int None = 0;
constexpr int Copy = 1;
constexpr int Move = 2;
}   // namespace dropEffect

int effectsOf(Qt::DropActions actions);
Qt::DropActions actionsOf(int effects);

// Drags a text from a control (its picture under the pointer), allowing the given effects.
// Returns when the drag ends: the effect the target took, None when it was refused or cancelled.
int dragText(QWidget &source, const QString &text, int allowedEffects);

// Runs a drag that allows the given actions to its end and returns the action the target took.
// Without one (nullptr) the window system's: QDrag::exec.
using DragRunner = std::function<Qt::DropAction(QDrag &drag, Qt::DropActions allowed)>;
void setDragRunner(DragRunner runner);

// Makes a drawing surface a drop target for texts. Every drop that carries a text is taken (as a
// copy when the source allows it, otherwise as a move) and reported with the effects the source
// allowed and the point in the surface's scale (the dropped-on pixel's centre, as the mouse
// signals give it), once the drag is over. Deciding what a drop means is the receiver's
// business. A child of the surface; it lives as long as the surface.
class SurfaceDropTarget : public QObject {
    Q_OBJECT

public:
    explicit SurfaceDropTarget(DrawingSurface *surface);

signals:
    void dropped(const QString &text, int effect, double x, double y);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    DrawingSurface *m_surface;
};

}   // namespace platform
