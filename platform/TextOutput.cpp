#include "platform/TextOutput.h"

#include "platform/RuntimeError.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <unistd.h>

namespace platform {

namespace {

// Text waits here before it goes to the file in one piece; scenarios and discussions fit whole.
constexpr qsizetype PendingLimit = 64 * 1024;

// Failures to create or rename the file, as Qt reports them.
int errorNumberOf(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::PermissionsError: return err::PermissionDenied;
    case QFileDevice::ResourceError: return err::DiskFull;
    case QFileDevice::WriteError: return err::DeviceIoError;
    default: return err::PathFileAccessError;
    }
}

// Failures to write or sync the data, from the system's own error: Qt reports a full disk as
// a plain write error when it shows only as its buffer is flushed.
int errorNumberOfSystemError(int error)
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

} // namespace

TextOutput::TextOutput(const QString &path)
{
    const QFileInfo info(path);
    if (!info.dir().exists())
        raiseError(err::PathNotFound);
    if (info.isDir())
        raiseError(err::PathFileAccessError);
    auto file = std::make_unique<QSaveFile>(path);
    // The text is written to the descriptor directly (writePending), so Qt buffers nothing.
    if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // Qt reports a refused open as a plain open or write error; ask the file system why.
        const QFileDevice::FileError error = file->error();
        if (!QFileInfo(info.path()).isWritable() || (info.exists() && !info.isWritable()))
            raiseError(err::PermissionDenied);
        raiseError(error == QFileDevice::WriteError ? err::PathFileAccessError : errorNumberOf(error));
    }
    m_file = std::move(file);
}

TextOutput::~TextOutput()
{
    if (m_file && m_file->isOpen())
        m_file->cancelWriting();
}

TextOutput::TextOutput(TextOutput &&) noexcept = default;

TextOutput &TextOutput::operator=(TextOutput &&other) noexcept
{
    if (this != &other) {
        discard();
        m_file = std::move(other.m_file);
        m_pending = std::move(other.m_pending);
        m_failure = other.m_failure;
    }
    return *this;
}

bool TextOutput::isOpen() const
{
    return m_file && m_file->isOpen();
}

[[noreturn]] void TextOutput::fail(int number)
{
    m_failure = number;
    m_pending.clear();
    m_file->cancelWriting();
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
    const int fd = m_file->handle();
    const char *data = m_pending.constData();
    qsizetype left = m_pending.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, static_cast<std::size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            fail(errorNumberOfSystemError(errno));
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
    if (::fsync(m_file->handle()) != 0 && errno != EINVAL)
        fail(errorNumberOfSystemError(errno));
    if (!m_file->commit()) {
        const QFileDevice::FileError error = m_file->error();
        m_failure = errorNumberOf(error);
        raiseError(m_failure);
    }
}

void TextOutput::discard()
{
    if (isOpen())
        m_file->cancelWriting();
    m_file.reset();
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

} // namespace platform
