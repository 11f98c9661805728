#pragma once
// Buttons that repeat while they are held (EBL, VRM, chart pan): the press starts the repeat,
// the release ends it. Qt tells the release of the mouse button or the space bar wherever it
// happens, and a press that slides off the button as a release. A modal window that opens while
// the button is held takes that release for itself, so the hold also ends, and the button comes
// up, when a modal window opens.
//
//   connectHold(cmdEBLClockwise, [this] { cmdEBLClockwise_MouseDown(); }, [this] { cmdEBL_MouseUp(); });

#include <functional>

class QAbstractButton;

namespace platform {

// Connects the press and the release handler of a hold button, for the button's lifetime.
void connectHold(QAbstractButton *button, std::function<void()> press, std::function<void()> release);

}   // namespace platform
