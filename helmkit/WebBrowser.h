#pragma once
// Starting the desktop's web browser on an address.

#include <QString>

namespace helmkitlib {

// The maker's support page.
QString supportPageAddress();

// The program of the desktop's association for web pages, asked about a fresh temporary
// ".htm" file in the folder that TMP names (else the system's temporary folder). "xdg-open",
// the desktop's opener, when there is no association or the temporary file fails.
QString FindDefaultBrowserPath();

// Starts FindDefaultBrowserPath() with its bare file name as argv[0] and the address as the one
// argument; shows "Unable to find Internet Browser" when it cannot be started. True when started.
bool execDefaultWebBrowser(const QString &address);

} // namespace helmkitlib
