#include "platform/FileLookup.h"

#include "platform/FolderListing.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

bool isPlainFileName(const QString &name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') && !name.contains(u'\\')
           && !name.contains(QChar(0));
}

QString joinPath(const QString &folder, const QString &name)
{
    if (folder.isEmpty() || folder.endsWith(u'/'))
        return folder + name;
    return folder + u'/' + name;
}

std::optional<QString> findFile(const QString &folder, const QString &name)
{
    if (!isPlainFileName(name))
        return std::nullopt;
    const QString exact = joinPath(folder, name);
    if (QFileInfo(exact).isFile())
        return exact;
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    if (!dir.exists())
        return std::nullopt;
    std::optional<QString> best;
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString &e : entries) {
        if (QString::compare(e, name, Qt::CaseInsensitive) == 0 && (!best || precedesByName(e, *best)))
            best = e;
    }
    if (!best)
        return std::nullopt;
    return joinPath(folder, *best);
}

bool fileExists(const QString &folder, const QString &name)
{
    return findFile(folder, name).has_value();
}

}   // namespace platform
