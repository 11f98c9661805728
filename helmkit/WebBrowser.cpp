#include "helmkit/WebBrowser.h"

#include "helmkit/CHelmkitApp.h"
#include "platform/Dialogs.h"
#include "platform/FileAssociation.h"
#include "platform/ProcessStart.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

#ifndef HELMKIT_SUPPORT_HOST
#error "HELMKIT_SUPPORT_HOST names the host of the support page (a build setting)"
#endif

namespace helmkitlib {

namespace {

const QString DesktopOpener = QStringLiteral("xdg-open");

bool writeAll(int fd, const char *data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// The program name as the browser sees it: the text after the last "/", or the whole path when
// it holds no "/" or only a leading one.
QString programName(const QString &path)
{
    const qsizetype last = path.lastIndexOf(QLatin1Char('/'));
    if (last < 0 || (last == 0 && path.count(QLatin1Char('/')) == 1))
        return path;
    return path.mid(last + 1);
}

}   // namespace

QString supportPageAddress()
{
    return QStringLiteral("https://" HELMKIT_SUPPORT_HOST "/support/support_title.htm");
}

QStringList FindDefaultBrowserCommand(const QString &address)
{
    const QStringList opener = {DesktopOpener, address};
    QString folder = qEnvironmentVariable("TMP");
    if (folder.isEmpty())
        folder = QDir::tempPath();
    // A new file of a random name: O_CREAT | O_EXCL never opens nor follows what is there.
    QByteArray name = QFile::encodeName(folder) + "/htmlXXXXXX.htm";
    const int fd = ::mkostemps(name.data(), 4, O_CLOEXEC);
    if (fd < 0)
        return opener;
    static const char line[] = "<HTML> <\\HTML>\n";
    bool ok = writeAll(fd, line, sizeof line - 1);
    ok = ::close(fd) == 0 && ok;
    const QStringList command = ok ? platform::defaultCommandForFile(QFile::decodeName(name), address) : QStringList();
    ok = ::unlink(name.constData()) == 0 && ok;
    if (!ok || command.isEmpty())
        return opener;
    return command;
}

bool execDefaultWebBrowser(const QString &address)
{
    const QStringList command = FindDefaultBrowserCommand(address);
    const QString &path = command.first();
    if (platform::startDetachedAs(path, programName(path), command.mid(1)))
        return true;
    const QString message = QStringLiteral("Unable to find Internet Browser");
    if (CHelmkitApp::canShowWindows())
        platform::msgBox(message, platform::MsgButtons::OK, platform::MsgIcon::None, QStringLiteral("Helmkit"));
    else
        qWarning("helmkit: %s", qPrintable(message));
    return false;
}

}   // namespace helmkitlib
