#include "platform/NumberParse.h"
#include "platform/RuntimeError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace platform;

TEST(NumberParse, LeadingNumber)
{
    const struct {
        const char *text;
        double value;
    } cases[] = {
        {"12,5", 12},
        {"abc", 0},
        {" 7.5kt", 7.5},
        {".5", 0.5},
        {"-3", -3},
        {"1e3", 1000},
        {"", 0},
        {"12.5", 12.5},
        {"+4", 4},
        {"  -0.25  ", -0.25},
        {"5.", 5},
        {"090", 90},
        {"359.5", 359.5},
        // Blanks, tabs and line feeds are skipped inside the number too.
        {"1 2", 12},
        {"\t3\n4", 34},
        {"- 3", -3},
        {"1 . 5", 1.5},
        {"1 e 2", 100},
        // Exponents: E or D, either case, with a sign; an unfinished one is not read.
        {"1E3", 1000},
        {"2.5D2", 250},
        {"2.5d-1", 0.25},
        {"1e+2x", 100},
        {"1e", 1},
        {"1e+", 1},
        {"4E-x", 4},
        // No number at all.
        {".", 0},
        {"-", 0},
        {"+.", 0},
        {"-.e5", 0},
        {"e5", 0},
        {"x12", 0},
        {"\r12", 0},
        // A second point or sign ends the number.
        {"1.2.3", 1.2},
        {"1-2", 1},
        {"--1", 0},
        {"12..5", 12},
        // Hexadecimal and octal, 16 then 32 bits in two's complement.
        {"&HFF", 255},
        {"&hff", 255},
        {"&H7FFF", 32767},
        {"&HFFFF", -1},
        {"&H8000", -32768},
        {"&H10000", 65536},
        {"&HFFFFFFFF", -1},
        {"&H7FFFFFFF", 2147483647},
        {"&H1FFFFFFFF", 0x1FFFFFFF},
        {"&O17", 15},
        {"&o177777", -1},
        {"&H", 0},
        {"&HG", 0},
        {"&O8", 0},
        {"&X1", 0},
        {"&", 0},
        {" &H 1F", 31},
    };
    for (const auto &c : cases)
        EXPECT_EQ(leadingNumber(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(NumberParse, LeadingNumberOfExtremeTexts)
{
    EXPECT_EQ(leadingNumber("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(leadingNumber("-1e400"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(leadingNumber("1e-400"), 0.0);
    EXPECT_EQ(leadingNumber("0.000001e-320"), 0.0);
    EXPECT_EQ(leadingNumber("1e99999999999999999999"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(leadingNumber("0e99999999999"), 0.0);
    EXPECT_FALSE(std::signbit(leadingNumber("-0")));
    EXPECT_EQ(leadingNumber(QString(5000, u'9')), std::numeric_limits<double>::infinity());
    EXPECT_DOUBLE_EQ(leadingNumber(QStringLiteral("0.") + QString(5000, u'0') + u'1' + QStringLiteral("e5001")), 1.0);
    EXPECT_EQ(leadingNumber(QString(100000, u' ')), 0.0);
    EXPECT_EQ(leadingNumber(QString::fromUtf8("\u00bd")), 0.0);   // digits of other scripts are no digits
    EXPECT_EQ(leadingNumber(QString::fromUtf8("\u0663")), 0.0);
}

TEST(NumberParse, WholeTextIsNumeric)
{
    const struct {
        const char *text;
        bool numeric;
    } cases[] = {
        {"12", true},   {" 12 ", true}, {"\t12\t", true}, {"-3", true},     {"+3", true},     {"12.5", true},
        {".5", true},   {"5.", true},   {"1e3", true},    {"1.5E-2", true}, {"2D2", true},    {"0", true},
        {"", false},    {"   ", false}, {"12,5", false},  {"1,000", false}, {"1 2", false},   {"12a", false},
        {"abc", false}, {".", false},   {"-", false},     {"1.2.3", false}, {"--1", false},   {"1e", false},
        {"1e+", false}, {"e5", false},  {"&HFF", false},  {"1e400", false}, {"99.9.", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isNumeric(QString::fromLatin1(c.text)), c.numeric) << c.text;
}

TEST(NumberParse, NumberFromText)
{
    EXPECT_EQ(numberFromText(" 12.5 "), 12.5);
    EXPECT_EQ(numberFromText("-3"), -3);
    EXPECT_EQ(numberFromText("1e-400"), 0.0);
    const struct {
        const char *text;
        int error;
    } failures[] = {
        {"", err::TypeMismatch},    {"12,5", err::TypeMismatch}, {"1 2", err::TypeMismatch},
        {"abc", err::TypeMismatch}, {"1e400", err::Overflow},
    };
    for (const auto &c : failures) {
        try {
            numberFromText(QString::fromLatin1(c.text));
            ADD_FAILURE() << "read " << c.text;
        } catch (const RuntimeError &e) {
            EXPECT_EQ(e.number(), c.error) << c.text;
        }
    }
}
