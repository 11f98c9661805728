#pragma once
// The desktop's own association of file kinds with programs: the MIME type of a file and the
// default application of a MIME type come from xdg-mime, the application's program from its
// .desktop file in the XDG data folders. Nothing is cached: every call sees the present settings.

#include <QString>

namespace platform {

// The MIME type of an existing file ("xdg-mime query filetype"); empty when it cannot be told.
QString mimeTypeOfFile(const QString &path);

// The desktop file id of the default application for a MIME type ("xdg-mime query default"),
// such as "firefox-esr.desktop"; empty when there is none.
QString defaultApplication(const QString &mimeType);

// The .desktop file of a desktop file id, searched in $XDG_DATA_HOME/applications, then in
// the applications folder of each of $XDG_DATA_DIRS (their defaults when unset); an id
// "a-b.desktop" also matches "a/b.desktop". Empty when none is found.
QString findDesktopFile(const QString &desktopId);

// The program a .desktop file starts: the first word of its Exec key (desktop entry quoting
// undone), as an absolute path of an executable file (a bare name looked up on PATH).
// Empty when the file has no such program.
QString programOfDesktopFile(const QString &desktopFilePath);

// The program of the default application for a MIME type, or for the kind of an existing file:
// an absolute path, empty when there is no association or its program is missing.
QString defaultProgramForMimeType(const QString &mimeType);
QString defaultProgramForFile(const QString &path);

} // namespace platform
