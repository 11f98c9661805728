#pragma once
// The land simulator's model readouts written into its windows: the manoeuvre window's labels
// and the range labels of the radar screen.

namespace modShoalmarkLand {

// Installs them (once; later calls do nothing).
void installWindowReadouts();

} // namespace modShoalmarkLand
