#pragma once
// Helpers of the helmkit tests: the built library bound from the program folder, environment
// settings undone at the end of a test, the probe program as a second process or as a stand-in
// browser or viewer, and answering the windows the library shows (the library has its own copy
// of the dialog layer, out of reach of the test's responder, so its windows really open).

#include "support/EnvSetting.h"
#include "common/HelmkitBinding.h"
#include "common/modShoalmarkCommon.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QRandomGenerator>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>
#include <ostream>
#include <unistd.h>

using testsupport::EnvSetting;

// Readable failure messages for Qt texts.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList &l, std::ostream *os)
{
    *os << "{\"" << l.join(QStringLiteral("\", \"")).toStdString() << "\"}";
}

namespace helmkittest {

inline QString programFolder()
{
    return QStringLiteral(TEST_PROGRAM_FOLDER "/");
}

inline QString probeProgram()
{
    return QStringLiteral(HELMKIT_PROBE);
}

// A name no other test run uses.
inline QString uniqueName(const QString &stem)
{
    return QStringLiteral("%1-%2-%3")
        .arg(stem)
        .arg(::getpid())
        .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

// Binds the library of the program folder for the life of the object.
struct BoundLibrary {
    BoundLibrary()
    {
        modShoalmarkCommon::overrideAppFolder(programFolder());
        helmkit::resetBinding();
    }
    ~BoundLibrary()
    {
        modShoalmarkCommon::overrideAppFolder(QString());
        helmkit::resetBinding();
    }
};

inline bool writeFile(const QString &path, const QByteArray &content, bool executable = false)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(content) != content.size())
        return false;
    f.close();
    if (executable)
        f.setPermissions(f.permissions() | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
    return true;
}

inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// How the probe was started when it stood in for another program.
struct Record {
    bool found = false;
    QStringList argv;   // argv[0] first
    QString cwd;
};

// Waits (handling events) until the probe has written its record.
inline Record waitForRecord(const QString &file, int timeoutMs = 15000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!QFileInfo::exists(file) && !deadline.hasExpired()) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    Record r;
    if (!QFileInfo::exists(file))
        return r;
    QStringList lines = QString::fromLocal8Bit(readFile(file)).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (lines.isEmpty() || !lines.last().startsWith(QLatin1String("cwd=")))
        return r;
    r.found = true;
    r.cwd = lines.takeLast().mid(4);
    r.argv = lines;
    return r;
}

// The probe as a second process: reads the lines it prints; closing its input ends it.
class Probe {
public:
    explicit Probe(const QStringList &arguments,
                   const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
    {
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start(probeProgram(), arguments);
        m_process.waitForStarted(10000);
    }
    ~Probe()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.closeWriteChannel();
            if (!m_process.waitForFinished(10000)) {
                m_process.kill();
                m_process.waitForFinished(10000);
            }
        }
    }
    Probe(const Probe &) = delete;
    Probe &operator=(const Probe &) = delete;

    // The next line printed, or "(none)" when none comes in time.
    QString nextLine(int timeoutMs = 20000)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!m_process.canReadLine()) {
            if (deadline.hasExpired() || !m_process.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
                return QStringLiteral("(none)");
        }
        return QString::fromLocal8Bit(m_process.readLine()).trimmed();
    }
    // Ends it the hard way (SIGKILL): no clean-up of its own runs.
    void kill()
    {
        m_process.kill();
        m_process.waitForFinished(10000);
    }
    // Closes its input and waits for its end; its exit code.
    int finish()
    {
        m_process.closeWriteChannel();
        m_process.waitForFinished(20000);
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }

private:
    QProcess m_process;
};

// Answers the modal windows shown while it lives: each one the library opens is handed to the
// action (which must close it), so that a test never blocks.
class ModalAnswerer {
public:
    explicit ModalAnswerer(std::function<void(QWidget &)> action) : m_action(std::move(action))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget *w = QApplication::activeModalWidget();
            if (!w || w == m_last)
                return;
            m_last = w;
            ++m_count;
            m_action(*w);
        });
        m_timer.start(20);
    }
    int count() const { return m_count; }

private:
    std::function<void(QWidget &)> m_action;
    QTimer m_timer;
    QPointer<QWidget> m_last;
    int m_count = 0;
};

}   // namespace helmkittest
