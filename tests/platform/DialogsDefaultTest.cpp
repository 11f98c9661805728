// The dialog layer in a program without windows: no responder of its own and no desktop.
#include "platform/Dialogs.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(DialogsWithoutADesktop, AMessageIsAnsweredWithItsFirstButtonAndNothingWaits)
{
    const struct {
        MsgButtons buttons;
        MsgResult answer;
    } cases[] = {
        {MsgButtons::OK, MsgResult::OK},
        {MsgButtons::OKCancel, MsgResult::OK},
        {MsgButtons::YesNo, MsgResult::Yes},
        {MsgButtons::YesNoCancel, MsgResult::Yes},
        {MsgButtons::RetryCancel, MsgResult::Retry},
        {MsgButtons::AbortRetryIgnore, MsgResult::Abort},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(firstButton(c.buttons), c.answer);
        EXPECT_EQ(msgBox(QStringLiteral("Radians not set in GetVector"), c.buttons), c.answer);
    }
    EXPECT_EQ(inputBox(QStringLiteral("Name?")), QString()) << "an input box counts as cancelled";
    EXPECT_FALSE(saveFileDialog(SaveFileRequest{}).has_value());
}
