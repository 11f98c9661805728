#pragma once
// Sets (or with nothing, removes) an environment variable until the end of the scope.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace testsupport {

class EnvSetting {
public:
    EnvSetting(const char *name, const std::optional<QString> &value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        if (value)
            qputenv(name, QFile::encodeName(*value));
        else
            qunsetenv(name);
    }
    ~EnvSetting()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    EnvSetting(const EnvSetting &) = delete;
    EnvSetting &operator=(const EnvSetting &) = delete;

private:
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

}   // namespace testsupport
