#pragma once
// The exports of libhelmkit.so: plain C names, zero-terminated text in (only read, never kept),
// whole numbers out. Nothing else is visible outside the library.

#define HELMKIT_EXPORT extern "C" __attribute__((visibility("default")))

// 1 when another process holds the single-instance lock of the name, 0 when this one holds it.
// The first call's name is the process's for good; later calls only repeat the test.
HELMKIT_EXPORT int InUse(const char *name);

// Opens a compiled help file, optionally at a topic ("folder/file.chm::topic.htm"), after
// putting back the current directory of the previous call; leaves the help file's folder as
// the current directory. 1 when a viewer was started.
HELMKIT_EXPORT int KvHtmlHelp(const char *location);

// Starts the desktop's web browser on the address. 1 when it was started; on failure a message
// says so and the result is 0.
HELMKIT_EXPORT int ExecDefaultWebBrowser(const char *address);

// The browser on the maker's support page.
HELMKIT_EXPORT int TechSupportOnTheWeb(void);

// 1 when a PDF reader is installed; else shows the installation check dialog and gives 0.
// The arguments are not read.
HELMKIT_EXPORT unsigned char TestForAcrobat50(int, int, int, int, int);
HELMKIT_EXPORT int TestForAcrobat(int, int, int, int, int);
HELMKIT_EXPORT int TestForAcrobat16(int, int, int, int, int);
