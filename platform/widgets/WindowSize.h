#pragma once
// A window's final size before it is first shown: Qt lays out a hidden window only when it is
// shown, but the programs place their windows (centred, at a corner) when they load them.

#include <QLayout>
#include <QWidget>

namespace platform {

inline void settleSize(QWidget &window)
{
    window.ensurePolished();
    if (window.layout())
        window.layout()->activate();
    window.adjustSize();
}

}   // namespace platform
