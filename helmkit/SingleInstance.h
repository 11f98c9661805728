#pragma once
// The single-instance lock: one per user and name, held by the first process that asks for it
// until that process ends (however it ends).

#include <string>

namespace helmkitlib {

// 1 when another process holds the lock, 0 when this process holds it. Only the first call's
// name is used. When no lock can be made at all the name counts as not in use (0), so that a
// broken runtime folder never keeps the programs from starting.
int inUse(const std::string &name);

}   // namespace helmkitlib
