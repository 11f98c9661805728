#pragma once
// Writing text files: lines end in CR LF, text is written as UTF-8. A file is written whole
// or not at all: the text goes to a temporary file beside it, which replaces the file only
// when everything was written, so a failure never leaves a half-written file behind and the
// previous file stays as it was.
//
// What is replaced is the entry of that name in its folder: a symbolic link there is replaced
// by the new file, never written through, so a save cannot reach a file outside the folder.
// A file that is replaced keeps its permissions; a new one gets the usual ones (umask).

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace platform {

class TextOutput {
public:
    // Starts writing path. Errors: 76 Path not found (the folder is missing), 75 Path/File
    // access error (a folder, or another failure to open), 70 Permission denied (a read-only
    // folder, or a file there that may not be written), 61 Disk full.
    explicit TextOutput(const QString &path);
    // Without commit() the file is left as it was.
    ~TextOutput();

    TextOutput(TextOutput &&) noexcept;
    TextOutput &operator=(TextOutput &&) noexcept;
    TextOutput(const TextOutput &) = delete;
    TextOutput &operator=(const TextOutput &) = delete;

    // Writing may already raise the errors of commit(); the file then stays as it was. The text
    // goes to the file in pieces, so an error may show only at a later write or at commit().
    void write(const QString &text);
    // The text and CR LF.
    void writeLine(const QString &text = QString());

    // Writes what is left, syncs it to the disk, then puts it in place of the file. On failure
    // nothing is replaced and the error is raised: 61 Disk full (no space, or over a quota),
    // 57 Device I/O error (another failure to write), 70 Permission denied (a read-only file
    // system or folder included) or 75 Path/File access error (the name taken by a folder
    // meanwhile, among others). A write that failed earlier raises its error again.
    void commit();
    // Drops what was written; the file stays as it was.
    void discard();

    // Whether writing goes on (neither committed nor discarded).
    bool isOpen() const;

private:
    [[noreturn]] void fail(int number);
    void writePending();
    // Closes and removes the temporary file.
    void dropTemporary();

    int m_fd = -1;                // the temporary file, -1 when not open
    QByteArray m_temporaryPath;   // its name, encoded for the file system
    QByteArray m_path;            // the file it replaces
    QByteArray m_pending;         // written text not yet in the file
    int m_failure = 0;
};

// Writes lines (each followed by CR LF) as the whole content of path, as TextOutput does.
void writeTextFile(const QString &path, const QStringList &lines);

// Deletes the file at path. Errors: 53 File not found, 76 Path not found (the folder is
// missing), 75 Path/File access error (a folder, or the file could not be deleted).
void deleteFile(const QString &path);

}   // namespace platform
