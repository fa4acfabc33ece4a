#include "engine/platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace eng {

FolderLock::~FolderLock() {
    Release();
}

std::string FolderLock::LockFile(const std::string& folder) {
    return (std::filesystem::path(folder) / ".lock").string();
}

FolderLock::Outcome FolderLock::Take(const std::string& folder, std::string& error) {
    Release();
    const std::string path = LockFile(folder);
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = path + " cannot be opened: " + std::strerror(errno);
        return Outcome::Failed;
    }
    // flock rather than fcntl: its lock belongs to the open file, so a second open in the same process is
    // refused too, and closing another descriptor of the file does not drop it.
    int result = 0;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        const int cause = errno;
        ::close(fd);
        if (cause == EWOULDBLOCK) {
            return Outcome::InUse;
        }
        error = path + " cannot be locked: " + std::strerror(cause);
        return Outcome::Failed;
    }
    m_Fd = fd;
    return Outcome::Taken;
}

void FolderLock::Release() {
    if (m_Fd >= 0) {
        ::flock(m_Fd, LOCK_UN);
        ::close(m_Fd);
        m_Fd = -1;
    }
}

}  // namespace eng
