#pragma once
// Text from outside (a scenario's description, a file's title) that goes into a window caption
// or a list entry. A window system limits a title's length (an X11 title of a few megabytes
// ends the display connection), so such text is cut to a length any title bar can show.

#include <QString>

namespace platform {

constexpr qsizetype MaxCaptionText = 200;

// The text itself when it has at most maxLength characters; else its start, cut so that the
// result with a closing "…" has maxLength characters (a character outside the basic plane is
// never split).
QString captionText(const QString &text, qsizetype maxLength = MaxCaptionText);

}   // namespace platform
