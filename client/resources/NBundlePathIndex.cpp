#include "client/resources/NBundlePathIndex.h"

#include <functional>
#include <iterator>

namespace {

std::uint32_t HashOf(std::string_view path) {
    return static_cast<std::uint32_t>(std::hash<std::string_view>{}(path));
}

}  // namespace

// The slot holding the path, or the free slot where it would go; the table is never full.
std::size_t NBundlePathIndex::PathTable::Locate(std::string_view path, std::uint32_t hash) const {
    std::size_t mask = m_Slots.size() - 1;
    std::size_t at = hash & mask;
    while (m_Slots[at].m_Holder && !m_Slots[at].Holds(path, hash)) {
        at = (at + 1) & mask;
    }
    return at;
}

void NBundlePathIndex::PathTable::Reserve(std::size_t count) {
    std::size_t slots = m_Slots.empty() ? 64 : m_Slots.size();
    while (count * 4 > slots * 3) {
        slots *= 2;
    }
    if (slots != m_Slots.size()) {
        Rehash(slots);
    }
}

void NBundlePathIndex::PathTable::Rehash(std::size_t slots) {
    std::vector<Slot> old = std::move(m_Slots);
    m_Slots.assign(slots, Slot{});
    std::size_t mask = m_Slots.size() - 1;
    for (const Slot& slot : old) {
        if (slot.m_Holder) {
            std::size_t at = slot.m_Hash & mask;
            while (m_Slots[at].m_Holder) {
                at = (at + 1) & mask;
            }
            m_Slots[at] = slot;
        }
    }
}

bool NBundlePathIndex::PathTable::Insert(std::string_view path, Holder* holder) {
    Reserve(m_Count + 1);
    std::uint32_t hash = HashOf(path);
    Slot& slot = m_Slots[Locate(path, hash)];
    if (slot.m_Holder) {
        return false;
    }
    slot = Slot{path.data(), static_cast<std::uint32_t>(path.size()), hash, holder};
    ++m_Count;
    return true;
}

NBundlePathIndex::Holder* NBundlePathIndex::PathTable::Find(std::string_view path) const {
    return m_Slots.empty() ? nullptr : m_Slots[Locate(path, HashOf(path))].m_Holder;
}

void NBundlePathIndex::PathTable::EraseOwned(std::string_view path, const std::string& name) {
    if (m_Slots.empty()) {
        return;
    }
    std::size_t hole = Locate(path, HashOf(path));
    Holder* holder = m_Slots[hole].m_Holder;
    if (!holder || holder->m_Name != name) {
        return;
    }
    --holder->m_Entries;
    --m_Count;
    // Backward shift: every later slot of the run that may sit in the hole moves up, so no search stops
    // early at the freed slot.
    std::size_t mask = m_Slots.size() - 1;
    for (std::size_t at = (hole + 1) & mask; m_Slots[at].m_Holder; at = (at + 1) & mask) {
        std::size_t home = m_Slots[at].m_Hash & mask;
        bool staysPut = hole <= at ? (hole < home && home <= at) : (hole < home || home <= at);
        if (!staysPut) {
            m_Slots[hole] = m_Slots[at];
            hole = at;
        }
    }
    m_Slots[hole] = Slot{};
}

void NBundlePathIndex::PathTable::Clear() {
    m_Slots.clear();
    m_Count = 0;
}

void NBundlePathIndex::AddPaths(PathTable& table, const std::vector<std::string_view>& paths,
                                Holder& holder) {
    for (std::string_view path : paths) {
        if (table.Insert(path, &holder)) {
            ++holder.m_Entries;
        }
    }
}

void NBundlePathIndex::Add(const std::string& bundleName, std::shared_ptr<const NAssetBundle> bundle) {
    if (!bundle) {
        return;
    }
    m_Holders.emplace_back(Holder{bundleName, std::move(bundle), 0});
    ++m_Pending;
}

void NBundlePathIndex::IndexPending() {
    if (m_Pending == 0) {
        return;
    }
    auto first = std::prev(m_Holders.end(), static_cast<std::ptrdiff_t>(m_Pending));
    m_Pending = 0;
    std::size_t files = 0;
    std::size_t templates = 0;
    for (auto it = first; it != m_Holders.end(); ++it) {
        files += it->m_Bundle->Files().size();
        templates += it->m_Bundle->Templates().size();
    }
    m_Files.Reserve(m_Files.Count() + files);
    m_Templates.Reserve(m_Templates.Count() + templates);
    for (auto it = first; it != m_Holders.end();) {
        AddPaths(m_Files, it->m_Bundle->Files(), *it);
        AddPaths(m_Templates, it->m_Bundle->Templates(), *it);
        // A bundle whose every path an earlier one holds is not kept.
        it = it->m_Entries == 0 ? m_Holders.erase(it) : std::next(it);
    }
}

void NBundlePathIndex::Remove(const std::string& bundleName, const NAssetBundle& bundle) {
    IndexPending();
    for (std::string_view path : bundle.Files()) {
        m_Files.EraseOwned(path, bundleName);
    }
    for (std::string_view path : bundle.Templates()) {
        m_Templates.EraseOwned(path, bundleName);
    }
    m_Holders.remove_if([](const Holder& holder) { return holder.m_Entries == 0; });
}

void NBundlePathIndex::Clear() {
    m_Files.Clear();
    m_Templates.Clear();
    m_Holders.clear();
    m_Pending = 0;
}

const std::string* NBundlePathIndex::FindFile(std::string_view path) {
    IndexPending();
    Holder* holder = m_Files.Find(path);
    return holder ? &holder->m_Name : nullptr;
}

const std::string* NBundlePathIndex::FindTemplate(std::string_view path) {
    IndexPending();
    Holder* holder = m_Templates.Find(path);
    return holder ? &holder->m_Name : nullptr;
}
