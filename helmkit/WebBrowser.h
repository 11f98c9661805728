#pragma once
// Starting the desktop's web browser on an address.

#include <QString>
#include <QStringList>

namespace helmkitlib {

// The maker's support page.
QString supportPageAddress();

// The command that opens address in the desktop's association for web pages, asked about a
// fresh temporary ".htm" file in the folder that TMP names (else the system's temporary
// folder): the program's path, then the arguments of its desktop entry's Exec line with the
// address in place of its file or URL code (see platform::commandOfDesktopFile). "xdg-open",
// the desktop's opener, and the address when there is no association or the temporary file
// fails.
QStringList FindDefaultBrowserCommand(const QString &address);

// Starts FindDefaultBrowserCommand(address) without a shell, with the program's bare file
// name as argv[0]; shows "Unable to find Internet Browser" when it cannot be started. True
// when started.
bool execDefaultWebBrowser(const QString &address);

}   // namespace helmkitlib
