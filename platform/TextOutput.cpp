#include "platform/TextOutput.h"

#include "platform/RuntimeError.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

namespace {
// Qt reports a full disk as a resource error; other failures to write the data are I/O
// errors, and failures to create or rename the file are access errors.
int errorNumberOf(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::PermissionsError: return err::PermissionDenied;
    case QFileDevice::ResourceError: return err::DiskFull;
    case QFileDevice::WriteError: return err::DeviceIoError;
    default: return err::PathFileAccessError;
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
    if (!file->open(QIODevice::WriteOnly)) {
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
        m_failure = other.m_failure;
    }
    return *this;
}

bool TextOutput::isOpen() const
{
    return m_file && m_file->isOpen();
}

void TextOutput::fail(int number)
{
    m_failure = number;
    m_file->cancelWriting();
    raiseError(number);
}

void TextOutput::write(const QString &text)
{
    if (m_failure)
        raiseError(m_failure);
    if (!isOpen())
        raiseError(err::BadFileNameOrNumber);
    const QByteArray bytes = text.toUtf8();
    // A short write without an error is a failure too (Qt reports a file size limit so).
    if (m_file->write(bytes) != bytes.size())
        fail(m_file->error() == QFileDevice::NoError ? err::DeviceIoError : errorNumberOf(m_file->error()));
}

void TextOutput::writeLine(const QString &text)
{
    write(text + QStringLiteral("\r\n"));
}

void TextOutput::commit()
{
    if (m_failure)
        raiseError(m_failure);
    if (!isOpen())
        raiseError(err::BadFileNameOrNumber);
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
