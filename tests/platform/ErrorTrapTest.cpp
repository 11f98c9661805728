#include "platform/ErrorTrap.h"

#include "platform/ProcessEnd.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

using namespace platform;

namespace {
struct Reported {
    int count = 0;
    int number = -1;
    QString description, place;
};
}   // namespace

TEST(ErrorTrap, ARunTimeErrorGoesToTheReportNamedAfterTheProcedure)
{
    const struct {
        const char *name;
        std::function<void()> body;
        int number;
        QString description;
    } cases[] = {
        {"run-time error", [] { raiseError(err::SubscriptOutOfRange); }, 9, QStringLiteral("Subscript out of range")},
        {"own text", [] { raiseError(53, QStringLiteral("File not found: a.dem")); }, 53,
         QStringLiteral("File not found: a.dem")},
        {"out of memory", [] { throw std::bad_alloc(); }, 7, QStringLiteral("Out of memory")},
        {"other exception", [] { throw std::runtime_error("broken"); }, 0, QStringLiteral("broken")},
    };
    for (const auto &c : cases) {
        Reported r;
        const bool completed = trapErrors(
            "LoadDemo",
            [&](const RuntimeError &e, const QString &place) {
                ++r.count;
                r.number = e.number();
                r.description = e.description();
                r.place = place;
            },
            c.body);
        EXPECT_FALSE(completed) << c.name;
        EXPECT_EQ(r.count, 1) << c.name;
        EXPECT_EQ(r.number, c.number) << c.name;
        EXPECT_EQ(r.description.toStdString(), c.description.toStdString()) << c.name;
        EXPECT_EQ(r.place.toStdString(), "LoadDemo") << c.name;
    }
}

TEST(ErrorTrap, ABodyWithoutErrorsRunsToItsEndUnreported)
{
    int reports = 0, ran = 0;
    EXPECT_TRUE(trapErrors(
        "Main", [&](const RuntimeError &, const QString &) { ++reports; }, [&] { ++ran; }));
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(reports, 0);
}

TEST(ErrorTrap, TheEndOfTheProcessPassesThrough)
{
    int reports = 0;
    EXPECT_THROW(trapErrors(
                     "Main", [&](const RuntimeError &, const QString &) { ++reports; }, [] { throw ProcessEnded{3}; }),
                 ProcessEnded);
    EXPECT_EQ(reports, 0);
}
