#pragma once
// Placement of widgets in twips, as the windows' layouts are designed: left, top, width and
// height relative to the parent, converted at 15 twips a pixel.

#include "platform/Twips.h"

#include <QWidget>

namespace platform {

inline double leftTw(const QWidget *w)
{
    return pixelsToTwips(w->x());
}
inline double topTw(const QWidget *w)
{
    return pixelsToTwips(w->y());
}
inline double widthTw(const QWidget *w)
{
    return pixelsToTwips(w->width());
}
inline double heightTw(const QWidget *w)
{
    return pixelsToTwips(w->height());
}

inline void setLeftTw(QWidget *w, double twips)
{
    w->move(twipsToPixels(twips), w->y());
}
inline void setTopTw(QWidget *w, double twips)
{
    w->move(w->x(), twipsToPixels(twips));
}
inline void setWidthTw(QWidget *w, double twips)
{
    w->resize(std::max(0, twipsToPixels(twips)), w->height());
}
inline void setHeightTw(QWidget *w, double twips)
{
    w->resize(w->width(), std::max(0, twipsToPixels(twips)));
}
inline void setGeometryTw(QWidget *w, double left, double top, double width, double height)
{
    w->setGeometry(twipsToPixels(left), twipsToPixels(top), std::max(0, twipsToPixels(width)),
                   std::max(0, twipsToPixels(height)));
}

}   // namespace platform
