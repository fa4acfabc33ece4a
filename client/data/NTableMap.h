#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

// A table's rows by key, walked in the order they were added: several tables take "the first row that
// matches" or "the n-th row" in file order. Rows are held by shared pointer so that a screen keeping one
// keeps it through a table reload, and so that the row type may still be incomplete where the map is
// declared.
template <class Key, class Row>
class NTableMap {
public:
    using Entry = std::pair<Key, std::shared_ptr<Row>>;

    // Adds the row under the key; false (the first row stays) when the key is already there.
    bool Insert(const Key& key, std::shared_ptr<Row> row) {
        auto [at, added] = m_Index.try_emplace(key, m_Rows.size());
        if (!added) {
            return false;
        }
        m_Rows.emplace_back(key, std::move(row));
        return true;
    }

    // The row under the key, or null.
    Row* Find(const Key& key) const {
        auto at = m_Index.find(key);
        return at == m_Index.end() ? nullptr : m_Rows[at->second].second.get();
    }
    std::shared_ptr<Row> Share(const Key& key) const {
        auto at = m_Index.find(key);
        return at == m_Index.end() ? nullptr : m_Rows[at->second].second;
    }
    bool Contains(const Key& key) const { return m_Index.contains(key); }

    // The row at that position in file order, or null.
    Row* At(std::size_t position) const {
        return position < m_Rows.size() ? m_Rows[position].second.get() : nullptr;
    }

    std::size_t Size() const { return m_Rows.size(); }
    bool Empty() const { return m_Rows.empty(); }
    void Clear() {
        m_Rows.clear();
        m_Index.clear();
    }
    void Reserve(std::size_t count) {
        m_Rows.reserve(count);
        m_Index.reserve(count);
    }

    auto begin() const { return m_Rows.begin(); }
    auto end() const { return m_Rows.end(); }

private:
    std::vector<Entry> m_Rows;
    std::unordered_map<Key, std::size_t> m_Index;
};
