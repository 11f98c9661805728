#pragma once
// The land simulator's model readouts written into its windows: the manoeuvre window's labels,
// the range labels of the radar screen, the steering window's speed and the time-factor list.

namespace modShoalmarkLand {

class LandReadouts;

// Installs them (once; later calls do nothing).
void installWindowReadouts();
// The readouts into the windows, for procedures that take them as a parameter.
LandReadouts &windowReadouts();

} // namespace modShoalmarkLand
