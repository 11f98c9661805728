#pragma once
// Reading a drawing surface's picture in its own user scale: what its canvas holds, or what the
// screen shows with the overlays over it (CanvasPixels.h, whose SeenPicture takes either).

#include "support/CanvasPixels.h"

#include "platform/widgets/DrawingSurface.h"

#include <QImage>
#include <QPixmap>
