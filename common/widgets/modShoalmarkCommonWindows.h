#pragma once
// The window helpers of the geometry group: they need Qt Widgets, the geometry does not.

#include <cstdint>
#include <optional>

class QKeyEvent;
class QLineEdit;
class QString;
class QWidget;

namespace modShoalmarkCommon {

// The keystroke filter of numeric text boxes: the key code to let through, or 0 to drop it.
std::int16_t FilterNumericKey(std::int16_t keyAscii, const QLineEdit &box, bool signAllowed, bool pointAllowed);
// Whether typing through FilterNumericKey with these permissions could give the text: digits,
// signs when allowed, one point when allowed, nothing else. A paste or a drop puts text into a
// box without the filter; the checks before a box's value is used refuse what this refuses.
bool PassesNumericFilter(const QString &text, bool signAllowed, bool pointAllowed);
// The key code a key press hands a box's key handler: 8 for Backspace, the typed character
// (0 for one beyond plain ASCII, which the filter drops); nothing for keys that type nothing
// (arrows, Delete, Tab: they move or edit the text and are let through) and for Escape, which
// goes on to the window and closes it.
std::optional<std::int16_t> KeyAsciiOf(const QKeyEvent &key);

// Places a window in the middle of the screen.
void CenterForm(QWidget &window);

}   // namespace modShoalmarkCommon
