#pragma once
// The files of a folder that match a pattern such as "*.tsd", as the programs' file lists show them.

#include <QString>
#include <QStringList>

namespace platform {

// Whether a file name matches a pattern, without regard to case: "*" stands for any run of
// characters (none included), "?" for any one character, everything else for itself.
// An empty pattern matches every name.
bool matchesPattern(const QString &name, const QString &pattern);

// The order of file lists: by name without regard to case, ties by the exact name.
bool precedesByName(const QString &a, const QString &b);

// The names (not paths) of the files in folder that match pattern, in name order. Only files
// (and links to files) count; hidden files, whose names begin with ".", are left out.
// Error 76 (Path not found) when the folder does not exist.
QStringList listFiles(const QString &folder, const QString &pattern);

}   // namespace platform
