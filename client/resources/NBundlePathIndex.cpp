#include "client/resources/NBundlePathIndex.h"

namespace {

template <class Map>
void RemoveOwned(Map& map, const std::vector<std::string>& paths, const std::string& bundleName) {
    for (const std::string& path : paths) {
        auto it = map.find(path);
        if (it != map.end() && *it->second == bundleName) {
            map.erase(it);
        }
    }
}

}  // namespace

void NBundlePathIndex::Add(const std::string& bundleName, const NAssetBundle& bundle) {
    // No reserve here: growing it by one bundle at a time would rehash the whole index on every add.
    const std::string* name = &*m_Names.insert(bundleName).first;
    for (const std::string& path : bundle.Files()) {
        m_Files.try_emplace(path, name);
    }
    for (const std::string& path : bundle.Templates()) {
        m_Templates.try_emplace(path, name);
    }
}

void NBundlePathIndex::Remove(const std::string& bundleName, const NAssetBundle& bundle) {
    RemoveOwned(m_Files, bundle.Files(), bundleName);
    RemoveOwned(m_Templates, bundle.Templates(), bundleName);
}

void NBundlePathIndex::Clear() {
    m_Files.clear();
    m_Templates.clear();
    m_Names.clear();
}

const std::string* NBundlePathIndex::Find(const Map& map, std::string_view path) {
    auto it = map.find(path);
    return it == map.end() ? nullptr : it->second;
}

const std::string* NBundlePathIndex::FindFile(std::string_view path) const {
    return Find(m_Files, path);
}

const std::string* NBundlePathIndex::FindTemplate(std::string_view path) const {
    return Find(m_Templates, path);
}
