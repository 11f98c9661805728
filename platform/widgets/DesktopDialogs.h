#pragma once
// The desktop's message box, input box, file dialog and modal showing, as the default responder
// of the dialog layer (platform/Dialogs.h). The application object installs it.

namespace platform {

class Responder;

Responder &desktopResponder();
// Makes the desktop responder the default one of this copy of the dialog layer.
void installDesktopDialogs();

}   // namespace platform
