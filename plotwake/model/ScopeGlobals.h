#pragma once
// The scope's drawing (RadarPicture.h) bound to the plotting simulator's globals
// (RadarGlobals.h) and the shared bearing mode: what the program draws its scope from and where
// it keeps what the drawing leaves, given once for the procedure group, the tests and the
// benchmarks alike.

#include "plotwake/model/RadarPicture.h"

namespace modRadar {

// The scope of the globals on a picture and the controls over it. The flag of an open
// collision message is the caller's. Bound by reference: the globals are read when this is
// made, the vessel tables and what the drawing writes as the drawing goes.
RadarScope ScopeOfGlobals(platform::Canvas &picture, ScopeOverlays &overlays, bool &collisionMessageOpen);

}   // namespace modRadar
