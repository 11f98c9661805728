#pragma once
// The land simulator's own handlers of the shared manoeuvre window: Execute orders the vessel
// through clsVessel, the turn buttons start from its ordered course, the window opens at the
// main window's top right.

namespace modShoalmarkLand {

// Installs them into frmManeuver (again after a test put others in; installing twice is harmless).
void installLandManeuver();

}   // namespace modShoalmarkLand
