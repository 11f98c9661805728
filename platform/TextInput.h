#pragma once
// Reading a text file as the programs' run-time did: whole lines, or list input (the values of
// a line separated by commas). The whole file is read and decoded when it is opened: as UTF-8
// when it is valid UTF-8 (a leading byte-order mark is dropped), else as Windows-1252, the
// ANSI code page the older files were written in.

#include <QByteArray>
#include <QString>

namespace platform {

class RuntimeError;

// What the readers take in at most: far more than any real file of the kind can hold, so a
// link to an endless device or a damaged file is refused instead of read without end.
constexpr qint64 TextFileLimit = 8 << 20;       // scenarios, blips.txt, discussions, demonstrations
constexpr qint64 PictureFileLimit = 64 << 20;   // chart pictures

// The bytes of the regular file at path (a link to one counts), at most limit of them. It is
// opened without waiting, so a FIFO or a device named like a data file never blocks the
// program. Errors: 53 File not found, 76 Path not found (the folder is missing), 70 Permission
// denied, 75 Path/File access error (a folder, a FIFO, a device or anything else that is not a
// regular file; a file larger than limit), 57 Device I/O error (reading failed), 7 Out of
// memory. The two new reasons of error 75 stand in its description after the standard text.
QByteArray readWholeFile(const QString &path, qint64 limit);

// What a reading error's description says beyond its standard text ("not a regular file",
// "larger than 8 MiB, more than any such file holds"), for a reader that puts its own
// description around the error; empty when it says no more.
QString errorDetail(const RuntimeError &error);

class TextInput {
public:
    // Opens path for reading: the whole file, read by readWholeFile with TextFileLimit. Errors:
    // 53 File not found, 76 Path not found (the folder is missing), 70 Permission denied, 75
    // Path/File access error (a folder, a file that is not a regular file or is larger than
    // the limit, or another failure to open), 57 Device I/O error (reading failed), 7 Out of
    // memory.
    explicit TextInput(const QString &path);
    // Opens the file called name in folder, found without regard to case (see FileLookup.h).
    static TextInput openInFolder(const QString &folder, const QString &name);

    TextInput(TextInput &&) noexcept = default;
    TextInput &operator=(TextInput &&) noexcept = default;
    TextInput(const TextInput &) = delete;
    TextInput &operator=(const TextInput &) = delete;

    // The rest of the current line, without its line end (CR LF, LF or CR); the next read
    // starts on the following line. Error 62 (Input past end of file) at the end of the file.
    QString readLine();

    // List input of one text field. Blanks and tabs before and after it are skipped; it ends at a
    // comma or a line end, which is consumed. A field in double quotes is taken as it stands,
    // commas and blanks included, up to the closing quote (or the line end); anything between
    // the closing quote and the next comma or line end is dropped. An empty line or two commas
    // in a row give an empty field. Error 62 at the end of the file.
    QString readField();

    // List input of one number, "." as the decimal point, with an optional exponent. Blanks,
    // tabs and line ends before it are skipped; the field ends at a blank, a tab, a comma or a line
    // end, and a comma or line end that follows (after blanks) is consumed. The leading number
    // of the field is taken and the rest of the field ignored; an empty field (two commas in a
    // row) reads as 0. Errors: 62 at the end of the file, 13 Type mismatch when the field does
    // not start with a number, 6 Overflow when the number is beyond the range of a double.
    double readNumber();

    // Whether everything has been read.
    bool atEnd() const;

    // The line (1 for the first) on which the value or line read last began, for messages.
    int lineOfLastValue() const;

    // Closes the file; reading or asking for the end after it is error 52 (Bad file name or
    // number).
    void close();
    bool isOpen() const { return m_open; }

private:
    TextInput() = default;
    void requireOpen() const;
    void skipBlanks();
    bool atLineEnd() const;
    void consumeLineEnd();
    void consumeFieldEnd();
    QString readQuoted();

    QString m_text;
    qsizetype m_pos = 0;
    qsizetype m_lastStart = 0;   // where the value or line read last began
    bool m_open = false;
};

// Decodes the bytes of a text file as TextInput does.
QString decodeText(const QByteArray &bytes);

}   // namespace platform
