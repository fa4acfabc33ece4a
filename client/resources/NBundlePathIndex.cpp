/*
 * Maps paths to the bundle that registered them first, in two separate hash tables, one for data
 * files and one for templates. Added bundles wait at the end of a list; the next look-up or
 * removal indexes them in order, and an insert that meets a known path leaves it alone, so the
 * earlier bundle wins. Table entries point at list nodes and into the bundles' path texts, so a
 * holder may go only when no entry refers to it; its entry count tells when.
 */
#include "client/resources/NBundlePathIndex.h"

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>

namespace {

// Cut to 32 bits to fit a slot. Two paths may share a hash, so Locate compares the texts as well.
std::uint32_t HashOf(std::string_view path) {
    return static_cast<std::uint32_t>(std::hash<std::string_view>{}(path));
}

}  // namespace

// The slot holding the path, or the free slot where it would go; the table is never full.
std::size_t NBundlePathIndex::PathTable::Locate(std::string_view path, std::uint32_t hash) const {
    // The size is 64 doubled as needed, a power of two, so a mask replaces the modulo: with 64
    // slots, hash 130 starts at 130 & 63 = 2. Callers must make sure that the table has slots.
    std::size_t mask = m_Slots.size() - 1;
    std::size_t at = hash & mask;
    while (m_Slots[at].m_Entry != 0 &&
           (m_Slots[at].m_Hash != hash || m_Entries[m_Slots[at].m_Entry - 1].Path() != path)) {
        at = (at + 1) & mask;
    }
    return at;
}

void NBundlePathIndex::PathTable::Reserve(std::size_t count) {
    std::size_t slots = m_Slots.empty() ? 64 : m_Slots.size();
    // 48 paths fit in 64 slots (192 is not above 192); 49 need 128 (196 is).
    while (count * 4 > slots * 3) {
        slots *= 2;
    }
    if (slots != m_Slots.size()) {
        Rehash(slots);
    }
    m_Entries.reserve(count);
}

void NBundlePathIndex::PathTable::Rehash(std::size_t slots) {
    std::vector<Slot> old = std::move(m_Slots);
    m_Slots.assign(slots, Slot{});
    std::size_t mask = m_Slots.size() - 1;
    // Stored hashes place the slots again without reading a path. The entries are distinct, so the
    // first free slot will do, and their numbers stay valid because the entry list is untouched.
    for (const Slot& slot : old) {
        if (slot.m_Entry != 0) {
            std::size_t at = slot.m_Hash & mask;
            while (m_Slots[at].m_Entry != 0) {
                at = (at + 1) & mask;
            }
            m_Slots[at] = slot;
        }
    }
}

bool NBundlePathIndex::PathTable::InsertHashed(std::string_view path, std::uint32_t hash, Holder* holder) {
    Slot& slot = m_Slots[Locate(path, hash)];
    if (slot.m_Entry != 0) {
        return false;
    }
    // The push may move the entry list but not the slots, so the slot reference stays good. The
    // new list size is the entry's number plus one.
    m_Entries.push_back(Entry{path.data(), static_cast<std::uint32_t>(path.size()), hash, holder});
    slot = Slot{hash, static_cast<std::uint32_t>(m_Entries.size())};
    return true;
}

std::size_t NBundlePathIndex::PathTable::InsertAll(const std::vector<std::string_view>& paths,
                                                   Holder* holder) {
    Reserve(m_Entries.size() + paths.size());
    // The paths' home slots lie anywhere in the table: a batch's hashes come first and their slots are
    // fetched while the next are hashed, so the inserts find them in the cache.
    constexpr std::size_t kBatch = 16;
    std::array<std::uint32_t, kBatch> hashes{};
    // Taken after Reserve, which may replace the table; no insert below grows it, so the mask
    // holds for every batch.
    const std::size_t mask = m_Slots.size() - 1;
    std::size_t added = 0;
    for (std::size_t first = 0; first < paths.size(); first += kBatch) {
        const std::size_t count = std::min(kBatch, paths.size() - first);
        for (std::size_t i = 0; i < count; ++i) {
            hashes[i] = HashOf(paths[first + i]);
            __builtin_prefetch(&m_Slots[hashes[i] & mask], 1);
        }
        for (std::size_t i = 0; i < count; ++i) {
            added += InsertHashed(paths[first + i], hashes[i], holder) ? 1 : 0;
        }
    }
    return added;
}

NBundlePathIndex::Holder* NBundlePathIndex::PathTable::Find(std::string_view path) const {
    // There are no slots before the first Reserve or after Clear, and Locate cannot run on none.
    if (m_Slots.empty()) {
        return nullptr;
    }
    const Slot& slot = m_Slots[Locate(path, HashOf(path))];
    return slot.m_Entry != 0 ? m_Entries[slot.m_Entry - 1].m_Holder : nullptr;
}

void NBundlePathIndex::PathTable::EraseOwned(std::string_view path, const std::string& name) {
    if (m_Slots.empty()) {
        return;
    }
    std::size_t hole = Locate(path, HashOf(path));
    const std::uint32_t number = m_Slots[hole].m_Entry;
    if (number == 0 || m_Entries[number - 1].m_Holder->m_Name != name) {
        return;
    }
    // Counted down while the entry still names its holder; the move below may overwrite it.
    --m_Entries[number - 1].m_Holder->m_Entries;
    std::size_t mask = m_Slots.size() - 1;
    // The last entry moves into the freed one, so the list stays dense; its slot is renumbered.
    if (number != m_Entries.size()) {
        // Its slot is found by number, not by text: with 5 entries and number 2 freed, the slot
        // that says 5 is made to say 2.
        const Entry& last = m_Entries.back();
        std::size_t at = last.m_Hash & mask;
        while (m_Slots[at].m_Entry != m_Entries.size()) {
            at = (at + 1) & mask;
        }
        m_Slots[at].m_Entry = number;
        m_Entries[number - 1] = last;
    }
    m_Entries.pop_back();
    // Backward shift: every later slot of the run that may sit in the hole moves up, so no search stops
    // early at the freed slot.
    for (std::size_t at = (hole + 1) & mask; m_Slots[at].m_Entry != 0; at = (at + 1) & mask) {
        std::size_t home = m_Slots[at].m_Hash & mask;
        // A slot stays when its home lies after the hole and no further than the slot itself,
        // counted round the table's end. With the hole at 5 and a slot at 7, home 6 stays and home
        // 4 moves; with 64 slots, the hole at 62 and a slot at 1, home 63 stays and home 62 moves.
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
    m_Entries.clear();
}

void NBundlePathIndex::Add(const std::string& bundleName, std::shared_ptr<const NAssetBundle> bundle) {
    if (!bundle) {
        return;
    }
    // A list, because table entries keep pointers to holders and its nodes do not move when others
    // come or go.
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
        it->m_Entries += m_Files.InsertAll(it->m_Bundle->Files(), &*it);
        it->m_Entries += m_Templates.InsertAll(it->m_Bundle->Templates(), &*it);
        // A bundle whose every path an earlier one holds is not kept.
        it = it->m_Entries == 0 ? m_Holders.erase(it) : std::next(it);
    }
}

void NBundlePathIndex::Remove(const std::string& bundleName, const NAssetBundle& bundle) {
    // Otherwise a bundle still waiting would be indexed after its own removal.
    IndexPending();
    for (std::string_view path : bundle.Files()) {
        m_Files.EraseOwned(path, bundleName);
    }
    for (std::string_view path : bundle.Templates()) {
        m_Templates.EraseOwned(path, bundleName);
    }
    // Comes after both loops, since the tables' keys are texts the holders keep alive.
    m_Holders.remove_if([](const Holder& holder) { return holder.m_Entries == 0; });
}

void NBundlePathIndex::Clear() {
    m_Files.Clear();
    m_Templates.Clear();
    m_Holders.clear();
    // A count left over would make IndexPending step back past the start of the empty list.
    m_Pending = 0;
}

const std::string* NBundlePathIndex::FindFile(std::string_view path) {
    IndexPending();
    Holder* holder = m_Files.Find(path);
    // The pointer leads into the holder, so it is good until that holder is removed or the index
    // is cleared.
    return holder ? &holder->m_Name : nullptr;
}

const std::string* NBundlePathIndex::FindTemplate(std::string_view path) {
    IndexPending();
    Holder* holder = m_Templates.Find(path);
    return holder ? &holder->m_Name : nullptr;
}
