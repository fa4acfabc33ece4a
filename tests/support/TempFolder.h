#pragma once

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

namespace testsupport {

// A folder of the caller's own below the system's temporary folder, made empty when the object is made and
// removed with all it holds when the object goes, however the case or the bench ends short of a crash (a
// failed ASSERT returns early, an early return of a bench): nothing of it is left in /tmp. Its name is `name`
// with the process's id after it, so that two processes running one case never share it; a '/' (a
// parameterized case's name) goes to '-', so that the folder is one level deep and goes whole. A folder
// inside that a case made read-only is made writable again before the removal.
class TempFolder {
public:
    explicit TempFolder(std::string name) {
        std::replace(name.begin(), name.end(), '/', '-');
        std::error_code ignored;
        m_Path = std::filesystem::temp_directory_path(ignored) / (name + "-" + std::to_string(::getpid()));
        Remove();
        std::filesystem::create_directories(m_Path, ignored);
    }
    ~TempFolder() { Remove(); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }
    std::filesystem::path operator/(const std::filesystem::path& below) const { return m_Path / below; }

private:
    void Remove() const {
        namespace fs = std::filesystem;
        std::error_code ignored;
        if (!fs::exists(m_Path, ignored)) {
            return;
        }
        fs::permissions(m_Path, fs::perms::owner_all, fs::perm_options::add, ignored);
        for (auto it = fs::recursive_directory_iterator(m_Path, fs::directory_options::skip_permission_denied,
                                                        ignored);
             it != fs::recursive_directory_iterator(); it.increment(ignored)) {
            if (it->is_directory(ignored) && !it->is_symlink(ignored)) {
                fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
            }
        }
        fs::remove_all(m_Path, ignored);
    }

    std::filesystem::path m_Path;
};

}  // namespace testsupport
