#pragma once
// The desktop's beep. Tests replace it by a hook that counts the beeps.

#include <functional>

namespace platform {

void beep();

// Installs a hook run instead of the desktop's beep; an empty hook restores the beep.
void setBeepHook(std::function<void()> hook);

}   // namespace platform
