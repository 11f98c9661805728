#include "plotwake/frmBackSim.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QScreen>

frmBackSim::frmBackSim()
{
    setWindowFlags(Qt::FramelessWindowHint);
    setAutoFillBackground(true);
}

void frmBackSim::Form_Load()
{
    // The colour an empty multiple-document workspace shows.
    const QMdiArea workspace;
    QPalette p = palette();
    p.setBrush(QPalette::Window, workspace.background());
    setPalette(p);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
}
