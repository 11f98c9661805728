#include "platform/widgets/OwnerWindow.h"

#include <QWidget>
#include <gtest/gtest.h>

TEST(OwnerWindow, TheWindowBecomesAToolWindowOfItsOwnerInItsOwnPlace)
{
    QWidget owner;
    owner.setGeometry(100, 100, 400, 300);
    auto *tool = new QWidget;   // owned by owner once set
    tool->setGeometry(620, 480, 120, 80);
    const QPoint at = tool->pos();

    platform::setOwner(*tool, owner);
    EXPECT_EQ(tool->parentWidget(), &owner);
    EXPECT_TRUE(tool->isWindow()) << "still a window of its own";
    EXPECT_EQ(tool->windowFlags() & Qt::Tool, Qt::Tool);
    EXPECT_EQ(tool->pos(), at);

    tool->show();
    platform::setOwner(*tool, owner);   // owned already: nothing changes, it stays shown
    EXPECT_TRUE(tool->isVisible());
    EXPECT_EQ(tool->pos(), at);
}

TEST(OwnerWindow, ExchangingTheOwnerGivesThePreviousOneAndKeepsTheWindowShownInItsPlace)
{
    QWidget main;
    main.setGeometry(100, 100, 400, 300);
    QWidget tool(nullptr, Qt::Tool);
    tool.setGeometry(620, 480, 120, 80);
    tool.show();
    const QPoint at = tool.pos();

    EXPECT_EQ(platform::exchangeOwner(tool, &main), nullptr);
    EXPECT_EQ(tool.parentWidget(), &main);
    EXPECT_TRUE(tool.isWindow());
    EXPECT_TRUE(tool.isVisible());
    EXPECT_EQ(tool.pos(), at);

    // Given back the owner it had before: none.
    EXPECT_EQ(platform::exchangeOwner(tool, nullptr), &main);
    EXPECT_EQ(tool.parentWidget(), nullptr);
    EXPECT_TRUE(tool.isVisible());
    EXPECT_EQ(tool.pos(), at);

    // A hidden window stays hidden.
    tool.hide();
    EXPECT_EQ(platform::exchangeOwner(tool, &main), nullptr);
    EXPECT_FALSE(tool.isVisible());
    EXPECT_EQ(platform::exchangeOwner(tool, &main), &main);   // owned already: the same one
}
