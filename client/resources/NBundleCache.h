#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The device's bundle cache: one folder holding every downloaded bundle as "<name>#<sha256>", so a bundle
// counts as cached exactly when the manifest's current hash of it is there. Only whole, checked files get
// that name: downloads land beside it and are checked against the manifest's size and SHA-256 first.
class NBundleCache {
public:
    static void SetFolder(std::string folder) { sm_Folder = std::move(folder); }
    static const std::string& Folder() { return sm_Folder; }

    // The cached file of the version; empty for an unsafe name or hash.
    static std::string PathOf(std::string_view name, std::string_view sha256);
    // Where a download of the version is written before it is checked.
    static std::string DownloadPathOf(std::string_view name, std::string_view sha256);
    static bool IsVersionCached(std::string_view name, std::string_view sha256);
    // Checks the downloaded file against the size and hash; a match becomes the cached version beside the
    // older ones, a mismatch is deleted. False, with the reason, on a mismatch.
    static bool Store(std::string_view name, std::string_view sha256, std::int64_t size, std::string* error);
    // Removes every other version of the bundle: called once this version has opened, so that a new
    // version that fails never leaves the bundle with none.
    static void RemoveOlderVersions(std::string_view name, std::string_view sha256);

private:
    static inline std::string sm_Folder = "BundleCache";
};
