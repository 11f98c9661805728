#include "platform/FileAssociation.h"

#include "platform/ProcessStart.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

namespace platform {

namespace {

constexpr int XdgMimeTimeoutMs = 10000;
constexpr qint64 MaxDesktopFileSize = 1 << 20;

// The first line xdg-mime prints for the arguments; empty on any failure.
QString askXdgMime(const QStringList &arguments)
{
    const QString program = findProgram(QStringLiteral("xdg-mime"));
    if (program.isEmpty())
        return {};
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForFinished(XdgMimeTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    const QString output = QString::fromLocal8Bit(process.readAllStandardOutput());
    return output.section(QLatin1Char('\n'), 0, 0).trimmed();
}

QStringList dataFolders()
{
    QStringList folders;
    QString home = qEnvironmentVariable("XDG_DATA_HOME");
    if (home.isEmpty() || !QDir::isAbsolutePath(home))
        home = QDir::homePath() + QStringLiteral("/.local/share");
    folders << home;
    QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dirs.isEmpty())
        dirs = QStringLiteral("/usr/local/share:/usr/share");
    for (const QString &d : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(d))   // relative entries are invalid and ignored
            folders << d;
    }
    return folders;
}

// Undoes the escapes of a desktop entry string value (\s \n \t \r \\).
QString unescapeValue(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            out += c;
            continue;
        }
        const QChar next = value[++i];
        switch (next.unicode()) {
        case 's': out += QLatin1Char(' '); break;
        case 'n': out += QLatin1Char('\n'); break;
        case 't': out += QLatin1Char('\t'); break;
        case 'r': out += QLatin1Char('\r'); break;
        case '\\': out += QLatin1Char('\\'); break;
        default: out += c; out += next; break;
        }
    }
    return out;
}

// The first word of an Exec value: a double-quoted word (with \" \` \$ \\ inside) or the text
// up to the first blank.
QString firstExecWord(const QString &exec)
{
    qsizetype i = 0;
    while (i < exec.size() && (exec[i] == QLatin1Char(' ') || exec[i] == QLatin1Char('\t')))
        ++i;
    QString word;
    if (i < exec.size() && exec[i] == QLatin1Char('"')) {
        for (++i; i < exec.size(); ++i) {
            const QChar c = exec[i];
            if (c == QLatin1Char('"'))
                return word;
            if (c == QLatin1Char('\\') && i + 1 < exec.size())
                word += exec[++i];
            else
                word += c;
        }
        return {};   // no closing quote: not a valid Exec value
    }
    while (i < exec.size() && exec[i] != QLatin1Char(' ') && exec[i] != QLatin1Char('\t'))
        word += exec[i++];
    return word;
}

} // namespace

QString mimeTypeOfFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return {};
    // The absolute path keeps a name beginning with "-" from being read as an option.
    const QString answer = askXdgMime({QStringLiteral("query"), QStringLiteral("filetype"),
                                       info.absoluteFilePath()});
    return answer.section(QLatin1Char(';'), 0, 0).trimmed();
}

QString defaultApplication(const QString &mimeType)
{
    if (mimeType.isEmpty())
        return {};
    const QString answer = askXdgMime({QStringLiteral("query"), QStringLiteral("default"), mimeType});
    const QString id = answer.section(QLatin1Char(';'), 0, 0).trimmed();
    if (!id.endsWith(QLatin1String(".desktop")) || id.contains(QLatin1Char('/')))
        return {};
    return id;
}

QString findDesktopFile(const QString &desktopId)
{
    if (desktopId.isEmpty() || desktopId.contains(QLatin1Char('/')))
        return {};
    for (const QString &folder : dataFolders()) {
        const QString applications = folder + QStringLiteral("/applications");
        const QFileInfo direct(applications + QLatin1Char('/') + desktopId);
        if (direct.isFile())
            return direct.absoluteFilePath();
        // Files in subfolders have ids with "-" in place of "/".
        const QDir base(applications);
        QDirIterator it(applications, {QStringLiteral("*.desktop")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            QString id = base.relativeFilePath(file);
            id.replace(QLatin1Char('/'), QLatin1Char('-'));
            if (id == desktopId)
                return QFileInfo(file).absoluteFilePath();
        }
    }
    return {};
}

QString programOfDesktopFile(const QString &desktopFilePath)
{
    QFile file(desktopFilePath);
    if (file.size() > MaxDesktopFileSize || !file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    bool inEntry = false;
    for (const QString &raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inEntry || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0 || line.left(eq).trimmed() != QLatin1String("Exec"))
            continue;
        const QString program = firstExecWord(unescapeValue(line.mid(eq + 1).trimmed()));
        // Exec names a program by absolute path or by a bare name on PATH, nothing else.
        if (program.isEmpty() || (program.contains(QLatin1Char('/')) && !QDir::isAbsolutePath(program)))
            return {};
        return findProgram(program);
    }
    return {};
}

QString defaultProgramForMimeType(const QString &mimeType)
{
    const QString desktopFile = findDesktopFile(defaultApplication(mimeType));
    return desktopFile.isEmpty() ? QString() : programOfDesktopFile(desktopFile);
}

QString defaultProgramForFile(const QString &path)
{
    const QString mimeType = mimeTypeOfFile(path);
    return mimeType.isEmpty() ? QString() : defaultProgramForMimeType(mimeType);
}

} // namespace platform
