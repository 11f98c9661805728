#pragma once
// A responder for tests: records every message, input box, save dialog and modal window the
// code shows, and answers each from a script, so no window ever blocks a test.
// Installed for its lifetime.

#include "platform/Dialogs.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

namespace testsupport {

class ScriptedResponder : public platform::Responder {
public:
    struct TextAnswer {
        bool given;
        QString text;
        static TextAnswer of(const std::optional<QString> &t) { return {t.has_value(), t.value_or(QString())}; }
    };

    ScriptedResponder();
    ~ScriptedResponder() override;
    ScriptedResponder(const ScriptedResponder &) = delete;
    ScriptedResponder &operator=(const ScriptedResponder &) = delete;

    // Answers, used in order; when none is queued a message gets OK (or the first button of its set).
    void answerMessage(platform::MsgResult result) { m_messageAnswers.push_back(result); }
    // A text answer; nothing means cancelled.
    void answerInput(const std::optional<QString> &text) { m_inputAnswers.push_back(TextAnswer::of(text)); }
    void answerSaveFile(const std::optional<QString> &path) { m_saveAnswers.push_back(TextAnswer::of(path)); }
    // Runs while a window is shown modally (the window is visible); the window is hidden after
    // it returns unless it hid itself.
    void onModal(std::function<void(QWidget &)> action) { m_modalActions.push_back(std::move(action)); }
    // Runs for every message before it is answered (e.g. to act while a box is "open").
    std::function<void(const platform::MessageRequest &)> whileMessageShown;

    const std::vector<platform::MessageRequest> &messages() const { return m_messages; }
    const std::vector<platform::InputRequest> &inputs() const { return m_inputs; }
    const std::vector<platform::SaveFileRequest> &saveDialogs() const { return m_saves; }
    const QList<QWidget *> &modalWindows() const { return m_modals; }
    QStringList messageTexts() const;
    const platform::MessageRequest &lastMessage() const;
    void clear();

    platform::MsgResult message(const platform::MessageRequest &request) override;
    std::optional<QString> input(const platform::InputRequest &request) override;
    std::optional<QString> saveFile(const platform::SaveFileRequest &request) override;
    void showModal(QWidget &window) override;

    // How a modal window is shown and hidden around its action; the support with windows
    // installs it (support/widgets/WindowSupport.h). Without it the action alone runs.
    using ModalAction = std::function<void(QWidget &)>;
    using WindowShow = void (*)(QWidget &window, ModalAction *action);
    static void setWindowShow(WindowShow show);

private:
    std::vector<platform::MessageRequest> m_messages;
    std::vector<platform::InputRequest> m_inputs;
    std::vector<platform::SaveFileRequest> m_saves;
    QList<QWidget *> m_modals;
    std::deque<platform::MsgResult> m_messageAnswers;
    std::deque<TextAnswer> m_inputAnswers;
    std::deque<TextAnswer> m_saveAnswers;
    std::deque<std::function<void(QWidget &)>> m_modalActions;
};

}   // namespace testsupport
