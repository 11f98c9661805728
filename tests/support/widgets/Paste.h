#pragma once
// Pasting into a text box as a user does: the text on the clipboard, the box's text selected,
// then Shift+Insert, which types no character, so no key filter sees what it brings.

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace testsupport {

inline void pasteInto(QLineEdit *box, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    box->setFocus();
    box->selectAll();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Insert, Qt::ShiftModifier);
    QCoreApplication::sendEvent(box, &press);
}

}   // namespace testsupport
