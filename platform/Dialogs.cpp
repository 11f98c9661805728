#include "platform/Dialogs.h"

#include "platform/Clock.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <cstdio>
#include <vector>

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

double &modalTotal()
{
    static double total = 0;
    return total;
}

struct OpeningWatcher {
    QPointer<QObject> context;
    std::function<void()> action;
};

std::vector<OpeningWatcher> &openingWatchers()
{
    static std::vector<OpeningWatcher> watchers;
    return watchers;
}

// One modal window from its opening to its closing (also when an exception leaves it): tells
// the watchers, then adds its time. A window nested in it has added its own time by then; the
// outer one's time includes it, so the total goes back to where it stood at the opening first.
class ModalSpan {
public:
    ModalSpan() : m_start(now()), m_totalAtOpening(modalTotal())
    {
        auto &watchers = openingWatchers();
        watchers.erase(std::remove_if(watchers.begin(), watchers.end(),
                                      [](const OpeningWatcher &w) { return w.context.isNull(); }),
                       watchers.end());
        // An action may add watchers or destroy a context.
        const std::vector<OpeningWatcher> current = watchers;
        for (const OpeningWatcher &w : current)
            if (w.context)
                w.action();
    }
    ~ModalSpan() { modalTotal() = m_totalAtOpening + std::max(0.0, now() - m_start); }
    ModalSpan(const ModalSpan &) = delete;
    ModalSpan &operator=(const ModalSpan &) = delete;

private:
    double m_start;
    double m_totalAtOpening;
};

}   // namespace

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
    const ModalSpan span;
    return responder().message(MessageRequest{text, buttons, icon, resolvedTitle(t)});
}

QString inputBox(const QString &prompt, const QString &t, const QString &defaultText)
{
    const ModalSpan span;
    return responder().input(InputRequest{prompt, resolvedTitle(t), defaultText}).value_or(QString());
}

std::optional<QString> saveFileDialog(const SaveFileRequest &request)
{
    const ModalSpan span;
    return responder().saveFile(request);
}

void showModal(QWidget &window)
{
    const ModalSpan span;
    responder().showModal(window);
}

double modalTime()
{
    return modalTotal();
}

void whenModalOpens(QObject *context, std::function<void()> action)
{
    if (context && action)
        openingWatchers().push_back(OpeningWatcher{context, std::move(action)});
}

}   // namespace platform
