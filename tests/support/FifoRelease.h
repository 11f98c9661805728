#pragma once
// Tests of readers that must not block on a FIFO named like a data file.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace testsupport {

// While it lives, lets a reader that waits in open() on the FIFO at path go on (with an empty
// file) after a few seconds, so that a reader that blocks fails its test instead of hanging it.
class FifoRelease {
public:
    explicit FifoRelease(const QString &path)
        : m_path(QFile::encodeName(path)), m_thread([this] {
              const auto start = std::chrono::steady_clock::now();
              while (!m_stop) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
                  if (std::chrono::steady_clock::now() - start < std::chrono::seconds(3))
                      continue;
                  // Opens only while a reader waits; closing it gives that reader an empty file.
                  const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                  if (fd >= 0)
                      ::close(fd);
              }
          })
    {}
    ~FifoRelease()
    {
        m_stop = true;
        m_thread.join();
    }

private:
    QByteArray m_path;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

}   // namespace testsupport
