#pragma once
// What the test support needs from windows: the scripted responder shows a modal window while
// its action runs and hides it afterwards. The entry point with windows installs it.

namespace testsupport {

void installWindowSupport();

}   // namespace testsupport
