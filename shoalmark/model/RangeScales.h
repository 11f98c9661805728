#pragma once
// The land radar's eight range scales, 0.25 to 24 nm, with their rings.

#include "shoalmark/model/clsRange.h"

#include <memory>
#include <vector>

namespace modShoalmarkLand {

// The scales in menu order (iMenuSubscript 0 to 7), each titled as its menu item.
std::vector<std::unique_ptr<clsRange>> MakeRangeScales();

} // namespace modShoalmarkLand
