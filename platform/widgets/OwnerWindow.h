#pragma once
// Floating panels and tool windows owned by a main window: they stay above it, move to the back
// and front with it and close with it, but keep their own place on the screen.

class QWidget;

namespace platform {

// Makes owner the owner of window (a top-level window becomes a tool window of it). The window
// keeps its place; nothing happens when owner owns it already.
void setOwner(QWidget &window, QWidget &owner);

// Gives a window another owner (nullptr: none, a window of its own again) and returns the one it
// had, as the desktop's call that sets a window's owner does. A shown window stays shown, in
// its place.
QWidget *exchangeOwner(QWidget &window, QWidget *owner);

}   // namespace platform
