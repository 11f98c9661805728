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
        default:
            out += c;
            out += next;
            break;
        }
    }
    return out;
}

bool isExecBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}

// The Exec value of the [Desktop Entry] group, its string escapes undone; null when there is none.
QString execValueOfDesktopFile(const QString &desktopFilePath)
{
    QFile file(desktopFilePath);
    if (file.size() > MaxDesktopFileSize || !file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.read(MaxDesktopFileSize));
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
        return unescapeValue(line.mid(eq + 1).trimmed());
    }
    return {};
}

// The program of a command: an absolute path, or a bare name looked up on PATH; a relative
// path is not allowed in an Exec value.
QString resolveProgram(const QString &program)
{
    if (program.isEmpty() || (program.contains(QLatin1Char('/')) && !QDir::isAbsolutePath(program)))
        return {};
    return findProgram(program);
}

}   // namespace

QString mimeTypeOfFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return {};
    // The absolute path keeps a name beginning with "-" from being read as an option.
    const QString answer = askXdgMime({QStringLiteral("query"), QStringLiteral("filetype"), info.absoluteFilePath()});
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
        QDirIterator it(applications, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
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

QStringList expandExecLine(const QString &exec, const QString &target)
{
    QStringList arguments;
    QString word;
    bool inWord = false;   // a word has begun, even if it may stay empty ("" or %u)
    bool targetPlaced = false;
    const qsizetype n = exec.size();

    // The field code after the "%" at i, which it steps over; false for one the rules do not know.
    const auto fieldCode = [&](qsizetype &i) {
        if (i + 1 >= n)
            return false;   // a lone "%" at the end
        const QChar code = exec[++i];
        if (code == QLatin1Char('%')) {
            word += code;
            inWord = true;
        } else if (QStringView(u"uUfF").contains(code)) {
            word += target;   // one address: the list codes give it as one argument too
            inWord = true;
            targetPlaced = true;
        } else if (!QStringView(u"ickdDnNvm").contains(code)) {
            return false;
        }
        // Icon, name, desktop file location and the deprecated codes are dropped.
        return true;
    };

    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = exec[i];
        if (isExecBlank(c)) {
            if (inWord)
                arguments << word;
            word.clear();
            inWord = false;
        } else if (c == QLatin1Char('"')) {
            inWord = true;
            for (++i;; ++i) {
                if (i >= n)
                    return {};   // no closing quote
                const QChar q = exec[i];
                if (q == QLatin1Char('"'))
                    break;
                if (q == QLatin1Char('\\') && i + 1 < n && QStringView(u"\"`$\\").contains(exec[i + 1]))
                    word += exec[++i];
                else if (q == QLatin1Char('%') && !fieldCode(i))
                    return {};
                else if (q != QLatin1Char('%'))
                    word += q;
            }
        } else if (c == QLatin1Char('%')) {
            if (!fieldCode(i))
                return {};
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        arguments << word;
    if (arguments.isEmpty())
        return {};
    if (!targetPlaced)
        arguments << target;
    return arguments;
}

QStringList commandOfDesktopFile(const QString &desktopFilePath, const QString &target)
{
    QStringList command = expandExecLine(execValueOfDesktopFile(desktopFilePath), target);
    if (command.isEmpty())
        return {};
    command[0] = resolveProgram(command[0]);
    if (command[0].isEmpty())
        return {};
    return command;
}

QString programOfDesktopFile(const QString &desktopFilePath)
{
    return commandOfDesktopFile(desktopFilePath, QString()).value(0);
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

QStringList defaultCommandForFile(const QString &path, const QString &target)
{
    const QString desktopFile = findDesktopFile(defaultApplication(mimeTypeOfFile(path)));
    return desktopFile.isEmpty() ? QStringList() : commandOfDesktopFile(desktopFile, target);
}

bool webBrowserAvailable()
{
    return !defaultProgramForMimeType(QStringLiteral("text/html")).isEmpty()
           || !defaultProgramForMimeType(QStringLiteral("x-scheme-handler/https")).isEmpty();
}

}   // namespace platform
