#include "helmkit/SingleInstance.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QtGlobal>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace helmkitlib {

namespace {

// The lock of this process: a file locked with flock(). The kernel drops the lock when the
// last descriptor closes, that is when the process ends, even by a crash. The descriptor is
// close-on-exec, so programs started from here never inherit the lock.
struct Lock {
    bool named = false;
    std::string name;
    int fd = -1;
    bool owned = false;
    ~Lock()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Made on the first call, so it goes before the application object at unload.
Lock &processLock()
{
    static Lock lock;
    return lock;
}

// A folder only this user can reach: a real directory (no symlink), ours, no access for others.
bool isPrivateFolder(const std::string &path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid()
           && (st.st_mode & 077) == 0;
}

std::optional<std::string> lockFolder()
{
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/' && isPrivateFolder(runtime))
        return std::string(runtime);
    const char *tmp = std::getenv("TMPDIR");
    std::string folder = (tmp && tmp[0] == '/') ? tmp : "/tmp";
    folder += "/helmkit-" + std::to_string(::geteuid());
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return std::nullopt;
    if (!isPrivateFolder(folder)) {
        errno = EPERM;   // a symlink, or a folder someone else owns or can reach
        return std::nullopt;
    }
    return folder;
}

// Any name maps to one file name of safe characters: letters, digits, "-" and "_" stay, every
// other byte becomes %XX. Very long names use their hash ("~" never comes out of the escaping).
std::string lockFileName(const std::string &name)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string encoded;
    for (unsigned char c : name) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_') {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            encoded += hex[c >> 4];
            encoded += hex[c & 0xF];
        }
    }
    if (encoded.size() > 200) {
        const QByteArray digest = QCryptographicHash::hash(QByteArray::fromStdString(name), QCryptographicHash::Sha256);
        encoded = "~" + digest.toHex().toStdString();
    }
    return "helmkit-" + encoded + ".lock";
}

void warn(const std::string &what, const std::string &name, int error)
{
    qWarning("helmkit: %s for \"%s\" (%s); the program is not kept to one copy", what.c_str(), name.c_str(),
             std::strerror(error));
}

}   // namespace

int inUse(const std::string &name)
{
    Lock &lock = processLock();
    if (!lock.named) {
        lock.name = name;
        lock.named = true;
    }
    if (lock.owned)
        return 0;
    if (lock.fd < 0) {
        const std::optional<std::string> folder = lockFolder();
        if (!folder) {
            warn("no private folder for the single-instance lock", lock.name, errno);
            return 0;
        }
        const std::string path = *folder + "/" + lockFileName(lock.name);
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            warn("cannot open the single-instance lock " + path, lock.name, errno);
            return 0;
        }
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            warn("the single-instance lock " + path + " is not a plain file", lock.name, EINVAL);
            return 0;
        }
        lock.fd = fd;
    }
    if (::flock(lock.fd, LOCK_EX | LOCK_NB) == 0) {
        lock.owned = true;
        return 0;
    }
    if (errno == EWOULDBLOCK)
        return 1;
    warn("cannot take the single-instance lock", lock.name, errno);
    return 0;
}

}   // namespace helmkitlib
