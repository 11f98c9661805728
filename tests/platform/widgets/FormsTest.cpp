#include "platform/widgets/Forms.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

int loads = 0;
int unloads = 0;

class frmFirst : public QWidget, public platform::Form<frmFirst> {
public:
    void Form_Load()
    {
        ++loads;
        loadedWhileVisible = isVisible();
    }
    void Form_Unload() { ++unloads; }
    bool loadedWhileVisible = true;
};

class frmSecond : public QDialog, public platform::Form<frmSecond> {
public:
    frmSecond()
    {
        cmdClose = new QPushButton(QStringLiteral("Close"), this);
        connect(cmdClose, &QPushButton::clicked, this, [] { frmSecond::unload(); });
    }
    QPushButton *cmdClose;
};

void drainDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}   // namespace

TEST(Forms, LoadedOnFirstUseOnceWithLoadHandlerBeforeShowing)
{
    loads = unloads = 0;
    EXPECT_FALSE(frmFirst::isLoaded());
    frmFirst &a = frmFirst::instance();
    frmFirst &b = frmFirst::instance();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(a.loadedWhileVisible);
    EXPECT_TRUE(frmFirst::isLoaded());
    frmFirst::unload();
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(frmFirst::isLoaded());
    drainDeletes();
    frmFirst::instance();
    EXPECT_EQ(loads, 2);   // a fresh instance after an unload
    frmFirst::unload();
    drainDeletes();
}

TEST(Forms, ListedInLoadOrderAndUnloadedOneByOne)
{
    const int before = platform::LoadedForms::count();
    QWidget *first = &frmFirst::instance();
    QWidget *second = &frmSecond::instance();
    auto list = platform::LoadedForms::list();
    ASSERT_EQ(list.size(), before + 2);
    EXPECT_EQ(list[before], first);
    EXPECT_EQ(list[before + 1], second);
    platform::LoadedForms::unload(list.last());
    EXPECT_FALSE(frmSecond::isLoaded());
    EXPECT_TRUE(frmFirst::isLoaded());
    platform::LoadedForms::unload(platform::LoadedForms::list().last());
    EXPECT_EQ(platform::LoadedForms::count(), before);
    drainDeletes();
}

TEST(Forms, UnloadFromItsOwnButtonIsSafe)
{
    QPointer<frmSecond> window = &frmSecond::instance();
    window->show();
    window->cmdClose->click();
    EXPECT_FALSE(frmSecond::isLoaded());
    EXPECT_FALSE(window->isVisible());
    drainDeletes();
    EXPECT_TRUE(window.isNull());
}
