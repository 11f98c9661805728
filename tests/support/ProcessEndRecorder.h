#pragma once
// Replaces the end of the process for the lifetime of the recorder: each end is counted and
// the stack unwinds with platform::ProcessEnded instead of the test runner dying.

#include "platform/ProcessEnd.h"

#include <vector>

namespace testsupport {

class ProcessEndRecorder {
public:
    ProcessEndRecorder()
    {
        platform::setProcessEndHook([this](int code) { m_codes.push_back(code); });
    }
    ~ProcessEndRecorder() { platform::setProcessEndHook({}); }
    ProcessEndRecorder(const ProcessEndRecorder &) = delete;
    ProcessEndRecorder &operator=(const ProcessEndRecorder &) = delete;

    bool ended() const { return !m_codes.empty(); }
    int count() const { return static_cast<int>(m_codes.size()); }
    int lastCode() const { return m_codes.empty() ? -1 : m_codes.back(); }

private:
    std::vector<int> m_codes;
};

}   // namespace testsupport
