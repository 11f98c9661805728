#include "platform/Dialogs.h"

#include <QCoreApplication>

#include <cstdio>

namespace platform {

namespace {

// Without a desktop (a program or test that shows no windows) a message is written to the
// error stream and answered with its first button; input and file dialogs count as cancelled.
class UnattendedResponder : public Responder {
public:
    MsgResult message(const MessageRequest &r) override
    {
        std::fprintf(stderr, "%s: %s\n", qPrintable(r.title), qPrintable(r.text));
        return firstButton(r.buttons);
    }
    std::optional<QString> input(const InputRequest &) override { return std::nullopt; }
    std::optional<QString> saveFile(const SaveFileRequest &) override { return std::nullopt; }
    void showModal(QWidget &) override {}
};

Responder *&installed()
{
    static Responder *r = nullptr;
    return r;
}

Responder *&fallback()
{
    static Responder *r = nullptr;
    return r;
}

QString &title()
{
    static QString t;
    return t;
}

QString resolvedTitle(const QString &given)
{
    return given.isEmpty() ? programTitle() : given;
}

} // namespace

MsgResult firstButton(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::OK:
    case MsgButtons::OKCancel: return MsgResult::OK;
    case MsgButtons::AbortRetryIgnore: return MsgResult::Abort;
    case MsgButtons::YesNoCancel:
    case MsgButtons::YesNo: return MsgResult::Yes;
    case MsgButtons::RetryCancel: return MsgResult::Retry;
    }
    return MsgResult::OK;
}

void setResponder(Responder *r)
{
    installed() = r;
}

void setDefaultResponder(Responder *r)
{
    fallback() = r;
}

Responder &unattendedResponder()
{
    static UnattendedResponder unattended;
    return unattended;
}

Responder &responder()
{
    if (installed())
        return *installed();
    return fallback() ? *fallback() : unattendedResponder();
}

void setProgramTitle(const QString &t)
{
    title() = t;
}

QString programTitle()
{
    return title().isEmpty() ? QCoreApplication::applicationName() : title();
}

MsgResult msgBox(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &t)
{
    return responder().message(MessageRequest{text, buttons, icon, resolvedTitle(t)});
}

QString inputBox(const QString &prompt, const QString &t, const QString &defaultText)
{
    return responder().input(InputRequest{prompt, resolvedTitle(t), defaultText}).value_or(QString());
}

std::optional<QString> saveFileDialog(const SaveFileRequest &request)
{
    return responder().saveFile(request);
}

void showModal(QWidget &window)
{
    responder().showModal(window);
}

} // namespace platform
