#include "support/ErrorNumber.h"
#include "platform/Collection.h"

#include <functional>
#include <gtest/gtest.h>

using testsupport::errorOf;

using platform::Collection;
using platform::RuntimeError;

namespace {
struct Item {
    int value;
};
}   // namespace

TEST(Collection, OneBasedWithKeys)
{
    Collection<Item> c;
    c.Add(std::make_unique<Item>(Item{10}), QStringLiteral("0.25"));
    c.Add(std::make_unique<Item>(Item{20}));
    c.Add(std::make_unique<Item>(Item{30}), QStringLiteral("3"));
    EXPECT_EQ(c.Count(), 3);
    EXPECT_EQ(c(1).value, 10);
    EXPECT_EQ(c(3).value, 30);
    EXPECT_EQ(c(QStringLiteral("3")).value, 30);
    EXPECT_EQ(c(QStringLiteral("0.25")).value, 10);
    int sum = 0;
    for (const Item &i : c)
        sum += i.value;
    EXPECT_EQ(sum, 60);
    c.Remove(1);
    EXPECT_EQ(c(1).value, 20);
    EXPECT_EQ(c.Count(), 2);
}

TEST(Collection, MissingIndexOrKeyAndDuplicateKey)
{
    Collection<Item> c;
    c.Add(std::make_unique<Item>(Item{1}), QStringLiteral("a"));
    EXPECT_EQ(errorOf([&] { c(0); }), 9);
    EXPECT_EQ(errorOf([&] { c(2); }), 9);
    EXPECT_EQ(errorOf([&] { c(QStringLiteral("b")); }), 9);
    EXPECT_EQ(errorOf([&] { c.Remove(5); }), 9);
    EXPECT_EQ(errorOf([&] { c.Add(std::make_unique<Item>(Item{2}), QStringLiteral("A")); }), 457);
    EXPECT_EQ(c.Count(), 1);
    c.Clear();
    EXPECT_EQ(c.Count(), 0);
}
