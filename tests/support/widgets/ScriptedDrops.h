#pragma once
// The window system's part of drag and drop, for tests (the offscreen platform has none): while
// one lives, every drag a program starts is dropped where the test said, by the drag-enter,
// drag-move and drop events that the window system sends, delivered to the target's window so
// that Qt finds the widget that takes drops under the point. A drag with no drop said is
// cancelled.
//
//   testsupport::ScriptedDrops drops;
//   drops.dropNextAt(chart, QPoint(40, 60));
//   QTest::mousePress(picture, Qt::LeftButton);   // starts the drag; it ends at once

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <deque>
#include <vector>

namespace testsupport {

class ScriptedDrops {
public:
    struct Drag {
        QString text;              // the text the drag carried
        Qt::DropActions allowed;   // what its source allowed
        Qt::DropAction taken;      // what the target took (IgnoreAction: refused or cancelled)
    };

    ScriptedDrops();
    ~ScriptedDrops();
    ScriptedDrops(const ScriptedDrops &) = delete;
    ScriptedDrops &operator=(const ScriptedDrops &) = delete;

    // The next drag ends over the widget at this point of it.
    void dropNextAt(QWidget *target, QPoint position);

    const std::vector<Drag> &drags() const { return m_drags; }

private:
    struct Drop {
        QPointer<QWidget> target;
        QPoint position;
    };
    std::deque<Drop> m_drops;
    std::vector<Drag> m_drags;
};

}   // namespace testsupport
