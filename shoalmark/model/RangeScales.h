#pragma once
// The land radar's eight range scales, 0.25 to 24 nm, with their rings.

#include "shoalmark/model/clsRange.h"

#include "platform/Collection.h"

namespace modShoalmarkLand {

// Adds the scales in menu order (iMenuSubscript 0 to 7), each under its title, which is also the
// caption of its menu item.
void AddRangeScales(platform::Collection<clsRange> &scales);

}   // namespace modShoalmarkLand
