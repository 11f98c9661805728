#pragma once
// The desktop's own association of file kinds with programs: the MIME type of a file and the
// default application of a MIME type come from xdg-mime, the application's program from its
// .desktop file in the XDG data folders. Nothing is cached: every call sees the present settings.

#include <QString>
#include <QStringList>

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

// The argument vector an Exec value (its string escapes already undone) starts for one file
// or address, target, by the desktop entry rules: words separated by blanks; a double-quoted
// part is kept whole, with \" \` \$ \\ standing for the character; %u %U %f %F become target
// (one argument when it stands alone), "%%" is "%", %i %c %k and the deprecated codes are
// dropped. Without a file or URL code, target is added as the last argument. Element 0 is the
// program as written. Empty when the value is not valid (no program, an open quote, an
// unknown field code).
QStringList expandExecLine(const QString &exec, const QString &target);

// The command of a .desktop file's Exec key for target: element 0 the program as an absolute
// path of an executable file (a bare name looked up on PATH), then its arguments. Empty when
// the file has no valid Exec key or its program is missing.
QStringList commandOfDesktopFile(const QString &desktopFilePath, const QString &target);

// The program a .desktop file starts: element 0 of its command. Empty when there is none.
QString programOfDesktopFile(const QString &desktopFilePath);

// The program of the default application for a MIME type, or for the kind of an existing file:
// an absolute path, empty when there is no association or its program is missing.
QString defaultProgramForMimeType(const QString &mimeType);
QString defaultProgramForFile(const QString &path);

// The command of the default application for the kind of an existing file, to open target
// (see commandOfDesktopFile); empty when there is no association or its program is missing.
QStringList defaultCommandForFile(const QString &path, const QString &target);

// Whether the desktop has a web browser: a default application whose program is there, for web
// pages ("text/html") or for "https" addresses.
bool webBrowserAvailable();

}   // namespace platform
