#pragma once
// Starting the other simulator from the program folder, as both programs' File menus do.

#include <QString>

namespace modShoalmarkCommon {

// Starts the program called programName in the program folder (found ignoring case) as a process
// of its own, without arguments and without waiting; it inherits the current directory. A
// missing program shows AppFolder & name & " not found"; one that is there but cannot be started
// shows the path and the system's reason. Both titled cantRunTitle, warning icon. True when it
// was started.
bool RunProgramInFolder(const QString &programName, const QString &cantRunTitle);

}   // namespace modShoalmarkCommon
