#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace eng {

// A map from non-zero 64-bit keys (sequence numbers, addresses) to small values, in one flat table with
// linear probing: a lookup or insert is a multiply and a few adjacent reads, with no node to allocate. 0 is
// the empty key and is never stored. Iteration order is that of the table, so callers that need an order keep
// their own list.
template <class V>
class SeqMap {
public:
    std::size_t size() const { return m_Size; }
    bool empty() const { return m_Size == 0; }

    bool contains(std::uint64_t key) const { return find(key) != nullptr; }

    V* find(std::uint64_t key) { return const_cast<V*>(static_cast<const SeqMap&>(*this).find(key)); }
    const V* find(std::uint64_t key) const {
        if (key == 0 || m_Keys.empty()) {
            return nullptr;
        }
        for (std::size_t i = Home(key);; i = (i + 1) & Mask()) {
            if (m_Keys[i] == key) {
                return &m_Values[i];
            }
            if (m_Keys[i] == 0) {
                return nullptr;
            }
        }
    }

    // The value of the key and whether it was added now (false: it was there, unchanged); null for key 0.
    std::pair<V*, bool> try_emplace(std::uint64_t key, V value) {
        if (key == 0) {
            return {nullptr, false};
        }
        if ((m_Size + 1) * 2 > m_Keys.size()) {
            Grow();
        }
        std::size_t i = Home(key);
        for (; m_Keys[i] != 0; i = (i + 1) & Mask()) {
            if (m_Keys[i] == key) {
                return {&m_Values[i], false};
            }
        }
        m_Keys[i] = key;
        m_Values[i] = std::move(value);
        ++m_Size;
        return {&m_Values[i], true};
    }

    // Removes the key; true when it was there. The entries after it move back, so no tombstone is left.
    bool erase(std::uint64_t key) {
        if (key == 0 || m_Keys.empty()) {
            return false;
        }
        std::size_t hole = Home(key);
        for (; m_Keys[hole] != key; hole = (hole + 1) & Mask()) {
            if (m_Keys[hole] == 0) {
                return false;
            }
        }
        for (std::size_t next = (hole + 1) & Mask(); m_Keys[next] != 0; next = (next + 1) & Mask()) {
            const std::size_t home = Home(m_Keys[next]);
            // The entry may fill the hole unless its home lies cyclically in (hole, next].
            const bool stays = hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
            if (!stays) {
                m_Keys[hole] = m_Keys[next];
                m_Values[hole] = std::move(m_Values[next]);
                hole = next;
            }
        }
        m_Keys[hole] = 0;
        m_Values[hole] = V{};
        --m_Size;
        return true;
    }

    // Empties the map, keeping its table.
    void clear() {
        if (m_Size == 0) {
            return;
        }
        m_Keys.assign(m_Keys.size(), 0);
        m_Values.assign(m_Values.size(), V{});
        m_Size = 0;
    }

private:
    std::size_t Mask() const { return m_Keys.size() - 1; }
    std::size_t Home(std::uint64_t key) const {
        // Fibonacci hashing spreads consecutive sequence numbers over the table.
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> m_Shift);
    }
    void Grow() {
        std::vector<std::uint64_t> keys = std::move(m_Keys);
        std::vector<V> values = std::move(m_Values);
        const std::size_t capacity = keys.empty() ? 16 : keys.size() * 2;
        m_Keys.assign(capacity, 0);
        m_Values.assign(capacity, V{});
        m_Shift = 64;
        for (std::size_t c = capacity; c > 1; c >>= 1) {
            --m_Shift;
        }
        m_Size = 0;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (keys[i] != 0) {
                try_emplace(keys[i], std::move(values[i]));
            }
        }
    }

    std::vector<std::uint64_t> m_Keys;
    std::vector<V> m_Values;
    std::size_t m_Size = 0;
    int m_Shift = 64;
};

}  // namespace eng
