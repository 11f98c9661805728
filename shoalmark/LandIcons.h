#pragma once
// The small pictures of the main window's picture buttons and lamps, drawn by the program.

#include <QIcon>

namespace landicons {

QIcon lamp(bool green);
QIcon radarView();          // shown on the view button in Chart View: go to the radar screen
QIcon chartView();          // shown in Screen View: go back to the chart
QIcon scan(bool on);        // the chart-scan button's picture
QIcon arrow(int degrees);   // pan buttons: 0 up, 90 right, 180 down, 270 left
QIcon centre();
QIcon chartsHelp();
QIcon tutorial();

}   // namespace landicons
