#pragma once
// Message box, input box, save-file dialog and modal showing of a window. Every one of them goes
// through one replaceable responder, so a test reads each message and answers it without a
// window ever blocking. Without a responder of its own a program gets the default one: the
// desktop's once the widget layer is installed (platform/widgets/DesktopDialogs.h), otherwise
// one that writes each message to the error stream and answers it with its first button.

#include <QString>
#include <functional>
#include <optional>

class QObject;
class QWidget;

namespace platform {

enum class MsgButtons { OK, OKCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgResult { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

// The button a box answers with when it is only acknowledged (Enter): OK, Abort, Yes or Retry.
MsgResult firstButton(MsgButtons buttons);

struct MessageRequest {
    QString text;
    MsgButtons buttons = MsgButtons::OK;
    MsgIcon icon = MsgIcon::None;
    QString title;   // already resolved: the program's title when the caller gave none
};

struct InputRequest {
    QString prompt;
    QString title;   // resolved as for messages
    QString defaultText;
};

struct SaveFileRequest {
    QString title;
    QString folder;     // the folder the dialog opens in
    QString fileName;   // proposed name
    QString filter;     // Qt filter text, e.g. "Demonstrations (*.dem)"
    QString defaultSuffix;
};

class Responder {
public:
    virtual ~Responder() = default;
    virtual MsgResult message(const MessageRequest &request) = 0;
    // The typed text, or nothing when cancelled.
    virtual std::optional<QString> input(const InputRequest &request) = 0;
    // The chosen path, or nothing when cancelled.
    virtual std::optional<QString> saveFile(const SaveFileRequest &request) = 0;
    // Shows the window modally and returns when it is hidden or closed.
    virtual void showModal(QWidget &window) = 0;
};

// Installs a responder (not owned); nullptr gives back the default responder.
void setResponder(Responder *responder);
// The responder used while none is installed (not owned); nullptr: the unattended one.
void setDefaultResponder(Responder *responder);
// The unattended responder: writes each message to the error stream and answers it with its
// first button; input and file dialogs count as cancelled, a modal window is not shown. For
// programs that must never wait for a user (benchmarks).
Responder &unattendedResponder();
Responder &responder();

// The title of message and input boxes that name none.
void setProgramTitle(const QString &title);
QString programTitle();

MsgResult msgBox(const QString &text, MsgButtons buttons = MsgButtons::OK, MsgIcon icon = MsgIcon::None,
                 const QString &title = QString());
// The typed text; empty when cancelled (as the desktop's input box does).
QString inputBox(const QString &prompt, const QString &title = QString(), const QString &defaultText = QString());
std::optional<QString> saveFileDialog(const SaveFileRequest &request);
void showModal(QWidget &window);

// The time spent with a modal window open (any of the four above), in days on the clock
// (Clock.h), summed since the program started. A window opened from inside another counts once,
// and a window counts when it closes. Whatever measures its own length on the clock takes off
// what this grew by meanwhile: the user was in a window that held it.
double modalTime();

// Runs the action whenever one of the four above is about to open, until the context object is
// destroyed. The window about to open takes the mouse and the keyboard, so a button held down
// now would never see its release.
void whenModalOpens(QObject *context, std::function<void()> action);

}   // namespace platform
