#include "platform/TextOutput.h"

#include "platform/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

// Text waits here before it goes to the file in one piece; scenarios and discussions fit whole.
constexpr qsizetype PendingLimit = 64 * 1024;

// Failures to write or sync the data, from the system's own error.
int errorNumberOfWriteError(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT: return err::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS: return err::PermissionDenied;
    default: return err::DeviceIoError;
    }
}

// Failures to make the temporary file or to put it in place of the file.
int errorNumberOfFolderError(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT: return err::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS: return err::PermissionDenied;
    default: return err::PathFileAccessError;
    }
}

// The permissions a new file gets: read and write for all, less the process's umask.
mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}   // namespace

TextOutput::TextOutput(const QString &path)
{
    const QFileInfo info(path);
    if (!info.dir().exists())
        raiseError(err::PathNotFound);
    m_path = QFile::encodeName(info.filePath());

    // The entry itself, not what a link there points to: a link is replaced like a file.
    struct stat entry {};
    const bool exists = ::lstat(m_path.constData(), &entry) == 0;
    const bool regularFile = exists && S_ISREG(entry.st_mode);
    if (exists && S_ISDIR(entry.st_mode))
        raiseError(err::PathFileAccessError);
    if (regularFile && ::access(m_path.constData(), W_OK) != 0)
        raiseError(errno == EACCES || errno == EPERM || errno == EROFS ? err::PermissionDenied
                                                                       : err::PathFileAccessError);

    // Hidden and with a suffix, so that no listing of the programs' files by pattern shows it.
    QByteArray name = QFile::encodeName(info.dir().filePath(QLatin1Char('.') + info.fileName())) + ".XXXXXX";
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        raiseError(errno == ENOENT || errno == ENOTDIR ? err::PathNotFound : errorNumberOfFolderError(errno));
    m_fd = fd;
    m_temporaryPath = name;
    if (::fchmod(m_fd, regularFile ? (entry.st_mode & 07777) : newFileMode()) != 0) {
        const int error = errno;
        dropTemporary();
        raiseError(errorNumberOfFolderError(error));
    }
}

TextOutput::~TextOutput()
{
    dropTemporary();
}

TextOutput::TextOutput(TextOutput &&other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_temporaryPath(std::move(other.m_temporaryPath)),
      m_path(std::move(other.m_path)), m_pending(std::move(other.m_pending)), m_failure(other.m_failure)
{}

TextOutput &TextOutput::operator=(TextOutput &&other) noexcept
{
    if (this != &other) {
        discard();
        m_fd = std::exchange(other.m_fd, -1);
        m_temporaryPath = std::move(other.m_temporaryPath);
        m_path = std::move(other.m_path);
        m_pending = std::move(other.m_pending);
        m_failure = other.m_failure;
    }
    return *this;
}

bool TextOutput::isOpen() const
{
    return m_fd >= 0;
}

void TextOutput::dropTemporary()
{
    if (m_fd >= 0)
        ::close(std::exchange(m_fd, -1));
    // A folder made read-only meanwhile keeps it; it is tried again when this output goes.
    if (!m_temporaryPath.isEmpty() && (::unlink(m_temporaryPath.constData()) == 0 || errno == ENOENT))
        m_temporaryPath.clear();
}

[[noreturn]] void TextOutput::fail(int number)
{
    m_failure = number;
    m_pending.clear();
    dropTemporary();
    raiseError(number);
}

void TextOutput::write(const QString &text)
{
    if (m_failure)
        raiseError(m_failure);
    if (!isOpen())
        raiseError(err::BadFileNameOrNumber);
    m_pending += text.toUtf8();
    if (m_pending.size() >= PendingLimit)
        writePending();
}

void TextOutput::writeLine(const QString &text)
{
    write(text + QStringLiteral("\r\n"));
}

void TextOutput::writePending()
{
    const char *data = m_pending.constData();
    qsizetype left = m_pending.size();
    while (left > 0) {
        const ssize_t n = ::write(m_fd, data, static_cast<std::size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            fail(errorNumberOfWriteError(errno));
        if (n == 0)
            fail(err::DeviceIoError);
        data += n;
        left -= n;
    }
    m_pending.clear();
}

void TextOutput::commit()
{
    if (m_failure)
        raiseError(m_failure);
    if (!isOpen())
        raiseError(err::BadFileNameOrNumber);
    writePending();
    // The data must be on the disk before the new file takes the old one's place; a file
    // system that cannot sync (EINVAL) has nothing more to give.
    if (::fsync(m_fd) != 0 && errno != EINVAL)
        fail(errorNumberOfWriteError(errno));
    if (::close(std::exchange(m_fd, -1)) != 0 && errno != EINTR)
        fail(errorNumberOfWriteError(errno));
    // rename replaces the entry of that name, a link included, and never follows it.
    if (::rename(m_temporaryPath.constData(), m_path.constData()) != 0)
        fail(errorNumberOfFolderError(errno));
    m_temporaryPath.clear();
}

void TextOutput::discard()
{
    dropTemporary();
}

void writeTextFile(const QString &path, const QStringList &lines)
{
    TextOutput out(path);
    for (const QString &line : lines)
        out.writeLine(line);
    out.commit();
}

void deleteFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        if (!info.dir().exists())
            raiseError(err::PathNotFound);
        raiseError(err::FileNotFound);
    }
    if (info.isDir() && !info.isSymLink())
        raiseError(err::PathFileAccessError);
    if (!QFile::remove(path))
        raiseError(err::PathFileAccessError);
}

}   // namespace platform
