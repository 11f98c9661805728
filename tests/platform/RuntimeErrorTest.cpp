#include "platform/RuntimeError.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(RuntimeError, CarriesNumberAndStandardText)
{
    const struct {
        int number;
        const char *text;
    } cases[] = {
        {err::InvalidProcedureCall, "Invalid procedure call or argument"},
        {err::Overflow, "Overflow"},
        {err::SubscriptOutOfRange, "Subscript out of range"},
        {err::DivisionByZero, "Division by zero"},
        {err::TypeMismatch, "Type mismatch"},
        {err::FileNotFound, "File not found"},
        {err::InputPastEndOfFile, "Input past end of file"},
        {err::PathNotFound, "Path not found"},
        {err::InvalidPropertyValue, "Invalid property value"},
    };
    for (const auto &c : cases) {
        try {
            raiseError(c.number);
            FAIL() << "no error raised for " << c.number;
        } catch (const RuntimeError &e) {
            EXPECT_EQ(e.number(), c.number);
            EXPECT_EQ(e.description(), QString::fromLatin1(c.text));
            EXPECT_STREQ(e.what(), c.text);
        }
    }
}

TEST(RuntimeError, OwnDescriptionKeepsNumber)
{
    const RuntimeError e(err::FileNotFound, QStringLiteral("File not found: libhelmkit.so"));
    EXPECT_EQ(e.number(), 53);
    EXPECT_EQ(e.description(), QStringLiteral("File not found: libhelmkit.so"));
}

TEST(RuntimeError, UnknownNumberHasGenericText)
{
    EXPECT_EQ(standardErrorText(31999), QStringLiteral("Application-defined or object-defined error"));
}
