#include "common/Documentation.h"

#include "common/modShoalmarkCommon.h"
#include "platform/Dialogs.h"
#include "platform/FileAssociation.h"
#include "platform/FileLookup.h"
#include "platform/ProcessStart.h"

#include <QDir>

namespace modShoalmarkCommon {

const QString DocsFolder = QStringLiteral("Tessaran Docs");

QString HelpLocation(const QString &sFile, const QString &sContext)
{
    QString location = DocsFolder + QLatin1Char('/') + sFile;
    if (!sContext.isEmpty())
        location += QStringLiteral("::html/") + sContext;
    return location;
}

QString DocsFilePath(const QString &sFile)
{
    const QString folder = AppFolder() + DocsFolder;
    return platform::findFile(folder, sFile).value_or(folder + QLatin1Char('/') + sFile);
}

bool DocsFileExists(const QString &sFile)
{
    return platform::fileExists(AppFolder() + DocsFolder, sFile);
}

QString DocsFileShown(const QString &sFile)
{
    return AppFolder() + DocsFolder + QLatin1Char('/') + sFile;
}

bool OpenDocument(const QString &sFile, const QString &missingTitle)
{
    if (!DocsFileExists(sFile)) {
        platform::msgBox(QStringLiteral("File ") + DocsFileShown(sFile) + QStringLiteral(" not found"),
                         platform::MsgButtons::OK, platform::MsgIcon::Critical, missingTitle);
        return false;
    }
    const QString path = DocsFilePath(sFile);
    const QStringList command = platform::defaultCommandForFile(path, path);
    if (command.isEmpty())
        return false;
    return platform::startDetached(command.first(), command.mid(1));
}

void StartInProgramFolder()
{
    QDir::setCurrent(AppFolder());
}

} // namespace modShoalmarkCommon
