// The dialog layer's account of the time spent in modal windows, on the test clock, and the
// watchers told before a modal window opens.
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/ProcessEnd.h"

#include <QObject>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace platform;

namespace {

constexpr double MsPerDay = 86400000.0;

// Keeps every window "open" for a set time on the test clock; runs an action while open.
class HeldOpen : public Responder {
public:
    explicit HeldOpen(ManualClock &clock) : m_clock(clock) { setResponder(this); }
    ~HeldOpen() override { setResponder(nullptr); }

    std::int64_t holdMs = 0;
    std::function<void()> whileOpen;   // runs once, in the next window
    int watcherRunsSeen = -1;          // how often the watcher had run when the last window showed
    int *watcherRuns = nullptr;

    MsgResult message(const MessageRequest &) override
    {
        open();
        return MsgResult::OK;
    }
    std::optional<QString> input(const InputRequest &) override
    {
        open();
        return QStringLiteral("typed");
    }
    std::optional<QString> saveFile(const SaveFileRequest &) override
    {
        open();
        return std::nullopt;
    }
    void showModal(QWidget &) override { open(); }

private:
    void open()
    {
        if (watcherRuns)
            watcherRunsSeen = *watcherRuns;
        const std::int64_t hold = holdMs;
        if (auto action = std::exchange(whileOpen, {}))
            action();
        m_clock.advance(hold);
    }
    ManualClock &m_clock;
};

class ModalTimeTest : public ::testing::Test {
protected:
    ModalTimeTest() { setClock(&clock); }
    ~ModalTimeTest() override { setClock(nullptr); }

    ManualClock clock;
    HeldOpen responder{clock};
    QWidget window;
};

}   // namespace

TEST_F(ModalTimeTest, EachKindOfModalWindowAddsTheTimeItWasOpenAndNothingElse)
{
    const struct {
        const char *kind;
        std::int64_t heldMs;
        std::function<void()> show;
    } cases[] = {
        {"message box", 210000, [] { msgBox(QStringLiteral("ON THE BEACH!")); }},
        {"input box", 5000, [] { inputBox(QStringLiteral("Speed?")); }},
        {"save dialog", 60000, [] { saveFileDialog(SaveFileRequest{}); }},
        {"modal window", 20000, [this] { showModal(window); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        const double before = modalTime();
        clock.advance(3000);   // time with no window open
        responder.holdMs = c.heldMs;
        c.show();
        clock.advance(1000);
        EXPECT_NEAR(modalTime() - before, c.heldMs / MsPerDay, 1e-9);
    }
}

// The manoeuvre window's "Invalid course!" opens inside the manoeuvre window: the user was in a
// modal window for the outer one's time, once.
TEST_F(ModalTimeTest, AWindowOpenedFromInsideAnotherCountsOnce)
{
    const double before = modalTime();
    double duringOuter = 0;
    // 10 s in the message, then 20 s more in the outer window.
    responder.holdMs = 20000;
    responder.whileOpen = [&] {
        responder.holdMs = 10000;
        msgBox(QStringLiteral("Invalid course!"));
        duringOuter = modalTime() - before;
    };
    showModal(window);
    // While the outer window is still open, the inner one has been counted already.
    EXPECT_NEAR(duringOuter, 10000 / MsPerDay, 1e-9);
    // 30 s in all: the inner 10 s lie inside the outer 30 s.
    EXPECT_NEAR(modalTime() - before, 30000 / MsPerDay, 1e-9);
}

TEST_F(ModalTimeTest, AWindowLeftByTheEndOfTheProgramStillCounts)
{
    bool ended = false;
    setProcessEndHook([&](int) { ended = true; });
    const double before = modalTime();
    responder.holdMs = 0;
    responder.whileOpen = [&] {
        clock.advance(4000);
        endProcess(1);
    };
    EXPECT_THROW(msgBox(QStringLiteral("Fatal Error")), ProcessEnded);
    setProcessEndHook({});
    EXPECT_TRUE(ended);
    EXPECT_NEAR(modalTime() - before, 4000 / MsPerDay, 1e-9);
}

TEST_F(ModalTimeTest, WatchersHearOfEveryWindowBeforeItOpensUntilTheirContextGoes)
{
    int runs = 0;
    responder.watcherRuns = &runs;
    auto context = std::make_unique<QObject>();
    whenModalOpens(context.get(), [&] { ++runs; });
    const std::function<void()> kinds[] = {
        [] { msgBox(QStringLiteral("x")); },
        [] { inputBox(QStringLiteral("x")); },
        [] { saveFileDialog(SaveFileRequest{}); },
        [this] { showModal(window); },
    };
    int expected = 0;
    for (const auto &show : kinds) {
        show();
        ++expected;
        EXPECT_EQ(runs, expected);
        EXPECT_EQ(responder.watcherRunsSeen, expected) << "told before the window showed";
    }
    context.reset();
    msgBox(QStringLiteral("x"));
    EXPECT_EQ(runs, expected);
}
