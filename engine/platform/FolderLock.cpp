#include "engine/platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace eng {

namespace {

// An exclusive lock of the open file at path, without waiting; a file not locked is closed.
FolderLock::Outcome LockNow(int fd, const std::string& path, std::string& error) {
    int result = 0;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        return FolderLock::Outcome::Taken;
    }
    const int cause = errno;
    ::close(fd);
    if (cause == EWOULDBLOCK) {
        return FolderLock::Outcome::InUse;
    }
    error = path + " cannot be locked: " + std::strerror(cause);
    return FolderLock::Outcome::Failed;
}

}  // namespace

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
    if (const Outcome locked = LockNow(fd, path, error); locked != Outcome::Taken) {
        return locked;
    }
    m_Fd = fd;
    std::array<char, 512> words{};
    const ssize_t got = ::pread(fd, words.data(), words.size(), 0);
    m_Note.assign(words.data(), got > 0 ? static_cast<std::size_t>(got) : 0);
    return Outcome::Taken;
}

FolderLock::Outcome FolderLock::HoldFile(const std::string& file, std::string& error) {
    if (m_FileFd >= 0) {
        return Outcome::Taken;
    }
    // flock belongs to the file, not its name: every path to it meets the one lock. It is apart from the
    // record locks a database keeps on its own file, so a database's reader and writer are not disturbed.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) {
            return Outcome::Taken;
        }
        error = file + " cannot be opened: " + std::strerror(errno);
        return Outcome::Failed;
    }
    if (const Outcome locked = LockNow(fd, file, error); locked != Outcome::Taken) {
        return locked;
    }
    m_FileFd = fd;
    return Outcome::Taken;
}

bool FolderLock::SetNote(const std::string& note) {
    if (m_Fd < 0 || ::ftruncate(m_Fd, 0) != 0) {
        return false;
    }
    const ssize_t written = ::pwrite(m_Fd, note.data(), note.size(), 0);
    if (written == static_cast<ssize_t>(note.size())) {
        m_Note = note;
        return true;
    }
    return false;
}

void FolderLock::Release() {
    // The file's lock goes last of what the holder kept open on it: closing a descriptor of a file drops
    // the record locks the process holds on it, so the holder closes its database before this.
    if (m_FileFd >= 0) {
        ::flock(m_FileFd, LOCK_UN);
        ::close(m_FileFd);
        m_FileFd = -1;
    }
    m_Note.clear();
    if (m_Fd >= 0) {
        ::flock(m_Fd, LOCK_UN);
        ::close(m_Fd);
        m_Fd = -1;
    }
}

}  // namespace eng
