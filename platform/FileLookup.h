#pragma once
// Finding a file inside a folder as a file system that ignores case would: the exact name
// first, then the file whose name matches without regard to case.

#include <QString>
#include <optional>

namespace platform {

// Whether name names an entry directly inside a folder: not empty, not "." or "..", and
// without "/", "\" or NUL.
bool isPlainFileName(const QString &name);

// The path of the file called name in folder (folder joined with the name as it is on disk):
// the exact name when such a file exists, else the file whose name matches without regard to
// case, the first in name order when several do. Nothing when none does, when the folder does
// not exist, or when name is not a plain file name.
std::optional<QString> findFile(const QString &folder, const QString &name);

// Whether findFile finds the file.
bool fileExists(const QString &folder, const QString &name);

// The folder and the name with one "/" between them (none added when the folder is empty).
QString joinPath(const QString &folder, const QString &name);

}   // namespace platform
