#include "support/ScriptedResponder.h"

#include <gtest/gtest.h>

namespace testsupport {

namespace {
ScriptedResponder::WindowShow &windowShow()
{
    static ScriptedResponder::WindowShow show = nullptr;
    return show;
}
std::optional<QString> takeAnswer(std::deque<ScriptedResponder::TextAnswer> &answers)
{
    if (answers.empty() || !answers.front().given) {
        if (!answers.empty())
            answers.pop_front();
        return std::nullopt;
    }
    const QString text = answers.front().text;
    answers.pop_front();
    return text;
}
}   // namespace

ScriptedResponder::ScriptedResponder()
{
    platform::setResponder(this);
}

ScriptedResponder::~ScriptedResponder()
{
    // The default responder is never "installed", so restoring nullptr gives it back.
    platform::setResponder(nullptr);
}

QStringList ScriptedResponder::messageTexts() const
{
    QStringList texts;
    for (const auto &m : m_messages)
        texts << m.text;
    return texts;
}

const platform::MessageRequest &ScriptedResponder::lastMessage() const
{
    static const platform::MessageRequest none;
    return m_messages.empty() ? none : m_messages.back();
}

void ScriptedResponder::clear()
{
    m_messages.clear();
    m_inputs.clear();
    m_saves.clear();
    m_modals.clear();
}

platform::MsgResult ScriptedResponder::message(const platform::MessageRequest &request)
{
    m_messages.push_back(request);
    if (whileMessageShown)
        whileMessageShown(request);
    if (m_messageAnswers.empty())
        return platform::firstButton(request.buttons);
    const platform::MsgResult r = m_messageAnswers.front();
    m_messageAnswers.pop_front();
    return r;
}

std::optional<QString> ScriptedResponder::input(const platform::InputRequest &request)
{
    m_inputs.push_back(request);
    return takeAnswer(m_inputAnswers);
}

std::optional<QString> ScriptedResponder::saveFile(const platform::SaveFileRequest &request)
{
    m_saves.push_back(request);
    return takeAnswer(m_saveAnswers);
}

void ScriptedResponder::showModal(QWidget &window)
{
    m_modals.push_back(&window);
    ModalAction action;
    if (!m_modalActions.empty()) {
        action = std::move(m_modalActions.front());
        m_modalActions.pop_front();
    }
    if (windowShow())
        windowShow()(window, action ? &action : nullptr);
    else if (action)
        action(window);
}

void ScriptedResponder::setWindowShow(WindowShow show)
{
    windowShow() = show;
}

}   // namespace testsupport
