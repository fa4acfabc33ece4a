#pragma once

#include "client/data/NRowRef.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ntable_detail {

// The position index of a table: row positions by key. Integral and enumeration keys use one flat,
// open-addressed array (no allocation per row, one or two probes per lookup); texts use a hash map.
template <class Key, class Rows, bool Flat = std::is_integral_v<Key> || std::is_enum_v<Key>>
class Index {
public:
    // The position of the key, or npos.
    std::size_t Find(const Key& key, const Rows& rows) const {
        if (m_Slots.empty()) {
            return npos;
        }
        std::size_t mask = m_Slots.size() - 1;
        for (std::size_t slot = Hash(key) & mask;; slot = (slot + 1) & mask) {
            std::uint32_t entry = m_Slots[slot];
            if (entry == 0) {
                return npos;
            }
            if (rows[entry - 1].first == key) {
                return entry - 1;
            }
        }
    }
    // Adds the key at the position (the key must not be there yet).
    void Add(const Key& key, std::size_t position, const Rows& rows) {
        if ((m_Count + 1) * 2 > m_Slots.size()) {
            Grow(rows, (m_Count + 1) * 2);
        }
        Place(key, position);
        ++m_Count;
    }
    void Clear() {
        m_Slots.clear();
        m_Count = 0;
    }
    void Reserve(std::size_t count, const Rows& rows) {
        if (count * 2 > m_Slots.size()) {
            Grow(rows, count * 2);
        }
    }
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

private:
    static std::size_t Hash(const Key& key) {
        auto value = static_cast<std::uint64_t>(key);
        return static_cast<std::size_t>((value * 0x9E3779B97F4A7C15ull) >> 20);
    }
    void Place(const Key& key, std::size_t position) {
        std::size_t mask = m_Slots.size() - 1;
        std::size_t slot = Hash(key) & mask;
        while (m_Slots[slot] != 0) {
            slot = (slot + 1) & mask;
        }
        m_Slots[slot] = static_cast<std::uint32_t>(position + 1);
    }
    void Grow(const Rows& rows, std::size_t wanted) {
        std::size_t size = 16;
        while (size < wanted) {
            size *= 2;
        }
        m_Slots.assign(size, 0);
        for (std::size_t i = 0; i < m_Count; ++i) {
            Place(rows[i].first, i);
        }
    }

    std::vector<std::uint32_t> m_Slots;  // position + 1; 0 is empty
    std::size_t m_Count = 0;
};

// Texts hash as views, so that a lookup by a view builds no text.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

template <class Key>
using TextIndexMap = std::conditional_t<std::is_same_v<Key, std::string>,
                                        std::unordered_map<Key, std::size_t, TextHash, std::equal_to<>>,
                                        std::unordered_map<Key, std::size_t>>;

template <class Key, class Rows>
class Index<Key, Rows, false> {
public:
    template <class Probe>
    std::size_t Find(const Probe& key, const Rows&) const {
        auto at = m_Map.find(key);
        return at == m_Map.end() ? npos : at->second;
    }
    void Add(const Key& key, std::size_t position, const Rows&) { m_Map.emplace(key, position); }
    void Clear() { m_Map.clear(); }
    void Reserve(std::size_t count, const Rows&) { m_Map.reserve(count); }
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

private:
    TextIndexMap<Key> m_Map;
};

// The next value of the tables' shared change count.
inline std::uint64_t NextRevision() {
    static std::uint64_t revision = 0;
    return ++revision;
}

}  // namespace ntable_detail

// A table's rows by key, walked in the order they were added: several tables take "the first row that
// matches" or "the n-th row" in file order. Rows are held by shared pointer so that a screen keeping one
// keeps it through a table reload, and so that the row type may still be incomplete where the map is
// declared. A row's owner stays in place until the table is cleared or grows, which only its reading does.
template <class Key, class Row>
class NTableMap {
public:
    using Entry = std::pair<Key, std::shared_ptr<Row>>;

    // Adds the row under the key; false (the first row stays) when the key is already there.
    bool Insert(const Key& key, std::shared_ptr<Row> row) {
        if (m_Index.Find(key, m_Rows) != Index::npos) {
            return false;
        }
        m_Rows.emplace_back(key, std::move(row));
        m_Index.Add(key, m_Rows.size() - 1, m_Rows);
        m_Revision = ntable_detail::NextRevision();
        return true;
    }

    // The row under the key, or null.
    Row* Find(const Key& key) const {
        std::size_t at = m_Index.Find(key, m_Rows);
        return at == Index::npos ? nullptr : m_Rows[at].second.get();
    }
    // The row under the key for a lookup to hand out (no reference count), or null. A text table is probed
    // with a view of the key as given.
    template <class Probe>
    NRowRef<Row> FindRef(const Probe& key) const {
        std::size_t at = m_Index.Find(key, m_Rows);
        return at == Index::npos ? NRowRef<Row>() : NRowRef<Row>(m_Rows[at].second);
    }
    std::shared_ptr<Row> Share(const Key& key) const {
        std::size_t at = m_Index.Find(key, m_Rows);
        return at == Index::npos ? nullptr : m_Rows[at].second;
    }
    bool Contains(const Key& key) const { return m_Index.Find(key, m_Rows) != Index::npos; }

    // The row at that position in file order, or null.
    Row* At(std::size_t position) const {
        return position < m_Rows.size() ? m_Rows[position].second.get() : nullptr;
    }

    std::size_t Size() const { return m_Rows.size(); }
    bool Empty() const { return m_Rows.empty(); }
    void Clear() {
        m_Rows.clear();
        m_Index.Clear();
        m_Revision = ntable_detail::NextRevision();
    }
    // Changes whenever a row is added or the table is cleared, and never comes back to an earlier value (the
    // count is shared by every table): a list derived from the rows is current while this still reads as it
    // did when the list was made.
    std::uint64_t Revision() const { return m_Revision; }
    void Reserve(std::size_t count) {
        m_Rows.reserve(count);
        m_Index.Reserve(count, m_Rows);
    }

    auto begin() const { return m_Rows.begin(); }
    auto end() const { return m_Rows.end(); }

private:
    using Index = ntable_detail::Index<Key, std::vector<Entry>>;
    std::vector<Entry> m_Rows;
    Index m_Index;
    std::uint64_t m_Revision = ntable_detail::NextRevision();
};
