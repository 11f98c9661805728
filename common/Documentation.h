#pragma once
// The documentation folder beside the programs ("Tessaran Docs": compiled help, tutorial and the
// manual) and the pieces both programs use to reach it. Each program keeps its own captions and
// decides which file and topic a command opens.
//
//   KvHtmlHelp-style location:  HelpLocation("shoalmarkhelp.chm", "set_vessels.htm")
//                               gives "Tessaran Docs/shoalmarkhelp.chm::html/set_vessels.htm"
//   the manual:                 OpenDocument("shoalmarkmanual.pdf", "Can't open manual")

#include <QString>

namespace modShoalmarkCommon {

// The folder's name, as the help locations and the messages write it.
extern const QString DocsFolder;

// The help location of a file of the documentation folder, relative to the program folder:
// "Tessaran Docs/" & file, followed by "::html/" & topic when a topic is given.
QString HelpLocation(const QString &sFile, const QString &sContext = QString());

// The path of a file of the documentation folder: AppFolder & "Tessaran Docs/" & file (the file
// as it is named on disk when only its case differs). Whether it exists: DocsFileExists.
QString DocsFilePath(const QString &sFile);
bool DocsFileExists(const QString &sFile);

// The path as the programs' messages name it: AppFolder & "Tessaran Docs/" & file.
QString DocsFileShown(const QString &sFile);

// The programs the documentation needs from the desktop.
enum class NeededProgram { PdfViewer, HelpViewer, WebBrowser };

// What the user is told when the desktop has no program of that kind: which kind is missing
// and the Debian package that provides one.
QString MissingProgramMessage(NeededProgram kind);

// Opens a file of the documentation folder with the desktop's program for its kind (the command
// of its desktop entry, the file's path as one argument in place of its file code; no shell),
// without waiting. A missing file shows
// "File " & DocsFileShown(file) & " not found"; a desktop without a program for the kind shows
// MissingProgramMessage (for a PDF file; another kind is named by its suffix); a program that
// cannot be started shows its path and the system's reason. Each titled title, critical icon.
// True when a program was started.
bool OpenDocument(const QString &sFile, const QString &title);

// Makes the program folder the current directory, as a desktop start of the program does; the
// help locations are relative to it (helmkit's KvHtmlHelp keeps it from call to call).
void StartInProgramFolder();

}   // namespace modShoalmarkCommon
