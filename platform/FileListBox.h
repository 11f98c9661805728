#pragma once
// A hidden file list box: the files of a folder that match a pattern, in name order, read again
// by Refresh. The programs keep one to list their scenarios and demonstrations.

#include <QString>
#include <QStringList>

namespace platform {

struct FileListBox {
    QString Path;
    QString Pattern = QStringLiteral("*.*");
    QStringList names;   // in name order

    // Lists the folder again; a folder that cannot be listed lists nothing.
    void Refresh();
    int ListCount() const { return static_cast<int>(names.size()); }
    // Entry i (0-based); empty outside the list.
    QString List(int i) const { return (i >= 0 && i < names.size()) ? names[i] : QString(); }
};

}   // namespace platform
