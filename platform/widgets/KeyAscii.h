#pragma once
// The key code a key press gives a text box's KeyPress handler in the old run-time.

#include <cstdint>
#include <optional>

class QKeyEvent;

namespace platform {

// The character code of a key press: 8 for Backspace, the character for a key that types one
// (0 for one beyond plain ASCII, which no filter lets through); nothing for keys that type
// nothing (arrows, Delete, Tab: they move or edit without typing).
std::optional<std::int16_t> keyAsciiOf(const QKeyEvent &key);

} // namespace platform
