#include "platform/TextInput.h"

#include "platform/FileLookup.h"
#include "platform/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <charconv>
#include <new>
#include <optional>
#include <string>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Windows-1252 at 0x80..0x9F; the five unassigned bytes keep their Latin-1 meaning.
constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString decodeWindows1252(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *out++ = QChar(b >= 0x80 && b < 0xA0 ? Windows1252High[b - 0x80] : char16_t(b));
    }
    return text;
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The number at the start of a field, or nothing when the field does not start with one.
// Sets overflow when the number is too large for a double (a too small one reads as zero).
std::optional<double> leadingNumber(QStringView field, bool &overflow)
{
    overflow = false;
    qsizetype i = 0;
    const auto n = field.size();
    std::string text;
    if (i < n && (field[i] == u'+' || field[i] == u'-')) {
        if (field[i] == u'-')
            text += '-';
        ++i;
    }
    std::string digits;   // every mantissa digit, to judge an out-of-range result
    qsizetype wholeDigits = 0;
    while (i < n && isDigit(field[i])) {
        digits += char(field[i++].unicode());
        ++wholeDigits;
    }
    std::string fraction;
    if (i < n && field[i] == u'.') {
        ++i;
        while (i < n && isDigit(field[i]))
            fraction += char(field[i++].unicode());
    }
    if (digits.empty() && fraction.empty())
        return std::nullopt;
    text += digits.empty() ? std::string("0") : digits;
    if (!fraction.empty())
        text += '.' + fraction;
    digits += fraction;

    long long exponent = 0;
    if (i + 1 < n && (field[i] == u'e' || field[i] == u'E')) {
        qsizetype j = i + 1;
        bool negative = false;
        if (field[j] == u'+' || field[j] == u'-')
            negative = field[j++] == u'-';
        if (j < n && isDigit(field[j])) {
            while (j < n && isDigit(field[j])) {
                if (exponent < 1'000'000'000)
                    exponent = exponent * 10 + (field[j].unicode() - u'0');
                ++j;
            }
            if (negative)
                exponent = -exponent;
            text += 'e' + std::to_string(exponent);
        }
    }

    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        const auto firstSignificant = static_cast<long long>(digits.find_first_not_of('0'));
        const long long magnitude = static_cast<long long>(wholeDigits) - 1 - firstSignificant + exponent;
        if (magnitude < 0)
            return text.front() == '-' ? -0.0 : 0.0;
        overflow = true;
        return std::nullopt;
    }
    return value;
}

[[noreturn]] void raiseWithDetail(int number, const QString &detail)
{
    raiseError(number, standardErrorText(number) + QStringLiteral(": ") + detail);
}

[[noreturn]] void raiseOpenError(int error)
{
    switch (error) {
    case ENOENT: raiseError(err::FileNotFound);
    case EACCES:
    case EPERM: raiseError(err::PermissionDenied);
    case ENOMEM: raiseError(err::OutOfMemory);
    default: raiseError(err::PathFileAccessError);
    }
}

// Closes the descriptor however the read ends.
struct Descriptor {
    int fd;
    ~Descriptor() { ::close(fd); }
};

}   // namespace

QByteArray readWholeFile(const QString &path, qint64 limit)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        if (!info.dir().exists())
            raiseError(err::PathNotFound);
        raiseError(err::FileNotFound);
    }
    if (info.isDir())
        raiseError(err::PathFileAccessError);

    // Without O_NONBLOCK, opening a FIFO waits for a writer that never comes.
    int fd;
    do {
        fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        raiseOpenError(errno);
    const Descriptor guard{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        raiseError(err::DeviceIoError);
    if (!S_ISREG(st.st_mode))
        raiseWithDetail(err::PathFileAccessError, QStringLiteral("not a regular file"));
    const auto tooLarge = [limit] {
        const QString size =
            limit % (1 << 20) == 0 ? QStringLiteral("%1 MiB").arg(limit >> 20) : QStringLiteral("%1 bytes").arg(limit);
        raiseWithDetail(err::PathFileAccessError,
                        QStringLiteral("larger than %1, more than any such file holds").arg(size));
    };
    if (st.st_size > limit)
        tooLarge();
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        raiseError(err::DeviceIoError);

    QByteArray bytes;
    try {
        // One byte more than the limit shows a file that grew past it while it was read.
        bytes.resize(static_cast<qsizetype>(std::min<qint64>(std::max<qint64>(st.st_size, 0) + 1, limit + 1)));
        qsizetype have = 0;
        for (;;) {
            if (have == bytes.size()) {
                if (have > limit)
                    tooLarge();
                bytes.resize(static_cast<qsizetype>(std::min<qint64>(qint64(have) * 2, limit + 1)));
            }
            const ssize_t n = ::read(fd, bytes.data() + have, static_cast<std::size_t>(bytes.size() - have));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                raiseError(err::DeviceIoError);
            if (n == 0)
                break;
            have += n;
        }
        if (have > limit)
            tooLarge();
        bytes.truncate(have);
    } catch (const std::bad_alloc &) {
        raiseError(err::OutOfMemory);
    }
    return bytes;
}

QString errorDetail(const RuntimeError &error)
{
    const QString prefix = standardErrorText(error.number()) + QStringLiteral(": ");
    return error.description().startsWith(prefix) ? error.description().mid(prefix.size()) : QString();
}

QString decodeText(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    return decodeWindows1252(bytes);
}

TextInput::TextInput(const QString &path)
{
    const QByteArray bytes = readWholeFile(path, TextFileLimit);
    try {
        m_text = decodeText(bytes);
    } catch (const std::bad_alloc &) {
        raiseError(err::OutOfMemory);
    }
    m_open = true;
}

TextInput TextInput::openInFolder(const QString &folder, const QString &name)
{
    if (const auto path = findFile(folder, name))
        return TextInput(*path);
    // Not found: the plain path gives the right error (missing folder or missing file).
    if (!isPlainFileName(name))
        raiseError(err::FileNotFound);
    return TextInput(joinPath(folder, name));
}

void TextInput::requireOpen() const
{
    if (!m_open)
        raiseError(err::BadFileNameOrNumber);
}

bool TextInput::atEnd() const
{
    requireOpen();
    return m_pos >= m_text.size();
}

int TextInput::lineOfLastValue() const
{
    int line = 1;
    const qsizetype end = std::min(m_lastStart, m_text.size());
    for (qsizetype i = 0; i < end; ++i) {
        // CR LF, CR or LF: one line end each.
        if (m_text[i] == u'\n' || (m_text[i] == u'\r' && (i + 1 >= m_text.size() || m_text[i + 1] != u'\n')))
            ++line;
    }
    return line;
}

void TextInput::close()
{
    m_open = false;
    m_text.clear();
    m_text.squeeze();
    m_pos = 0;
    m_lastStart = 0;
}

void TextInput::skipBlanks()
{
    while (m_pos < m_text.size() && isBlank(m_text[m_pos]))
        ++m_pos;
}

bool TextInput::atLineEnd() const
{
    return m_pos < m_text.size() && isLineEnd(m_text[m_pos]);
}

void TextInput::consumeLineEnd()
{
    // CR LF, CR or LF: one line end each.
    if (m_pos < m_text.size() && m_text[m_pos] == u'\r')
        ++m_pos;
    if (m_pos < m_text.size() && m_text[m_pos] == u'\n')
        ++m_pos;
}

void TextInput::consumeFieldEnd()
{
    while (m_pos < m_text.size() && m_text[m_pos] != u',' && !isLineEnd(m_text[m_pos]))
        ++m_pos;
    if (m_pos >= m_text.size())
        return;
    if (m_text[m_pos] == u',')
        ++m_pos;
    else
        consumeLineEnd();
}

QString TextInput::readQuoted()
{
    ++m_pos;   // the opening quote
    const qsizetype start = m_pos;
    while (m_pos < m_text.size() && m_text[m_pos] != u'"' && !isLineEnd(m_text[m_pos]))
        ++m_pos;
    QString field = m_text.mid(start, m_pos - start);
    if (m_pos < m_text.size() && m_text[m_pos] == u'"')
        ++m_pos;
    return field;
}

QString TextInput::readLine()
{
    requireOpen();
    if (m_pos >= m_text.size())
        raiseError(err::InputPastEndOfFile);
    const qsizetype start = m_pos;
    m_lastStart = start;
    while (m_pos < m_text.size() && !isLineEnd(m_text[m_pos]))
        ++m_pos;
    QString line = m_text.mid(start, m_pos - start);
    consumeLineEnd();
    return line;
}

QString TextInput::readField()
{
    requireOpen();
    skipBlanks();
    if (m_pos >= m_text.size())
        raiseError(err::InputPastEndOfFile);
    m_lastStart = m_pos;
    if (atLineEnd()) {
        consumeLineEnd();
        return QString();
    }
    if (m_text[m_pos] == u'"') {
        QString field = readQuoted();
        consumeFieldEnd();
        return field;
    }
    const qsizetype start = m_pos;
    while (m_pos < m_text.size() && m_text[m_pos] != u',' && !isLineEnd(m_text[m_pos]))
        ++m_pos;
    qsizetype end = m_pos;
    while (end > start && isBlank(m_text[end - 1]))
        --end;
    QString field = m_text.mid(start, end - start);
    consumeFieldEnd();
    return field;
}

double TextInput::readNumber()
{
    requireOpen();
    while (m_pos < m_text.size() && (isBlank(m_text[m_pos]) || isLineEnd(m_text[m_pos])))
        ++m_pos;
    if (m_pos >= m_text.size())
        raiseError(err::InputPastEndOfFile);
    m_lastStart = m_pos;
    if (m_text[m_pos] == u',') {   // an empty field
        ++m_pos;
        return 0;
    }
    QString field;
    if (m_text[m_pos] == u'"') {
        field = readQuoted().trimmed();
    } else {
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && !isBlank(m_text[m_pos]) && m_text[m_pos] != u',' && !isLineEnd(m_text[m_pos]))
            ++m_pos;
        field = m_text.mid(start, m_pos - start);
    }
    skipBlanks();
    if (m_pos < m_text.size()) {
        if (m_text[m_pos] == u',')
            ++m_pos;
        else if (atLineEnd())
            consumeLineEnd();
    }
    if (field.isEmpty())
        return 0;
    bool overflow = false;
    const std::optional<double> value = leadingNumber(field, overflow);
    if (overflow)
        raiseError(err::Overflow);
    if (!value)
        raiseError(err::TypeMismatch);
    return *value;
}

}   // namespace platform
