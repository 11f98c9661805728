#include "platform/widgets/ControlArray.h"

#include "support/ErrorNumber.h"

#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

using platform::ControlArray;
using testsupport::errorOf;

namespace {
struct Window {
    QWidget parent;
    ControlArray<QLabel> lblVessel{1, 6};
    int made = 0;
    Window()
    {
        lblVessel.set(1, new QLabel(QStringLiteral("A"), &parent));
        lblVessel.setFactory([this](int i) {
            ++made;
            return new QLabel(QString(QChar(64 + i)), &parent);
        });
    }
};
}   // namespace

TEST(ControlArray, AnElementThatIsNotLoadedIsError340)
{
    Window w;
    EXPECT_EQ(w.lblVessel[1]->text(), QStringLiteral("A"));
    EXPECT_EQ(errorOf([&] { (void)w.lblVessel[2]; }), 340);
    EXPECT_EQ(errorOf([&] { (void)w.lblVessel[0]; }), 340);
    EXPECT_EQ(errorOf([&] { (void)w.lblVessel[7]; }), 340);
    EXPECT_EQ(errorOf([&] { w.lblVessel.load(7); }), 340) << "outside the bounds";
    EXPECT_EQ(errorOf([&] { w.lblVessel.load(0); }), 340);
    EXPECT_FALSE(w.lblVessel.isLoaded(2));
    EXPECT_EQ(w.lblVessel.lower(), 1);
    EXPECT_EQ(w.lblVessel.upper(), 6);
}

TEST(ControlArray, LoadMakesAnElementOnceAndUnloadDestroysIt)
{
    Window w;
    QLabel *c = w.lblVessel.load(3);
    EXPECT_EQ(c->text(), QStringLiteral("C"));
    EXPECT_EQ(w.lblVessel.load(3), c) << "a loaded element is not made again";
    EXPECT_EQ(w.made, 1);
    EXPECT_EQ(w.lblVessel[3], c);

    QPointer<QLabel> watch(c);
    w.lblVessel.unload(3);
    EXPECT_TRUE(watch.isNull()) << "the control is destroyed";
    EXPECT_FALSE(w.lblVessel.isLoaded(3));
    w.lblVessel.unload(3);   // not loaded: nothing happens
    EXPECT_EQ(w.lblVessel.load(3)->text(), QStringLiteral("C"));
    EXPECT_EQ(w.made, 2);
}

TEST(ControlArray, ADesignTimeElementCannotBeUnloaded)
{
    Window w;
    EXPECT_EQ(errorOf([&] { w.lblVessel.unload(1); }), 362);
    EXPECT_TRUE(w.lblVessel.isLoaded(1));
}

TEST(ControlArray, AnElementDestroyedElsewhereCountsAsNotLoaded)
{
    Window w;
    delete w.lblVessel.load(4);
    EXPECT_FALSE(w.lblVessel.isLoaded(4));
    EXPECT_EQ(errorOf([&] { (void)w.lblVessel[4]; }), 340);
}

TEST(ControlArray, TheLoadedElementsInIndexOrder)
{
    Window w;
    w.lblVessel.load(5);
    w.lblVessel.load(2);
    std::vector<int> seen;
    w.lblVessel.forEachLoaded([&](int i, QLabel *l) {
        seen.push_back(i);
        EXPECT_EQ(l->text(), QString(QChar(64 + i)));
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 5}));
}

TEST(ControlArray, WithoutAFactoryOnlyDesignTimeElementsExist)
{
    ControlArray<QLabel> cmdHeadingMode{1, 3};
    QLabel north;
    cmdHeadingMode.set(1, &north);
    EXPECT_EQ(cmdHeadingMode.load(1), &north);
    EXPECT_EQ(errorOf([&] { cmdHeadingMode.load(2); }), 340);
    EXPECT_EQ(errorOf([&] { cmdHeadingMode.set(4, &north); }), 340);
}
