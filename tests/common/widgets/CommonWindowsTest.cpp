#include "common/widgets/modShoalmarkCommonWindows.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

#include <optional>

using namespace modShoalmarkCommon;

TEST(FilterNumericKey, DigitsBackspaceSignsAndPoint)
{
    QLineEdit box;
    const struct {
        const char *text;
        int caret;
        char key;
        bool sign, point;
        int expected;
    } cases[] = {
        {"", 0, '5', false, false, '5'}, {"12", 2, 8, false, false, 8},    {"12", 2, 'a', true, true, 0},
        {"12", 2, ' ', true, true, 0},   {"", 0, '-', true, false, '-'},   {"1", 1, '-', true, false, '-'},
        {"12", 2, '-', true, false, 0},  {"", 0, '-', false, false, 0},    {"", 0, '+', true, false, '+'},
        {"123", 3, '+', true, false, 0}, {"12", 2, '.', false, true, '.'}, {"1.2", 3, '.', false, true, 0},
        {"12", 2, '.', false, false, 0},
    };
    for (const auto &c : cases) {
        box.setText(QString::fromLatin1(c.text));
        box.setCursorPosition(c.caret);
        EXPECT_EQ(FilterNumericKey(c.key, box, c.sign, c.point), c.expected)
            << "'" << c.text << "' caret " << c.caret << " key " << c.key;
    }
}

// What the filter lets through key by key, and nothing more: a paste of anything else is refused.
TEST(PassesNumericFilter, TheTextsTypingThroughTheFilterCanGive)
{
    const struct {
        const char *text;
        bool sign, point, passes;
    } cases[] = {
        {"", false, false, true},      {"0123", false, false, true}, {"12.5", false, true, true},
        {".5", false, true, true},     {"12.", false, true, true},   {"12.5", false, false, false},
        {"1.2.5", false, true, false}, {"-5", false, true, false},   {"+5", false, true, false},
        {"-5", true, false, true},     {"5-", true, false, true},    {"1e2", false, true, false},
        {"1E2", true, true, false},    {" 5", false, true, false},   {"5 ", false, true, false},
        {"5,3", false, true, false},   {"&H10", true, true, false},  {"\u0665", false, false, false},
        {"5\n", false, false, false},
    };
    for (const auto &c : cases) {
        // Digits of other scripts (the Arabic-Indic five in the table) are no digits to the filter.
        EXPECT_EQ(PassesNumericFilter(QString::fromUtf8(c.text), c.sign, c.point), c.passes)
            << "'" << c.text << "' sign " << c.sign << " point " << c.point;
    }
}

// Escape is no typed character: it goes on to the window, which closes.
TEST(KeyAsciiOf, TypedCharactersOnlyAndNeverEscape)
{
    const struct {
        Qt::Key key;
        const char *text;
        std::optional<std::int16_t> code;
    } cases[] = {
        {Qt::Key_5, "5", std::int16_t{'5'}},    {Qt::Key_Backspace, "\b", std::int16_t{8}},
        {Qt::Key_Escape, "\x1b", std::nullopt}, {Qt::Key_Tab, "\t", std::nullopt},
        {Qt::Key_Left, "", std::nullopt},       {Qt::Key_Insert, "", std::nullopt},
    };
    for (const auto &c : cases) {
        const QKeyEvent key(QEvent::KeyPress, c.key, Qt::NoModifier, QString::fromLatin1(c.text));
        EXPECT_EQ(KeyAsciiOf(key), c.code) << c.key;
    }
}

TEST(CenterForm, PlacesTheWindowInTheMiddleOfTheScreen)
{
    QWidget window;
    window.resize(300, 120);
    window.move(0, 0);
    CenterForm(window);
    const QRect screen = window.screen()->geometry();
    EXPECT_NEAR(window.frameGeometry().center().x(), screen.center().x(), 1);
    EXPECT_NEAR(window.frameGeometry().center().y(), screen.center().y(), 1);
}
