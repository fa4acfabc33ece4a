#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An opened resource bundle: a zip archive whose entry "index" lists what it provides, one path a line:
// "f <path>" for a data file stored in the archive under that path, "t <path>" for an object template the
// client's code registers (usable while the bundle is loaded). Every path begins with "bundle/". The packer
// writes the index first and stored, so opening a bundle reads it straight from its local entry.
class NAssetBundle {
public:
    static constexpr const char* kIndexEntry = "index";
    // An entry may unpack to at most kMaxExpansion bytes per packed byte, or to kSmallEntry whatever its
    // packing; a larger declared size is refused (a forged size, a zip bomb), and the file reads as absent.
    static constexpr std::uint64_t kMaxExpansion = 256;
    static constexpr std::uint64_t kSmallEntry = 1024 * 1024;

    // Reads the whole file and opens it; nothing, with the reason in error, for a file that is no bundle.
    static std::shared_ptr<NAssetBundle> Open(const std::string& filePath, std::string* error = nullptr);
    static std::shared_ptr<NAssetBundle> OpenBytes(std::string bytes, std::string* error = nullptr);
    ~NAssetBundle();
    NAssetBundle(const NAssetBundle&) = delete;
    NAssetBundle& operator=(const NAssetBundle&) = delete;

    // The paths, as texts held by the bundle itself.
    const std::vector<std::string_view>& Files() const { return m_Files; }
    const std::vector<std::string_view>& Templates() const { return m_Templates; }
    // A data file's bytes; nothing when the bundle holds no such file or it cannot be read.
    std::optional<std::string> ReadFile(std::string_view path) const;

private:
    NAssetBundle() = default;
    // The archive, opened on the first file read: a collect needs only the index.
    void* Archive(std::string* error = nullptr) const;
    bool ReadIndex(std::string* error);

    std::string m_Bytes;
    // The index when it had to be read through the archive; otherwise it is read in place in m_Bytes.
    std::string m_IndexCopy;
    mutable void* m_Archive = nullptr;
    std::vector<std::string_view> m_Files;
    std::vector<std::string_view> m_Templates;
};
