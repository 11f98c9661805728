#pragma once
// Reading numbers from text. The decimal point is always "." here, whatever the user's number
// format, and no thousands separators are taken: "12,5" reads as 12 and is not numeric.

#include <QString>

namespace platform {

// The longest leading number of a text, 0 when it starts with none: an optional sign, digits,
// a point, digits, an optional exponent (E or D, optional sign, digits). Blanks, tabs and line
// feeds are skipped wherever they stand ("1 2" gives 12). "&H" and "&O" start hexadecimal and
// octal numbers of up to 32 bits; up to 16 bits they are taken as a 16-bit Integer and above
// that as a 32-bit Long, both in two's complement ("&HFFFF" gives -1, "&H10000" 65536).
// Never fails: a value too large for a Double gives an infinity.
double leadingNumber(const QString &text);

// True when the whole text, blanks around it allowed, is one number: an optional sign, digits
// with at most one point, an optional exponent (E or D), and a value a Double can hold.
// The empty text and blanks alone are not numeric.
bool isNumeric(const QString &text);

// The value of a numeric text; error 13 (Type mismatch) when the text is not numeric by the
// rule of isNumeric, error 6 (Overflow) when its value is too large for a Double.
double numberFromText(const QString &text);

}   // namespace platform
