#pragma once
// The window helpers of the geometry group: they need Qt Widgets, the geometry does not.

#include <cstdint>

class QLineEdit;
class QWidget;

namespace modShoalmarkCommon {

// The keystroke filter of numeric text boxes: the key code to let through, or 0 to drop it.
std::int16_t FilterNumericKey(std::int16_t keyAscii, const QLineEdit &box, bool signAllowed, bool pointAllowed);

// Places a window in the middle of the screen.
void CenterForm(QWidget &window);

} // namespace modShoalmarkCommon
