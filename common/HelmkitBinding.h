#pragma once
// The programs' calls into the support library libhelmkit.so. The library is loaded, and each
// export looked up by name, on the export's first call, not at start: the program folder is
// searched first (modShoalmarkCommon::AppFolder()), then the standard library search path. A missing library is run-time error
// 53 "File not found: libhelmkit.so", a missing export error 453 "Can't find DLL entry point
// <name> in libhelmkit.so" (platform::RuntimeError), raised at that call.

#include <QString>

namespace helmkit {

inline constexpr const char *LibraryFileName = "libhelmkit.so";

// Forgets the lookups made so far, so that the next call looks again, in the AppFolder() of
// that time (tests). A library already loaded stays loaded.
void resetBinding();

// The address of an export, loading the library when needed; throws as said above.
void *entryPoint(const char *exportName);

int InUse(const QString &name);
int KvHtmlHelp(const QString &location);
int ExecDefaultWebBrowser(const QString &address);
int TechSupportOnTheWeb();
int TestForAcrobat50(int a = 0, int b = 0, int c = 0, int d = 0, int e = 0);
int TestForAcrobat(int a = 0, int b = 0, int c = 0, int d = 0, int e = 0);
int TestForAcrobat16(int a = 0, int b = 0, int c = 0, int d = 0, int e = 0);

// For callers with no error handling of their own (the help handlers): a missing library or
// export shows its error text in a message box (critical icon, OK) instead of escaping, and
// the result is 0. A launch that would start nothing says which program is missing
// (modShoalmarkCommon::MissingProgramMessage, critical icon): KvHtmlHelp when no help viewer
// was started ("Can't open help"); ExecDefaultWebBrowser, without calling the library, when the
// desktop has no web browser ("Can't open web page"; platform::webBrowserAvailable).
namespace guarded {
int KvHtmlHelp(const QString &location);
int ExecDefaultWebBrowser(const QString &address);
}   // namespace guarded

}   // namespace helmkit
