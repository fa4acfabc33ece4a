/*
 * Gives a test a temporary bundle folder and points the shared bundle root at it for as long as
 * the object lives. The constructor saves the old root before switching, and the destructor puts
 * it back and deletes the folder. Objects whose lifetimes overlap must therefore end in reverse
 * order of their making.
 */
#pragma once

#include "client/resources/NBuiltinText.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace testsupport {

// A bundle folder of the test's own: while it lives, the key "bundle/xml/Card.xml" reads FOLDER/xml/Card.xml.
// Files are written by their path below "bundle/".
class BundleFolder {
public:
    BundleFolder() : m_SavedRoot(NBuiltinText::BundleRoot()) {
        static int folderCount = 0;
        // The process id keeps test programs running side by side apart, and the counter separates
        // folders within one process.
        m_Folder = std::filesystem::temp_directory_path() /
                   ("nclient-bundle-" + std::to_string(::getpid()) + "-" + std::to_string(++folderCount));
        std::filesystem::create_directories(m_Folder / "xml");
        NBuiltinText::SetBundleRoot(m_Folder.string());
    }
    ~BundleFolder() {
        NBuiltinText::SetBundleRoot(m_SavedRoot);
        // With an error code, a failed deletion does not throw out of the destructor, which would
        // end the program.
        std::error_code ignored;
        std::filesystem::remove_all(m_Folder, ignored);
    }
    // A copy's destructor would delete the folder while the other object still uses it.
    BundleFolder(const BundleFolder&) = delete;
    BundleFolder& operator=(const BundleFolder&) = delete;

    void Write(std::string_view path, std::string_view bytes) const {
        std::filesystem::path file = m_Folder / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out << bytes;
    }
    // A file that cannot be opened reads as empty text.
    std::string Read(std::string_view path) const {
        std::ifstream in(m_Folder / path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void Remove(std::string_view path) const { std::filesystem::remove(m_Folder / path); }

private:
    std::filesystem::path m_Folder;
    std::string m_SavedRoot;
};

}  // namespace testsupport
