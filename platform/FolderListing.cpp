#include "platform/FolderListing.h"

#include "platform/RuntimeError.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace platform {

bool matchesPattern(const QString &name, const QString &pattern)
{
    if (pattern.isEmpty())
        return true;
    const QString n = name.toCaseFolded();
    const QString p = pattern.toCaseFolded();
    // Greedy match that backs up to the last "*" on a mismatch.
    qsizetype i = 0, j = 0, starAt = -1, resumeAt = 0;
    while (i < n.size()) {
        if (j < p.size() && (p[j] == u'?' || (p[j] != u'*' && p[j] == n[i]))) {
            ++i;
            ++j;
        } else if (j < p.size() && p[j] == u'*') {
            starAt = j++;
            resumeAt = i;
        } else if (starAt >= 0) {
            j = starAt + 1;
            i = ++resumeAt;
        } else {
            return false;
        }
    }
    while (j < p.size() && p[j] == u'*')
        ++j;
    return j == p.size();
}

bool precedesByName(const QString &a, const QString &b)
{
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

QStringList listFiles(const QString &folder, const QString &pattern)
{
    const QFileInfo info(folder.isEmpty() ? QStringLiteral(".") : folder);
    if (!info.isDir())
        raiseError(err::PathNotFound);
    QStringList names;
    const QStringList entries = QDir(info.filePath()).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString &e : entries) {
        if (!e.startsWith(u'.') && matchesPattern(e, pattern))
            names.append(e);
    }
    std::sort(names.begin(), names.end(), precedesByName);
    return names;
}

}   // namespace platform
