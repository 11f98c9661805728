#include "helmkit/HelpViewer.h"

#include "platform/FileAssociation.h"
#include "platform/ProcessStart.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <unistd.h>
#include <vector>

namespace helmkitlib {

std::string SavedHelpDirectory;

namespace {

std::string currentDirectory()
{
    std::vector<char> buffer(4096);
    for (;;) {
        if (::getcwd(buffer.data(), buffer.size()))
            return buffer.data();
        if (errno != ERANGE)
            return {};
        buffer.resize(buffer.size() * 2);
    }
}

// Failed changes are ignored: the viewer then reports the missing file itself.
void changeDirectory(const std::string &folder)
{
    [[maybe_unused]] const int ignored = ::chdir(folder.c_str());
}

struct Viewer {
    const char *program;
    QStringList (*arguments)(const QString &file, const QString &topic);
    const char *environment = nullptr;   // a setting "NAME=value" the viewer needs, or none
};

QStringList xchmArguments(const QString &file, const QString &topic)
{
    if (topic.isEmpty())
        return {file};
    return {QStringLiteral("file:") + file + QStringLiteral("#xchm:") + topic};
}

QStringList kchmArguments(const QString &file, const QString &topic)
{
    if (topic.isEmpty())
        return {file};
    return {QStringLiteral("-showPage"), topic, file};
}

const Viewer KnownViewers[] = {
    // wxWidgets takes the type of a ".htm" page from the desktop's MIME database, where XHTML
    // claims the extension too, and then shows every page as text; its own table reads it as HTML.
    {"xchm", xchmArguments, "wx_filesys_no_mimetypesmanager=1"},
    {"kchmviewer", kchmArguments},
    {"uchmviewer", kchmArguments},
};

}   // namespace

std::string viewerText(const std::string &location)
{
    std::string text = location;
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos) {
        const std::size_t slash = text.rfind('/');
        if (slash != std::string::npos)
            text.erase(0, slash + 1);
        return text;
    }
    if (colon + 1 >= text.size() || text[colon + 1] != '/')
        text = text.substr(0, colon + 1) + '/' + text.substr(colon + 1);
    const std::size_t slash = text.rfind('/', colon);
    if (slash != std::string::npos && slash > 0)
        text.erase(0, slash + 1);
    return text;
}

bool startHelpViewer(const std::string &text)
{
    const QString help = QString::fromLocal8Bit(text);
    const qsizetype separator = help.lastIndexOf(QLatin1String("::"));
    const QString file = separator < 0 ? help : help.left(separator);
    const QString topic = separator < 0 ? QString() : help.mid(separator + 2);
    if (file.isEmpty())
        return false;
    // An absolute path, for every viewer: none mistakes a name beginning with "-" for an option.
    const QString path = QDir::current().absoluteFilePath(file);

    const QString setting = qEnvironmentVariable("HELMKIT_HELP_VIEWER");
    if (!setting.isEmpty()) {
        const QString located = separator < 0 ? path : path + QStringLiteral("::") + topic;
        return platform::startDetachedAs(setting, QFileInfo(setting).fileName(), {located});
    }

    for (const Viewer &viewer : KnownViewers) {
        const QString name = QString::fromLatin1(viewer.program);
        const QString program = platform::findProgram(name);
        if (program.isEmpty())
            continue;
        const QStringList environment =
            viewer.environment ? QStringList{QString::fromLatin1(viewer.environment)} : QStringList{};
        if (platform::startDetachedWithEnvironment(program, name, viewer.arguments(path, topic), environment))
            return true;
    }

    // The desktop's own program for the file's kind, given the file only. Not its opener
    // (xdg-open): that starts even where nothing can show the file, and then fails unseen.
    const QStringList command = platform::defaultCommandForFile(path, path);
    return !command.isEmpty() && platform::startDetached(command.first(), command.mid(1));
}

bool openHelp(const std::string &location)
{
    if (!SavedHelpDirectory.empty())
        changeDirectory(SavedHelpDirectory);
    SavedHelpDirectory = currentDirectory();

    // The folder: the location cut at its last ":", then at its last "/" (else "\").
    std::string folder = location;
    const std::size_t colon = folder.rfind(':');
    if (colon != std::string::npos)
        folder.resize(colon);
    std::size_t separator = folder.rfind('/');
    if (separator == std::string::npos)
        separator = folder.rfind('\\');
    if (separator != std::string::npos) {
        folder.resize(separator);
        changeDirectory(folder);
    }

    return startHelpViewer(viewerText(location));
}

}   // namespace helmkitlib
