#pragma once

#include <string>

namespace eng {

// An advisory lock on a folder, so that one run at a time uses it: the lock file FOLDER/.lock is locked for
// as long as this object holds it. The system drops the lock when the process ends, however it ends, so a
// crashed run never leaves the folder locked; the file itself stays, with a few words a holder may leave in
// it for the next (what the folder held).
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

    // Locks a file of the folder as well, by the file itself rather than its name: another holder that
    // reached the same file by another path (a hard link, a folder named twice) has it InUse. Held with the
    // folder's lock and let go with it. A file that is not there is Taken with nothing held (it can be asked
    // again once it is made); Failed when it cannot be opened or locked.
    Outcome HoldFile(const std::string& file, std::string& error);
    bool HoldsFile() const { return m_FileFd >= 0; }
    // The lock file's words as the last holder left them (read when the lock is taken), and the words this
    // holder leaves for the next.
    const std::string& Note() const { return m_Note; }
    bool SetNote(const std::string& note);

    // FOLDER/.lock
    static std::string LockFile(const std::string& folder);

private:
    int m_Fd = -1;
    int m_FileFd = -1;
    std::string m_Note;
};

}  // namespace eng
