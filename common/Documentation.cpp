#include "common/Documentation.h"

#include "common/modShoalmarkCommon.h"
#include "platform/Dialogs.h"
#include "platform/FileAssociation.h"
#include "platform/FileLookup.h"
#include "platform/ProcessStart.h"

#include <QDir>
#include <QFileInfo>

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

QString MissingProgramMessage(NeededProgram kind)
{
    struct Advice {
        const char *what;      // the kind of program, as the user knows it
        const char *files;     // what it opens
        const char *package;   // a Debian package that provides one
    };
    static const Advice advice[] = {
        {"PDF viewer", "PDF files", "evince"},
        {"help viewer", "compiled help (.chm) files", "xchm"},
        {"web browser", "web pages", "firefox-esr"},
    };
    const Advice &a = advice[static_cast<int>(kind)];
    return QStringLiteral("No program to open %1 was found. Install a %2, for example the Debian package "
                          "\"%3\" (sudo apt-get install %3), then try again.")
        .arg(QLatin1String(a.files), QLatin1String(a.what), QLatin1String(a.package));
}

bool OpenDocument(const QString &sFile, const QString &title)
{
    const auto report = [&title](const QString &text) {
        platform::msgBox(text, platform::MsgButtons::OK, platform::MsgIcon::Critical, title);
        return false;
    };
    if (!DocsFileExists(sFile))
        return report(QStringLiteral("File ") + DocsFileShown(sFile) + QStringLiteral(" not found"));
    const QString path = DocsFilePath(sFile);
    const QStringList command = platform::defaultCommandForFile(path, path);
    if (command.isEmpty()) {
        const QString suffix = QFileInfo(sFile).suffix();
        return report(suffix.compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0
                          ? MissingProgramMessage(NeededProgram::PdfViewer)
                          : QStringLiteral("No program to open .%1 files was found.").arg(suffix));
    }
    QString reason;
    if (platform::startDetachedAs(command.first(), command.first(), command.mid(1), &reason))
        return true;
    return report(command.first() + QStringLiteral(" could not be started: ") + reason);
}

void StartInProgramFolder()
{
    QDir::setCurrent(AppFolder());
}

}   // namespace modShoalmarkCommon
