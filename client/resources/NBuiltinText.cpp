/*
 * Maps resource paths and "bundle/" keys to files below two configurable folders and reads them
 * whole. Both ways check the path with IsPlainRelative before joining it to the folder, and a
 * refused path is logged and reads as absent.
 */
#include "client/resources/NBuiltinText.h"

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

#include <filesystem>

namespace {

// A function-local static is built on first use, so the folder can be read or set even during
// static initialisation.
std::string& RootFolder() {
    static std::string root = "samples/Resources";
    return root;
}

std::string& BundleFolder() {
    static std::string root = "samples/bundle";
    return root;
}

// Resource paths are names inside the resource folder: nothing may lead out of it.
bool IsPlainRelative(const std::filesystem::path& path) {
    if (path.empty() || path.is_absolute() || path.has_root_name()) {
        return false;
    }
    // Compared part by part: "a/../b" is refused, while a name such as "a..b" passes.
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
    // Appended rather than replacing an extension, so "a.b" reads "a.b.xml".
    file += ".xml";
    return eng::Files::ReadAll(file.string());
}

std::optional<std::string> NBuiltinText::LoadBundleFile(std::string_view key) {
    constexpr std::string_view kBundle = "bundle/";
    if (!key.starts_with(kBundle)) {
        return std::nullopt;
    }
    // "bundle//x" leaves "/x", which the check refuses as absolute; joining an absolute path would
    // drop the bundle folder altogether. A bare "bundle/" leaves an empty path, refused too.
    std::filesystem::path relative(key.substr(kBundle.size()));
    if (!IsPlainRelative(relative)) {
        eng::Log::Error("Built-in resource path refused: {}", key);
        return std::nullopt;
    }
    return eng::Files::ReadAll((std::filesystem::path(BundleFolder()) / relative).string());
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
