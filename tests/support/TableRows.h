#pragma once

#include "client/data/NTableMap.h"

#include <memory>
#include <vector>

namespace testsupport {

// Hands rows to a table directly, as if its loader had read them: the table counts as loaded.
template <class Key, class Row>
void SetTableRows(bool& loaded, NTableMap<Key, Row>& table, std::vector<Row> rows, Key Row::*key) {
    table.Clear();
    for (Row& row : rows) {
        Key rowKey = row.*key;
        table.Insert(rowKey, std::make_shared<Row>(std::move(row)));
    }
    loaded = true;
}

// Hands the table one default row per key, in that order.
template <class Key, class Row>
void SetTableKeys(bool& loaded, NTableMap<Key, Row>& table, const std::vector<Key>& keys, Key Row::*key) {
    std::vector<Row> rows(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        rows[i].*key = keys[i];
    }
    SetTableRows(loaded, table, std::move(rows), key);
}

}  // namespace testsupport
