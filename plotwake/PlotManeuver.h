#pragma once
// The plotting simulator's own handlers of the shared manoeuvre window: Execute writes the order
// into the vessel tables for the tick to carry out, the turn buttons start from the vessel's
// ordered course, the echo line of the vessel turns red while the window is open, and the CPA
// data panel shows the relative motion of a target.

namespace modRadar {

// Installs them into frmManeuver (again after a test put others in; installing twice is harmless).
void installPlotManeuver();

// The vessel the manoeuvre window is (or was last) open for, -1 when it names none in the tables.
// Its readouts and entry boxes belong to that vessel alone.
int ManeuverWindowVessel();

}   // namespace modRadar
