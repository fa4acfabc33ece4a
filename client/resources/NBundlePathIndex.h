#pragma once

#include "client/resources/NAssetBundle.h"

#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

// Which registered bundle holds a "bundle/" path, for data files and for templates. A path held by two
// bundles belongs to the first registered; it passes to no other when that one goes.
class NBundlePathIndex {
public:
    void Add(const std::string& bundleName, const NAssetBundle& bundle);
    void Remove(const std::string& bundleName, const NAssetBundle& bundle);
    void Clear();
    // The bundle's name, or null.
    const std::string* FindFile(std::string_view path) const;
    const std::string* FindTemplate(std::string_view path) const;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    // Each path names its bundle through the one copy of the name in m_Names.
    using Map = std::unordered_map<std::string, const std::string*, Hash, std::equal_to<>>;
    static const std::string* Find(const Map& map, std::string_view path);

    Map m_Files;
    Map m_Templates;
    // Node-based, so the names keep their addresses; a name stays until Clear (there are few).
    std::set<std::string, std::less<>> m_Names;
};
