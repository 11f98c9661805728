#include "platform/NumberParse.h"

#include "platform/RuntimeError.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace platform {

namespace {

// Exponents beyond this already over- or underflow a Double; larger ones are held at it.
constexpr int ExponentLimit = 100000;

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A decimal number taken apart: the parts are plain ASCII digits.
struct NumberParts {
    bool negative = false;
    std::string whole;
    std::string fraction;
    bool exponentNegative = false;
    int exponent = 0;
};

double valueOf(const NumberParts &n)
{
    std::string text;
    text.reserve(n.whole.size() + n.fraction.size() + 16);
    text += n.whole.empty() ? "0" : n.whole;
    if (!n.fraction.empty())
        text += '.' + n.fraction;
    if (n.exponent != 0) {
        text += n.exponentNegative ? "e-" : "e+";
        text += std::to_string(n.exponent);
    }
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large or too small: which one follows from the place of the first significant digit.
        long long place = 0;
        const auto firstWhole = n.whole.find_first_not_of('0');
        const auto firstFraction = n.fraction.find_first_not_of('0');
        if (firstWhole != std::string::npos)
            place = static_cast<long long>(n.whole.size() - firstWhole) - 1;
        else if (firstFraction != std::string::npos)
            place = -static_cast<long long>(firstFraction) - 1;
        place += n.exponentNegative ? -n.exponent : n.exponent;
        value = place > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    if (value == 0)
        return 0.0;   // no negative zero
    return n.negative ? -value : value;
}

// Walks through a text; with skipInnerBlanks, blanks between the characters are passed over.
class Reader {
public:
    Reader(const QString &text, bool skipInnerBlanks) : m_text(text), m_skip(skipInnerBlanks) {}

    QChar peek()
    {
        if (m_skip) {
            while (m_pos < m_text.size() && isBlank(m_text[m_pos]))
                ++m_pos;
        }
        return m_pos < m_text.size() ? m_text[m_pos] : QChar();
    }
    void next() { ++m_pos; }
    qsizetype position() const { return m_pos; }
    void setPosition(qsizetype p) { m_pos = p; }

private:
    const QString &m_text;
    bool m_skip;
    qsizetype m_pos = 0;
};

void readDigits(Reader &r, std::string &into)
{
    for (QChar c = r.peek(); isDigit(c); c = r.peek()) {
        into.push_back(static_cast<char>(c.unicode()));
        r.next();
    }
}

// Sign, digits, point, digits, exponent; false when no digit stands before the exponent.
bool readDecimal(Reader &r, NumberParts &n)
{
    const QChar sign = r.peek();
    if (sign == u'+' || sign == u'-') {
        n.negative = sign == u'-';
        r.next();
    }
    readDigits(r, n.whole);
    if (r.peek() == u'.') {
        r.next();
        readDigits(r, n.fraction);
    }
    if (n.whole.empty() && n.fraction.empty())
        return false;
    const QChar e = r.peek().toUpper();
    if (e == u'E' || e == u'D') {
        const qsizetype before = r.position();
        r.next();
        const QChar expSign = r.peek();
        bool negative = false;
        if (expSign == u'+' || expSign == u'-') {
            negative = expSign == u'-';
            r.next();
        }
        if (!isDigit(r.peek())) {   // no exponent after all: the number ends before the letter
            r.setPosition(before);
            return true;
        }
        int exponent = 0;
        for (QChar c = r.peek(); isDigit(c); c = r.peek()) {
            exponent = std::min(ExponentLimit, exponent * 10 + (c.unicode() - u'0'));
            r.next();
        }
        n.exponentNegative = negative;
        n.exponent = exponent;
    }
    return true;
}

// "&H" / "&O" numbers: 16-bit two's complement up to 0xFFFF, 32-bit above; digits that would
// go beyond 32 bits end the number.
double readRadix(Reader &r, int bitsPerDigit)
{
    std::uint64_t value = 0;
    for (;;) {
        const QChar c = r.peek().toUpper();
        int digit = -1;
        if (isDigit(c))
            digit = c.unicode() - u'0';
        else if (bitsPerDigit == 4 && c >= u'A' && c <= u'F')
            digit = c.unicode() - u'A' + 10;
        if (digit < 0 || digit >= (1 << bitsPerDigit))
            break;
        const std::uint64_t next = (value << bitsPerDigit) | static_cast<std::uint64_t>(digit);
        if (next > 0xFFFFFFFFull)
            break;
        value = next;
        r.next();
    }
    if (value <= 0xFFFF)
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// The whole text as one number, blanks only around it; false when it is none.
bool wholeNumber(const QString &text, double &value)
{
    Reader r(text, false);
    qsizetype first = 0;
    while (first < text.size() && isBlank(text[first]))
        ++first;
    qsizetype end = text.size();
    while (end > first && isBlank(text[end - 1]))
        --end;
    if (first == end)
        return false;
    r.setPosition(first);
    NumberParts n;
    if (!readDecimal(r, n) || r.position() != end)
        return false;
    value = valueOf(n);
    return true;
}

}   // namespace

double leadingNumber(const QString &text)
{
    Reader r(text, true);
    if (r.peek() == u'&') {
        r.next();
        const QChar kind = r.peek().toUpper();
        if (kind == u'H' || kind == u'O') {
            r.next();
            return readRadix(r, kind == u'H' ? 4 : 3);
        }
        return 0;
    }
    NumberParts n;
    return readDecimal(r, n) ? valueOf(n) : 0.0;
}

bool isNumeric(const QString &text)
{
    double value = 0;
    return wholeNumber(text, value) && std::isfinite(value);
}

double numberFromText(const QString &text)
{
    double value = 0;
    if (!wholeNumber(text, value))
        raiseError(err::TypeMismatch);
    if (!std::isfinite(value))
        raiseError(err::Overflow);
    return value;
}

}   // namespace platform
