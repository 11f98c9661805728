// Drags of a text from a control onto a drawing surface: the effects a source allows, the text
// and drop point the surface reports, and when it reports them. The window system's part of the
// drag is played by the scripted drops of the test support.
#include "support/widgets/ScriptedDrops.h"

#include "platform/widgets/DragAndDrop.h"
#include "platform/widgets/DrawingSurface.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

using namespace platform;

namespace {

class DragAndDropTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&window);
        source = new QLabel(QStringLiteral("source"), &window);
        surface = new DrawingSurface(&window);
        surface->setFixedSize(200, 100);
        surface->setScale(-10, 5, 20, -10);   // 0.1 a pixel, north up
        other = new QLabel(QStringLiteral("no drops here"), &window);
        layout->addWidget(source);
        layout->addWidget(surface);
        layout->addWidget(other);
        target = new SurfaceDropTarget(surface);
        QObject::connect(
            target, &SurfaceDropTarget::dropped,
            [this](const QString &text, int effect, double x, double y) { seen.emplace_back(text, effect, x, y); });
        window.show();
    }

    QWidget window;
    QLabel *source = nullptr;
    DrawingSurface *surface = nullptr;
    QLabel *other = nullptr;
    SurfaceDropTarget *target = nullptr;
    testsupport::ScriptedDrops drops;
    std::vector<std::tuple<QString, int, double, double>> seen;
};

}   // namespace

TEST(DropEffects, CopyIsOneMoveIsTwoAndBothAreSummed)
{
    EXPECT_EQ(effectsOf(Qt::CopyAction), dropEffect::Copy);
    EXPECT_EQ(effectsOf(Qt::MoveAction), dropEffect::Move);
    EXPECT_EQ(effectsOf(Qt::CopyAction | Qt::MoveAction), 3);
    EXPECT_EQ(effectsOf(Qt::LinkAction), dropEffect::None);
    EXPECT_EQ(actionsOf(dropEffect::Copy), Qt::DropActions(Qt::CopyAction));
    EXPECT_EQ(actionsOf(dropEffect::Move), Qt::DropActions(Qt::MoveAction));
    EXPECT_EQ(actionsOf(3), Qt::CopyAction | Qt::MoveAction);
    EXPECT_EQ(actionsOf(dropEffect::None), Qt::DropActions());
}

TEST_F(DragAndDropTest, ADropReportsTheTextTheSourcesEffectsAndThePixelCentreInTheScale)
{
    const struct {
        const char *text;
        int allowed;
        Qt::DropAction taken;
    } cases[] = {
        {"S", dropEffect::Copy, Qt::CopyAction},
        {"", dropEffect::Move, Qt::MoveAction},
        {"both", dropEffect::Copy | dropEffect::Move, Qt::CopyAction},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        seen.clear();
        drops.dropNextAt(surface, QPoint(30, 40));
        const int effect = dragText(*source, QString::fromLatin1(c.text), c.allowed);
        EXPECT_EQ(effect, effectsOf(c.taken));
        ASSERT_FALSE(drops.drags().empty());
        EXPECT_EQ(drops.drags().back().text, QString::fromLatin1(c.text));
        EXPECT_EQ(drops.drags().back().allowed, actionsOf(c.allowed));
        EXPECT_EQ(drops.drags().back().taken, c.taken);
        // Told once the drag is over, not during it.
        EXPECT_TRUE(seen.empty());
        QCoreApplication::processEvents();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(std::get<0>(seen[0]), QString::fromLatin1(c.text));
        EXPECT_EQ(std::get<1>(seen[0]), c.allowed);
        EXPECT_NEAR(std::get<2>(seen[0]), -10 + 3.05, 1e-9);
        EXPECT_NEAR(std::get<3>(seen[0]), 5 - 4.05, 1e-9);
    }
}

TEST_F(DragAndDropTest, ADropOnAChildOfTheSurfaceLandsOnTheSurfaceAtThatPoint)
{
    auto *onTop = new QLabel(QStringLiteral("marker"), surface);
    onTop->move(100, 50);
    onTop->show();
    drops.dropNextAt(onTop, QPoint(2, 3));
    EXPECT_EQ(dragText(*source, QStringLiteral("M"), dropEffect::Copy), dropEffect::Copy);
    QCoreApplication::processEvents();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(std::get<2>(seen[0]), -10 + 10.25, 1e-9);
    EXPECT_NEAR(std::get<3>(seen[0]), 5 - 5.35, 1e-9);
}

TEST_F(DragAndDropTest, DropsElsewhereAndCancelledDragsAreRefused)
{
    drops.dropNextAt(other, QPoint(5, 5));
    EXPECT_EQ(dragText(*source, QStringLiteral("S"), dropEffect::Copy), dropEffect::None);
    // A drag that is never dropped (cancelled).
    EXPECT_EQ(dragText(*source, QStringLiteral("S"), dropEffect::Copy), dropEffect::None);
    // Nothing allowed: no drag at all.
    EXPECT_EQ(dragText(*source, QStringLiteral("S"), dropEffect::None), dropEffect::None);
    EXPECT_EQ(drops.drags().size(), 2u);
    QCoreApplication::processEvents();
    EXPECT_TRUE(seen.empty());
}
