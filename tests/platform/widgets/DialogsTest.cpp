#include "platform/Dialogs.h"
#include "support/ScriptedResponder.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace platform;
using testsupport::ScriptedResponder;

TEST(Dialogs, MessageWithoutTitleShowsTheProgramTitle)
{
    ScriptedResponder responder;
    setProgramTitle(QStringLiteral("Quorvel Tessaran 3.0"));
    msgBox(QStringLiteral("blip.txt not found"));
    msgBox(QStringLiteral("Invalid course!"), MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("Maneuver"));
    ASSERT_EQ(responder.messages().size(), 2u);
    EXPECT_EQ(responder.messages()[0].title, QStringLiteral("Quorvel Tessaran 3.0"));
    EXPECT_EQ(responder.messages()[0].icon, MsgIcon::None);
    EXPECT_EQ(responder.messages()[1].title, QStringLiteral("Maneuver"));
    EXPECT_EQ(responder.messages()[1].icon, MsgIcon::Exclamation);
    setProgramTitle(QString());
}

TEST(Dialogs, ScriptedAnswersComeInOrderThenTheFirstButton)
{
    ScriptedResponder responder;
    responder.answerMessage(MsgResult::No);
    EXPECT_EQ(msgBox(QStringLiteral("Overwrite?"), MsgButtons::YesNo), MsgResult::No);
    EXPECT_EQ(msgBox(QStringLiteral("Overwrite?"), MsgButtons::YesNo), MsgResult::Yes);
    EXPECT_EQ(msgBox(QStringLiteral("Done")), MsgResult::OK);
    EXPECT_EQ(responder.messageTexts(), QStringList({"Overwrite?", "Overwrite?", "Done"}));
}

TEST(Dialogs, InputBoxGivesEmptyTextWhenCancelled)
{
    ScriptedResponder responder;
    responder.answerInput(QStringLiteral("12.5"));
    responder.answerInput(std::nullopt);
    EXPECT_EQ(inputBox(QStringLiteral("Speed?"), QString(), QStringLiteral("10")), QStringLiteral("12.5"));
    EXPECT_EQ(inputBox(QStringLiteral("Speed?")), QString());
    ASSERT_EQ(responder.inputs().size(), 2u);
    EXPECT_EQ(responder.inputs()[0].defaultText, QStringLiteral("10"));
}

TEST(Dialogs, SaveFileDialogAnswer)
{
    ScriptedResponder responder;
    responder.answerSaveFile(QStringLiteral("/tmp/own.dem"));
    SaveFileRequest request;
    request.title = QStringLiteral("Save Demo");
    EXPECT_EQ(saveFileDialog(request), std::optional<QString>(QStringLiteral("/tmp/own.dem")));
    EXPECT_EQ(saveFileDialog(request), std::nullopt);
    EXPECT_EQ(responder.saveDialogs().size(), 2u);
}

TEST(Dialogs, ModalWindowIsShownDrivenAndClosed)
{
    ScriptedResponder responder;
    QDialog dialog;
    auto *ok = new QPushButton(QStringLiteral("OK"), &dialog);
    bool clicked = false;
    QObject::connect(ok, &QPushButton::clicked, [&] { clicked = true; });
    bool wasVisible = false;
    responder.onModal([&](QWidget &w) {
        wasVisible = w.isVisible();
        ok->click();
    });
    showModal(dialog);
    EXPECT_TRUE(wasVisible);
    EXPECT_TRUE(clicked);
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_EQ(responder.modalWindows().size(), 1);
    EXPECT_EQ(responder.modalWindows()[0], &dialog);
}

// The desktop responder really shows a box; a timer answers it as a user would.
TEST(Dialogs, DesktopMessageBoxShowsTextTitleAndReturnsTheButtonPressed)
{
    QString seenText, seenTitle;
    QTimer::singleShot(50, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seenText = box->text();
        seenTitle = box->windowTitle();
        box->button(QMessageBox::No)->click();
    });
    const MsgResult r = msgBox(QStringLiteral("File name x already exists. Do you want to overwrite it?"),
                               MsgButtons::YesNo, MsgIcon::None, QStringLiteral("Quorvel Tessaran"));
    EXPECT_EQ(r, MsgResult::No);
    EXPECT_EQ(seenText, QStringLiteral("File name x already exists. Do you want to overwrite it?"));
    EXPECT_EQ(seenTitle, QStringLiteral("Quorvel Tessaran"));
}

TEST(Dialogs, DesktopModalShowReturnsWhenTheWindowHides)
{
    QDialog dialog;
    QTimer::singleShot(50, &dialog, [&] { dialog.hide(); });
    showModal(dialog);
    EXPECT_FALSE(dialog.isVisible());
}
