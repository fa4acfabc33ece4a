#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The index of the resource host's bundle set: every bundle's name, file size, SHA-256 and direct
// dependencies. Its text form, one bundle a line after the header line:
//   NBundleManifest 1
//   <name>\t<size>\t<sha256 hex>\t<dependency> <dependency> ...
// Every name is a safe relative path, every dependency a bundle of the set.
class NBundleManifest {
public:
    struct Entry {
        std::string name;
        std::int64_t size = 0;
        std::string sha256;
        std::vector<std::string> dependencies;
    };

    static constexpr std::string_view kHeader = "NBundleManifest 1";
    // The largest bundle a manifest may announce (4 GiB): sizes are summed and doubled for the free-space
    // check, and a bundle download is cut at its size.
    static constexpr std::int64_t kMaxBundleSize = std::int64_t{1} << 32;

    // The manifest, or nothing with the reason in error: a bad header or line, an unsafe or repeated name,
    // a size above kMaxBundleSize, a dependency outside the set.
    static std::optional<NBundleManifest> Parse(std::string_view text, std::string* error = nullptr);
    std::string Write() const;
    void Add(Entry entry);

    std::vector<std::string> GetAllAssetBundles() const;
    // Every bundle the bundle needs, directly or not, in the manifest's order; empty for an unknown name.
    std::vector<std::string> GetAllDependencies(std::string_view name) const;
    // The bundle's SHA-256 (its version key in the bundle cache); empty for an unknown name.
    std::string GetAssetBundleHash(std::string_view name) const;
    const Entry* Find(std::string_view name) const;

private:
    std::vector<Entry> m_Entries;
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    // Name to entry; a manifest may list 100,000 bundles.
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> m_Index;
};
