#pragma once
// The pictures of the radar window's hold buttons and its sea-state pictures, drawn by the
// program.

#include <QIcon>
#include <QPixmap>

namespace radaricons {

// EBL turning clockwise or anticlockwise; VRM growing or shrinking. Disabled: greyed out.
QIcon eblClockwise(bool enabled);
QIcon eblAnticlockwise(bool enabled);
QIcon vrmOut(bool enabled);
QIcon vrmIn(bool enabled);

// The sea under a sky: 0 calm, 1 moderate, 2 heavy.
QPixmap seaState(int state);

}   // namespace radaricons
