#pragma once

#include "client/resources/NAssetBundle.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Which registered bundle holds a "bundle/" path, for data files and for templates. A path held by two
// bundles belongs to the first registered; it passes to no other when that one goes.
//
// A collect registers hundreds of bundles before anything is looked up, so their paths are indexed at the
// next look-up (or removal), all at once, in tables sized once for all of them.
class NBundlePathIndex {
public:
    void Add(const std::string& bundleName, std::shared_ptr<const NAssetBundle> bundle);
    void Remove(const std::string& bundleName, const NAssetBundle& bundle);
    void Clear();
    // The bundle's name, or null. Not const: a look-up first indexes the bundles added since the last.
    const std::string* FindFile(std::string_view path);
    const std::string* FindTemplate(std::string_view path);

private:
    // One added bundle. The index's keys are the bundle's own path texts, so it holds the bundle while any
    // of its paths is indexed.
    struct Holder {
        std::string m_Name;
        std::shared_ptr<const NAssetBundle> m_Bundle;
        std::size_t m_Entries = 0;
    };

    // An open-addressing table (linear probing, at most three quarters full) of path to holder: a collect
    // adds tens of thousands of paths at once, and a table of small slots takes them without an allocation
    // each. A slot is a hash and an entry number only, so a probe walks eight bytes a slot and the table of a
    // whole collect stays in the cache; the paths and holders sit in a dense list of entries, written in the
    // order they come and read only where a hash matches.
    class PathTable {
    public:
        // Room for this many paths in all without growing on the way.
        void Reserve(std::size_t count);
        // Adds the paths not there already (those keep their holder); how many it added.
        std::size_t InsertAll(const std::vector<std::string_view>& paths, Holder* holder);
        Holder* Find(std::string_view path) const;
        std::size_t Count() const { return m_Entries.size(); }
        // Takes the path out when that holder's bundle name holds it.
        void EraseOwned(std::string_view path, const std::string& name);
        void Clear();

    private:
        struct Entry {
            const char* m_Path = nullptr;
            std::uint32_t m_Size = 0;
            std::uint32_t m_Hash = 0;
            Holder* m_Holder = nullptr;
            std::string_view Path() const { return std::string_view(m_Path, m_Size); }
        };
        struct Slot {
            std::uint32_t m_Hash = 0;
            std::uint32_t m_Entry = 0;  // the entry's number + 1; 0: free
        };
        std::size_t Locate(std::string_view path, std::uint32_t hash) const;
        // With room made: false when the path is there already.
        bool InsertHashed(std::string_view path, std::uint32_t hash, Holder* holder);
        void Rehash(std::size_t slots);

        std::vector<Slot> m_Slots;
        std::vector<Entry> m_Entries;
    };

    // Indexes the paths of the holders added since, in the order they were added.
    void IndexPending();

    PathTable m_Files;
    PathTable m_Templates;
    std::list<Holder> m_Holders;
    // How many holders at the end of the list are not indexed yet.
    std::size_t m_Pending = 0;
};
