/*
 * Names, checks and clears the cached bundle files. A download is written to DownloadPathOf, Store
 * verifies it and renames it to PathOf, and from then on IsVersionCached finds it.
 * RemoveOlderVersions is a separate, later step, so old versions outlive a successful Store.
 */
#include "client/resources/NBundleCache.h"

#include "engine/platform/Files.h"

#include "client/resources/NBundlePath.h"
#include "engine/crypto/Digest.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Lower case only and of any length; this keeps separators and '#' out of the hash part of a file
// name.
bool IsHex(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace

std::string NBundleCache::PathOf(std::string_view name, std::string_view sha256) {
    if (!NBundlePath::IsSafe(name) || !IsHex(sha256)) {
        return {};
    }
    // Plain concatenation: this runs once per bundle of the manifest, which may list 100,000.
    std::string path = sm_Folder;
    // Folder "BundleCache", name "card" and hash "ab12" give "BundleCache/card#ab12"; an empty
    // folder gives the relative "card#ab12".
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    path.append(name).append("#").append(sha256);
    return path;
}

std::string NBundleCache::DownloadPathOf(std::string_view name, std::string_view sha256) {
    std::string path = PathOf(name, sha256);
    return path.empty() ? path : path + ".download";
}

bool NBundleCache::IsVersionCached(std::string_view name, std::string_view sha256) {
    std::string path = PathOf(name, sha256);
    // With an error code the test answers false on a file system error instead of throwing.
    std::error_code error;
    return !path.empty() && fs::is_regular_file(path, error);
}

bool NBundleCache::Store(std::string_view name, std::string_view sha256, std::int64_t size,
                         std::string* error) {
    std::string finalPath = PathOf(name, sha256);
    std::string downloaded = DownloadPathOf(name, sha256);
    std::error_code fsError;
    // Each failure drops the download, so the next attempt does not meet a rejected file.
    auto fail = [&](std::string message) {
        fs::remove(downloaded, fsError);
        if (error) {
            *error = std::move(message);
        }
        return false;
    };
    if (finalPath.empty()) {
        return fail("unsafe bundle name");
    }
    // The size is compared first, as it costs no read; the hash needs the whole file in memory.
    std::uintmax_t actual = fs::file_size(downloaded, fsError);
    if (fsError || static_cast<std::int64_t>(actual) != size) {
        return fail("size mismatch: " + std::to_string(fsError ? 0 : actual) + " bytes of " +
                    std::to_string(size));
    }
    std::optional<std::string> bytes = eng::Files::ReadAll(downloaded);
    if (!bytes || eng::Digest::Sha256Hex(*bytes) != sha256) {
        return fail("hash mismatch");
    }
    // The final name appears only now, after both checks, and the rename stays within one folder.
    fs::rename(downloaded, finalPath, fsError);
    if (fsError) {
        // The message is built before fail runs, whose remove overwrites fsError.
        return fail("cannot store " + finalPath + ": " + fsError.message());
    }
    return true;
}

void NBundleCache::RemoveOlderVersions(std::string_view name, std::string_view sha256) {
    std::string keep = PathOf(name, sha256);
    if (keep.empty()) {
        return;
    }
    std::error_code fsError;
    fs::path folder = fs::path(keep).parent_path();
    std::string prefix = fs::path(keep).filename().string();
    // "card#ab12" is cut after its last '#' to "card#", which the bundle's other versions share.
    prefix = prefix.substr(0, prefix.rfind('#') + 1);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, fsError)) {
        std::string file = entry.path().filename().string();
        // A second '#' after the prefix means another bundle whose own name holds one, so it is
        // spared. Unfinished downloads such as "card#ff.download" match and go too.
        if (file.starts_with(prefix) && file.find('#', prefix.size()) == std::string::npos &&
            entry.path().string() != keep) {
            fs::remove(entry.path(), fsError);
        }
    }
}
