/*
 * Reads text files from two settable folders, one for resource names that get .xml appended and
 * one for keys that start with "bundle/". Both loaders check the relative path first, then read
 * the file in one piece and return an empty optional on failure. The folders are process-wide, so
 * a setter changes the loads that come after it.
 */
#include "client/data/NBuiltinText.h"

#include "engine/core/Log.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string& RootFolder() {
    static std::string root = "samples/Resources";
    return root;
}

std::string& BundleFolder() {
    static std::string root = "samples/bundle";
    return root;
}

// Read in one piece at its size: table files are large, and a growing buffer would hold them twice over.
std::optional<std::string> ReadWhole(const std::filesystem::path& file) {
    // Opening at the end makes tellg give the size, and binary mode keeps that size equal to the
    // bytes read. An empty file yields an empty string, not a failure.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) {
        return std::nullopt;
    }
    std::streamoff size = in.tellg();
    if (size < 0) {
        return std::nullopt;
    }
    std::string text(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    if (!in.read(text.data(), size)) {
        return std::nullopt;
    }
    return text;
}

// Resource paths are names inside the resource folder: nothing may lead out of it.
bool IsPlainRelative(const std::filesystem::path& path) {
    if (path.empty() || path.is_absolute() || path.has_root_name()) {
        return false;
    }
    // Parts are compared whole: "a/../b" is refused although it stays inside, while "a..b" passes.
    for (const std::filesystem::path& part : path) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<std::string> NBuiltinText::Load(std::string_view path) {
    std::filesystem::path relative(path);
    if (!IsPlainRelative(relative)) {
        eng::Log::Error("Built-in resource path refused: {}", path);
        return std::nullopt;
    }
    std::filesystem::path file = std::filesystem::path(RootFolder()) / relative;
    file += ".xml";
    return ReadWhole(file);
}

std::optional<std::string> NBuiltinText::LoadBundleFile(std::string_view key) {
    constexpr std::string_view kBundle = "bundle/";
    if (!key.starts_with(kBundle)) {
        return std::nullopt;
    }
    std::filesystem::path relative(key.substr(kBundle.size()));
    if (!IsPlainRelative(relative)) {
        eng::Log::Error("Built-in resource path refused: {}", key);
        return std::nullopt;
    }
    // On some platforms a directory opens like a file and reports a meaningless size, so it is
    // ruled out before ReadWhole allocates by it.
    if (std::filesystem::is_directory(std::filesystem::path(BundleFolder()) / relative)) {
        return std::nullopt;
    }
    return ReadWhole(std::filesystem::path(BundleFolder()) / relative);
}

const std::string& NBuiltinText::BundleRoot() {
    return BundleFolder();
}

void NBuiltinText::SetBundleRoot(std::string folder) {
    BundleFolder() = std::move(folder);
}

const std::string& NBuiltinText::Root() {
    return RootFolder();
}

void NBuiltinText::SetRoot(std::string folder) {
    RootFolder() = std::move(folder);
}
