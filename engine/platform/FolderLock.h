#pragma once

#include <string>

namespace eng {

// An advisory lock on a folder, so that one run at a time uses it: the lock file FOLDER/.lock is locked for
// as long as this object holds it. The system drops the lock when the process ends, however it ends, so a
// crashed run never leaves the folder locked; the file itself stays.
class FolderLock {
public:
    enum class Outcome { Taken, InUse, Failed };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the folder's lock, making the lock file when missing. InUse: another holder (another process, or
    // another FolderLock of this one) has it. Failed: the lock file cannot be opened or locked; `error` says
    // why. A held lock is released first.
    Outcome Take(const std::string& folder, std::string& error);
    void Release();
    bool Held() const { return m_Fd >= 0; }

    // FOLDER/.lock
    static std::string LockFile(const std::string& folder);

private:
    int m_Fd = -1;
};

}  // namespace eng
